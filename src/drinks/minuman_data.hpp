#pragma once
// MinumanData: the level-2 stall's eleven drinks, known by their index, with the rules for
// their ingredient cost at this week's market, the prices a player may set, the suggestion and
// the price status, how many the stock can make, and the chance a customer wants a hot drink.
// The player's prices live in PadaroState::harga under each drink's menu id.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace padaro {

struct Minuman {
  std::string_view nama;
  int64_t harga;
  std::string_view suhu;  // "es" or "panas"
  int es;                 // cubes
  // Fractions of a full vessel by shelf key ("air" is water); they add up to 0.9.
  std::vector<std::pair<std::string_view, double>> cair;

  bool panas() const { return suhu == "panas"; }
  // The recipe's fraction of a shelf key, 0 when it names none.
  double bagian(std::string_view kunci) const;
  bool punya(std::string_view kunci) const;
};

class MinumanData {
 public:
  MinumanData() = delete;

  static constexpr int JUMLAH = 11;
  static const std::array<Minuman, JUMLAH>& MENU();
  static bool ada(int idx) { return idx >= 0 && idx < JUMLAH; }

  static std::string suhu(int idx);
  static bool panas(int idx) { return suhu(idx) == "panas"; }
  // Indices of the drinks of one temperature, those the stock covers unless told otherwise.
  static std::vector<int> tersedia(std::string_view suhu, bool pakai_stok = true);
  static std::string nama(int idx);
  // "minuman_" + the name in lower case with blanks as "_".
  static std::string id_menu(int idx);
  static int idx_dari_id(std::string_view id);
  static bool adalah_id(std::string_view id) { return idx_dari_id(id) != -1; }

  static int64_t harga_normal(int idx);
  // Ingredient cost of one drink at this week's market, rounded up to 100.
  static int64_t modal(int idx);
  static int64_t harga_min(int idx);
  static int64_t harga_maks(int idx);
  // The player's price (re-clamped to this week's cost) or the list price.
  static int64_t harga(int idx);
  static void set_harga(int idx, int64_t h);
  static int64_t saran(int idx);
  static int64_t batas_bawah(int idx);
  static int64_t batas_atas(int idx);
  // -1 cheap, 0 fair (both bounds included), 1 dear.
  static int status(int idx, int64_t harga_jual);
  static int64_t bisa_dibuat(int idx);
  static std::string bahan_teks(int idx);
  static double peluang_panas();
};

}  // namespace padaro
