#pragma once
// MarketPrice: the village market's prices, which move from week to week. The price of buying
// an item walks a bounded random path, one step a week; the price market buyers pay the player
// for fish and insects is drawn afresh each week, always 10 to 20 percent off normal. Both
// follow from the item id and the week alone, so nothing is saved and every reload agrees.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace padaro {

class MarketPrice {
 public:
  MarketPrice() = delete;

  static constexpr int PERIODE = 7;
  static constexpr double GERAK = 0.12;
  static constexpr double BATAS_MIN = 0.8;
  static constexpr double BATAS_MAX = 1.3;
  static constexpr int64_t BULAT = 100;
  static constexpr double JUAL_MIN = 0.1;
  static constexpr double JUAL_MAX = 0.2;
  // Asks for the current week (mg) or the calendar's day (hari).
  static constexpr int64_t SEKARANG = -1;

  // The week of a total day: days 1 to 6 are week 0, 7 to 13 week 1. SEKARANG takes today
  // (day 1 without a calendar).
  static int64_t minggu(int64_t hari = SEKARANG);

  // The buying multiplier of the week: exactly 1 in week 0, then each week the last one times
  // (1 + a draw in ±12%), kept within 0.8 … 1.3.
  static double pengali(std::string_view id, int64_t mg = SEKARANG);
  // normal × multiplier on a whole 100 (halves up), at least 100.
  static int64_t harga(std::string_view id, int64_t normal, int64_t mg = SEKARANG);
  // How far the week's price lies from normal, in whole percent; 0 for a normal of 0 or less.
  static int64_t persen(std::string_view id, int64_t normal, int64_t mg = SEKARANG);
  // "▲ +8%", "▼ -8%", or "" when the price is normal.
  static std::string teks_persen(std::string_view id, int64_t normal, int64_t mg = SEKARANG);

  // What a market buyer pays the player: 1 in week 0, else 1 ± (10 to 20 percent).
  static double pengali_jual(std::string_view id, int64_t mg = SEKARANG);
  // 0 for a normal of 0 or less, else as harga with the selling multiplier.
  static int64_t harga_jual(std::string_view id, int64_t normal, int64_t mg = SEKARANG);
  static int64_t persen_jual(std::string_view id, int64_t normal, int64_t mg = SEKARANG);
  static std::string teks_persen_jual(std::string_view id, int64_t normal, int64_t mg = SEKARANG);

  // "id@week" -> buying multiplier. Each value is a pure function of its key, so the cache is
  // kept for the run and never saved.
  static inline std::unordered_map<std::string, double> _cache;

 private:
  static int64_t _minggu_ini(int64_t mg) { return mg == SEKARANG ? minggu() : mg; }
  static int64_t _kali(int64_t normal, double pengali);
  static int64_t _persen(int64_t harga, int64_t normal);
  static std::string _teks(int64_t persen);
};

}  // namespace padaro
