#pragma once
// SeranggaDB: the insect catalogue, read once from the insect list
// (assets/serangga/serangga_list) and kept for the run; SeranggaItem is one insect, which draws
// itself so that the netting field, the bag and the wiki show the same insect.
//
// The draw of the next insect follows phase, season and weight, and Laras's scarf raises the
// rhinoceros beetle. Each insect draws one of twelve body shapes, or its own picture when the
// record names one (src/items/serangga_gambar.cpp). A missing list is an empty catalogue.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/color.hpp"
#include "engine/vector2.hpp"

namespace eng {
class Canvas;
class RandomNumberGenerator;
class Texture;
}

namespace padaro {

struct SeranggaItem {
  enum class Gerak { LOMPAT, LOMPAT_JEDA, GELOMBANG, MELESAT, MERAYAP, HINGGAP, KEDIP };
  enum class Bentuk { BELALANG, JANGKRIK, KUMBANG, KUPU, CAPUNG, TONGGERET, KUNANG, MANTIS, KEPIK, LEBAH, ULAT, LARON };

  std::string id;
  std::string nama;
  std::string deskripsi;
  int64_t harga_jual = 3000;
  double bobot = 10.0;  // larger is more common
  // Masks: bit n admits phase or season n.
  int waktu = 7;
  int musim = 7;
  Gerak gerak = Gerak::LOMPAT;
  double kecepatan = 220.0;  // px per second in the netting field
  double ukuran = 1.0;
  Bentuk bentuk = Bentuk::BELALANG;
  eng::Color warna{0.4f, 0.75f, 0.25f};
  eng::Color warna_aksen{0.25f, 0.5f, 0.15f};
  // A data path of a picture that replaces the drawn shape; empty for none.
  std::string gambar_tekstur;

  bool muncul_di(int fase) const { return fase >= 0 && fase < 3 && (waktu >> fase & 1) != 0; }
  bool muncul_di_musim(int m) const { return m >= 0 && m < 3 && (musim >> m & 1) != 0; }
  bool khusus_musim() const { return (musim & 7) != 7; }

  // Draws the insect centred on pusat, about px tall; hadap −1 mirrors it, kepak opens the
  // wings (0 to 1), nyala is a firefly's glow and alfa the opacity.
  void gambar(eng::Canvas& ci, eng::Vector2 pusat, float px, float hadap = 1.0f, float kepak = 0.0f,
              float nyala = 1.0f, float alfa = 1.0f) const;
  // The record's picture, or null when it names none, it is missing or there is no screen.
  const eng::Texture* tekstur() const;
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
  // The catalogue from a record already read; a bad field keeps its default with a warning.
  static SeranggaList dari_json(const nlohmann::json& j, std::vector<std::string>& warnings);
  // Null for an id without the prefix (no search) or not in the list.
  static const SeranggaItem* get_item(std::string_view id);
  static bool adalah(std::string_view id) { return get_item(id) != nullptr; }
  // The insects of the phase, in list order; a negative season ignores the season.
  static std::vector<const SeranggaItem*> kandidat(int fase, int musim = -1);
  // One weighted draw (one number from rng), or null without candidates.
  static const SeranggaItem* pick(eng::RandomNumberGenerator& rng, int fase, int musim = -1);
  // The heaviest candidate, the first of equal weights.
  static const SeranggaItem* paling_umum(int fase, int musim = -1);
  // While Laras's scarf is in the bag, the rhinoceros beetle's weight that gives it its share
  // plus the bonus (at most 0.95); -1 when nothing is raised.
  static double bobot_dengan_syal(const std::vector<const SeranggaItem*>& pool, double total);
};

}  // namespace padaro
