#pragma once
// FishDB: the fishing catalogue of fish, rods and baits, read once from the fish list
// (assets/fishing/fish_list) and kept for the run, plus the lookups the bag, the shops and the
// item icons make by item id, and nama_barang, the one display name of any bag item.
//
// So far it holds the records' fields that those lookups and the icons read; the bite draw and
// the outing's rod and bait rules come with fishing. A missing or broken list is an empty
// catalogue.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"

namespace eng {
class Texture;
}

namespace padaro {

struct FishItem {
  enum class Motif { POLOS, BELANG, TOTOL };

  std::string id;
  std::string nama;
  std::string deskripsi;
  int64_t harga_jual = 8000;
  bool sampah = false;  // rubbish hooked instead of a fish
  eng::Color warna{0.55f, 0.65f, 0.8f};
  eng::Color warna_perut{0.9f, 0.92f, 0.95f};
  Motif motif = Motif::POLOS;

  // The fish's own picture (assets/ikan/ + id), or null when there is none or no screen.
  const eng::Texture* tekstur() const;
  // Whether that picture exists; needs no screen.
  bool punya_tekstur() const;
};

struct FishingRod {
  std::string id = "bambu";
  std::string nama = "Pancing Bambu";
  int level = 0;
  std::string deskripsi;
  double bonus_area = 0.0;
  double bonus_tarik = 0.0;
  int64_t harga = 0;

  std::string id_barang() const;
};

struct FishingBait {
  std::string id = "cacing";
  std::string nama = "Umpan Cacing";
  std::string deskripsi;
  int64_t harga = 0;

  std::string id_barang() const;
};

struct FishList {
  std::vector<FishingRod> pancingan;
  std::vector<FishingBait> umpan;
  std::vector<FishItem> ikan;
};

class FishDB {
 public:
  FishDB() = delete;

  static constexpr const char* PATH = "assets/fishing/fish_list";
  static constexpr std::string_view AWALAN_PANCING = "pancing_";
  static constexpr std::string_view AWALAN_UMPAN = "umpan_";

  // Loaded on first use for the current data root.
  static const FishList& data();
  static const FishItem* get_fish(std::string_view id);
  static bool is_fish(std::string_view id) { return get_fish(id) != nullptr; }
  static const FishingRod* rod_by_barang(std::string_view id);
  static const FishingBait* bait_by_barang(std::string_view id);
  // By prefix alone, whether or not the catalogue has that rod or bait.
  static bool is_gear(std::string_view id);
  // The highest-level rod in the bag (the earlier of equal levels); without one the list's
  // first rod, or a default bamboo rod when the list has none.
  static const FishingRod& current_rod();
  static bool punya_pancing();
  // The display name of any item id, untranslated; the id itself when no kind claims it.
  static std::string nama_barang(std::string_view id);
};

}  // namespace padaro
