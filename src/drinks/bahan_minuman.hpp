#pragma once
// BahanMinuman: the seven drink ingredients of the level-2 stall and every operation on their
// stock. The stock lives in PadaroState::stok beside the dishes, in millilitres (ice in cubes);
// water is free, unlimited and never stocked. An id that is no ingredient gets the defaults
// below and changes no stock; stock never goes below 0.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace padaro {

struct Minuman;

class BahanMinuman {
 public:
  BahanMinuman() = delete;

  struct Item {
    std::string_view id;
    std::string_view kunci;  // the recipe and shelf key
    std::string_view nama;   // Indonesian, translated where shown
    int64_t harga;           // one package, rupiah
    int64_t isi;             // one package, ml or cubes
    std::string_view satuan;
  };
  static constexpr std::array<Item, 7> ITEM = {{
      {"mnm_teh", "teh", "Teh", 8000, 2000, "ml"},
      {"mnm_kopi", "kopi", "Kopi", 18000, 1500, "ml"},
      {"mnm_susu", "susu", "Susu", 24000, 1200, "ml"},
      {"mnm_gula", "gula", "Gula Cair", 10000, 2000, "ml"},
      {"mnm_aren", "aren", "Gula Aren", 15000, 1500, "ml"},
      {"mnm_jeruk", "jeruk", "Jeruk", 15000, 1000, "ml"},
      {"mnm_es", "es", "Es Batu", 8000, 80, "kubus"},
  }};
  static constexpr std::array<std::string_view, 7> IDS = {
      "mnm_teh", "mnm_kopi", "mnm_susu", "mnm_gula", "mnm_aren", "mnm_jeruk", "mnm_es"};
  static constexpr std::string_view ES = "mnm_es";

  static constexpr const char* ALAT = "stall_minuman";
  static constexpr int64_t HARGA_STALL = 2500000;
  static constexpr double ML_GELAS = 300.0;
  static constexpr int ML_PER_GELAS_LAMA = 90;
  static constexpr int KUBUS_PER_GELAS_LAMA = 4;

  // Ingredient id → amount, in the order the drink names them (ice first).
  using Kebutuhan = std::vector<std::pair<std::string, int64_t>>;

  static const std::array<std::string_view, 7>& ids() { return IDS; }
  static bool adalah(std::string_view id);
  static std::string nama(std::string_view id);
  static int64_t harga(std::string_view id);
  // What one package holds (ml, or cubes for ice); 0 for an id that is no ingredient.
  static int64_t isi(std::string_view id);
  static std::string satuan(std::string_view id);
  // The drinks corner stands: the level-2 stall is bought and built.
  static bool punya_stall();

  static int64_t stok(std::string_view id);
  // For an ingredient only: stock becomes max(stock + n, 0).
  static void tambah(std::string_view id, int64_t n);
  // n old glasses: 4 cubes of ice or 90 ml of a liquid each.
  static void tambah_gelas(std::string_view id, int64_t n);
  // Takes min(jumlah, stock) and returns what was taken; 0 for jumlah ≤ 0 or no ingredient.
  static int64_t pakai_ml(std::string_view id, int64_t jumlah);
  // Puts back what a drink did not use (no upper bound); nothing for jumlah ≤ 0.
  static void kembalikan(std::string_view id, int64_t jumlah);
  // The id whose recipe key is kunci; "" for water's "air" and any other key.
  static std::string id_dari_kunci(std::string_view kunci);

  // What one drink takes from stock: its cubes, then ceil(fraction × 300) ml of each liquid
  // but water, in the recipe's order.
  static Kebutuhan butuh(const Minuman& m);
  static std::vector<std::string> bahan_resep(const Minuman& m);
  static bool cukup(const Minuman& m);
  // Untranslated names of the ingredients short for one drink.
  static std::vector<std::string> kurang(const Minuman& m);
  // One full vessel or less of a liquid, one old glass and a cube or less of ice.
  static bool rendah(std::string_view id);

  // "1.50 L", with a decimal comma in an Indonesian locale.
  static std::string teks_liter(int64_t ml);
  // "80 kubus" for ice, teks_liter for a liquid.
  static std::string teks_jumlah(std::string_view id, int64_t n);
  // The cubes alone for ice, "0,54L" for a liquid: the shelf's stock badge.
  static std::string teks_pendek(std::string_view id, int64_t n);
  static std::string teks_stok(std::string_view id) { return teks_jumlah(id, stok(id)); }
  static std::string teks_isi(std::string_view id) { return teks_jumlah(id, isi(id)); }

  // Old saves counted drink stock in glasses: liquids become millilitres, ice becomes cubes.
  static void migrasi_gelas_ke_ml();
  // n old glasses of everything and, unless told otherwise, the drinks corner set up at once
  // (the developer panel's shortcut).
  static void beri_semua(int64_t n = 20, bool pasang_stall = true);

 private:
  static const Item* _cari(std::string_view id);
};

}  // namespace padaro
