#pragma once
// SeranggaDB: the insect catalogue, read once from the insect list
// (assets/serangga/serangga_list) and kept for the run; SeranggaItem is one insect, which draws
// itself so that the netting field, the bag and the wiki show the same insect.
//
// So far it holds the lookups by item id and a plain drawn shape; the draw of the next insect,
// the body shapes and the pictures come with insect catching. A missing list is an empty
// catalogue.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/vector2.hpp"

namespace eng {
class Canvas;
}

namespace padaro {

struct SeranggaItem {
  std::string id;
  std::string nama;
  std::string deskripsi;
  int64_t harga_jual = 3000;
  eng::Color warna{0.4f, 0.75f, 0.25f};
  eng::Color warna_aksen{0.25f, 0.5f, 0.15f};

  // Draws the insect centred on pusat, about px tall; hadap −1 mirrors it, kepak opens the
  // wings (0 to 1), nyala is a firefly's glow and alfa the opacity.
  void gambar(eng::Canvas& ci, eng::Vector2 pusat, float px, float hadap = 1.0f, float kepak = 0.0f,
              float nyala = 1.0f, float alfa = 1.0f) const;
};

struct SeranggaList {
  std::vector<SeranggaItem> serangga;
};

class SeranggaDB {
 public:
  SeranggaDB() = delete;

  static constexpr const char* PATH = "assets/serangga/serangga_list";
  static constexpr std::string_view AWALAN = "serangga_";

  static const SeranggaList& data();
  // Null for an id without the prefix (no search) or not in the list.
  static const SeranggaItem* get_item(std::string_view id);
  static bool adalah(std::string_view id) { return get_item(id) != nullptr; }
};

}  // namespace padaro
