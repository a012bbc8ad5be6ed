#pragma once
// FishDB: the fishing catalogue of fish, rods and baits, read once from the fish list
// (assets/fishing/fish_list) and kept for the run, plus the lookups the bag, the shops and the
// item icons make by item id, and nama_barang, the one display name of any bag item.
//
// The draw picks the fish that bites at a strike: conditions, favourites, the rod's price bands
// and rarity factors, and the daily quest's wanted fish. A missing or broken list is an empty
// catalogue.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/color.hpp"

namespace eng {
class RandomNumberGenerator;
class Texture;
}

namespace padaro {

struct FishItem {
  enum class Gerak { TENANG, LINCAH, NGACAK, TENGGELAM };
  enum class Motif { POLOS, BELANG, TOTOL };
  // The drawn shape: a plain, deep, slender or snapper-like fish, the long kinds, and the
  // catches that are no fish at all.
  enum class Bentuk { BIASA, BULAT, RAMPING, KAKAP, ARWANA, LELE, BELUT, KEPITING, SEPATU, KALENG };

  std::string id;
  std::string nama;
  std::string deskripsi;
  int64_t harga_jual = 8000;
  double kesulitan = 0.3;  // 0.6 and above counts as rare in the draw
  Gerak gerak = Gerak::TENANG;
  double bobot = 10.0;
  // Masks: bit n admits phase, season or weather n.
  int waktu = 7;
  int ukuran_min = 15;
  int ukuran_max = 30;
  bool sampah = false;  // rubbish hooked instead of a fish
  int pancing_min = 0;
  int musim = 7;
  int cuaca = 7;
  int favorit_waktu = 0;
  int favorit_musim = 0;
  int favorit_cuaca = 0;
  double kali_favorit = 2.0;
  eng::Color warna{0.55f, 0.65f, 0.8f};
  eng::Color warna_perut{0.9f, 0.92f, 0.95f};
  Motif motif = Motif::POLOS;
  Bentuk bentuk = Bentuk::BIASA;

  // The fish's own picture (assets/ikan/ + id), or null when there is none or no screen.
  const eng::Texture* tekstur() const;
  // Whether that picture exists; needs no screen.
  bool punya_tekstur() const;

  bool bisa_muncul(int waktu_ke, int musim_ke, int cuaca_ke, int level) const;
  // kali_favorit once for each favourite the moment matches.
  double kali_kondisi(int waktu_ke, int musim_ke, int cuaca_ke) const;
};

struct FishingRod {
  std::string id = "bambu";
  std::string nama = "Pancing Bambu";
  int level = 0;
  std::string deskripsi;
  double bonus_area = 0.0;
  double bonus_tarik = 0.0;
  double kali_langka = 1.0;
  int64_t harga = 0;

  std::string id_barang() const;
};

struct FishingBait {
  std::string id = "cacing";
  std::string nama = "Umpan Cacing";
  std::string deskripsi;
  double kali_tunggu = 1.0;
  double kali_langka = 1.0;
  int64_t harga = 0;

  std::string id_barang() const;
};

struct FishList {
  std::vector<FishingRod> pancingan;
  std::vector<FishingBait> umpan;
  std::vector<FishItem> ikan;
};

struct KandidatIkan {
  const FishItem* ikan = nullptr;
  double bobot = 0.0;
};

class FishDB {
 public:
  FishDB() = delete;

  static constexpr const char* PATH = "assets/fishing/fish_list";
  static constexpr std::string_view AWALAN_PANCING = "pancing_";
  static constexpr std::string_view AWALAN_UMPAN = "umpan_";
  // Price bands: cheap below HARGA_MURAH, dear from HARGA_MAHAL.
  static constexpr int64_t HARGA_MURAH = 8000;
  static constexpr int64_t HARGA_MAHAL = 20000;
  static constexpr double LANGKA = 0.6;
  struct BarisHarga {
    int level;
    std::array<double, 3> kali;  // cheap, middle, dear
  };
  static constexpr std::array<BarisHarga, 2> KALI_HARGA_LEVEL = {
      BarisHarga{2, {0.6, 1.5, 1.0}}, BarisHarga{3, {0.25, 1.8, 4.0}}};

  // Loaded on first use for the current data root.
  static const FishList& data();
  // The catalogue from a record already read; a bad field keeps its default with a warning.
  static FishList dari_json(const nlohmann::json& j, std::vector<std::string>& warnings);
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
  // Always the list's first bait (a default worm when the list has none).
  static const FishingBait& current_bait();
  static double kali_harga_pancing(int64_t harga, int level);
  // The fish that can bite now, in list order, with their weights; without rod and bait no
  // rarity factor applies.
  static std::vector<KandidatIkan> kandidat(int waktu_ke, int musim_ke, int cuaca_ke, int level,
                                            const FishingRod* rod = nullptr,
                                            const FishingBait* bait = nullptr);
  // The fish that bites at a strike, or null when none can. Takes one number from rng, and one
  // more first while the daily quest wants a fish.
  static const FishItem* pick(eng::RandomNumberGenerator& rng, int waktu_ke, const FishingBait* bait,
                              const FishingRod* rod = nullptr);
  // The display name of any item id, untranslated; the id itself when no kind claims it.
  static std::string nama_barang(std::string_view id);
};

}  // namespace padaro
