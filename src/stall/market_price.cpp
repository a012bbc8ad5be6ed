/*
 * Derives prices from generators seeded by item id and week, so the same question gets the same
 * answer. Buying goes through pengali, which replays the weekly walk and caches each step; selling
 * goes through pengali_jual, a single draw without a cache. Both multipliers end in _kali for
 * rounding, and percentages are taken from the rounded price, so they describe what is really
 * paid.
 */
#include "stall/market_price.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/game_calendar.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/stable_hash.hpp"
#include "engine/text_format.hpp"
#include "stall/bulat_uang.hpp"

namespace padaro {

namespace {

std::string kunci(std::string_view id, int64_t mg) { return std::string(id) + "@" + std::to_string(mg); }

eng::RandomNumberGenerator acak(const std::string& teks) { return eng::RandomNumberGenerator(eng::stable_hash(teks)); }

}  // namespace

int64_t MarketPrice::minggu(int64_t hari) {
  if (hari == SEKARANG) {
    const GameCalendar* cal = GameCalendar::instance.get();
    hari = cal ? cal->get_total_day() : 1;
  }
  // Rounded down, also for days before the first.
  return hari >= 0 ? hari / PERIODE : -((-hari + PERIODE - 1) / PERIODE);
}

double MarketPrice::pengali(std::string_view id, int64_t mg) {
  mg = _minggu_ini(mg);
  if (mg < 1) return 1.0;
  if (auto it = _cache.find(kunci(id, mg)); it != _cache.end()) return it->second;
  // Back to the last week known, then forward a week at a step (no recursion to run deep).
  int64_t w = mg - 1;
  // The multiplier of week 0, kept when no earlier week is cached.
  double nilai = 1.0;
  for (; w >= 1; --w) {
    if (auto it = _cache.find(kunci(id, w)); it != _cache.end()) {
      nilai = it->second;
      break;
    }
  }
  // The search stops on the cached week, or on 0. For week 5 with week 3 cached, w goes from 3 to
  // 4 and weeks 4 and 5 are worked out.
  for (++w; w <= mg; ++w) {
    eng::RandomNumberGenerator rng = acak(std::string(id) + "#" + std::to_string(w));
    const double u = rng.randf_range(-GERAK, GERAK);
    nilai = std::clamp(nilai * (1.0 + u), BATAS_MIN, BATAS_MAX);
    _cache[kunci(id, w)] = nilai;
  }
  return nilai;
}

int64_t MarketPrice::_kali(int64_t normal, double p) {
  // Week 0 (p exactly 1) in integers, so halves round up exactly.
  if (p == 1.0) return bulat_uang_min(normal, 1, BULAT);
  // For example 2550 at 1.1 is 2805, or 28.05 hundreds, which becomes 2800.
  const double x = std::round(static_cast<double>(normal) * p / BULAT);
  // Written as a negation so that NaN is caught too; beyond this bound the multiplication by 100
  // could overflow.
  if (!(x < 9.2e16)) return std::numeric_limits<int64_t>::max() / BULAT * BULAT;
  return std::max<int64_t>(static_cast<int64_t>(x) * BULAT, BULAT);
}

int64_t MarketPrice::_persen(int64_t h, int64_t normal) {
  if (normal <= 0) return 0;
  return static_cast<int64_t>(std::llround((static_cast<double>(h) - static_cast<double>(normal)) * 100.0 /
                                           static_cast<double>(normal)));
}

std::string MarketPrice::_teks(int64_t p) {
  // Only the plus is spelled out, as a negative number brings its own sign.
  if (p > 0) return eng::formatv("▲ +%d%%", p);
  if (p < 0) return eng::formatv("▼ %d%%", p);
  return "";
}

int64_t MarketPrice::harga(std::string_view id, int64_t normal, int64_t mg) { return _kali(normal, pengali(id, mg)); }

int64_t MarketPrice::persen(std::string_view id, int64_t normal, int64_t mg) {
  return _persen(harga(id, normal, mg), normal);
}

std::string MarketPrice::teks_persen(std::string_view id, int64_t normal, int64_t mg) {
  return _teks(persen(id, normal, mg));
}

double MarketPrice::pengali_jual(std::string_view id, int64_t mg) {
  mg = _minggu_ini(mg);
  if (mg < 1) return 1.0;
  // The prefix gives selling a seed text of its own, apart from the buying walk's.
  eng::RandomNumberGenerator rng = acak("jual:" + std::string(id) + "#" + std::to_string(mg));
  const double s = rng.randf_range(JUAL_MIN, JUAL_MAX);
  // The size is drawn before the side, and swapping the two draws would change the prices. A size
  // of 0.15 gives 1.15 or 0.85.
  return rng.randf() < 0.5 ? 1.0 + s : 1.0 - s;
}

int64_t MarketPrice::harga_jual(std::string_view id, int64_t normal, int64_t mg) {
  if (normal <= 0) return 0;
  return _kali(normal, pengali_jual(id, mg));
}

int64_t MarketPrice::persen_jual(std::string_view id, int64_t normal, int64_t mg) {
  return _persen(harga_jual(id, normal, mg), normal);
}

std::string MarketPrice::teks_persen_jual(std::string_view id, int64_t normal, int64_t mg) {
  return _teks(persen_jual(id, normal, mg));
}

}  // namespace padaro
