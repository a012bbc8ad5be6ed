#include "stall/ad_service.hpp"

#include "engine/random_number_generator.hpp"

namespace padaro {

double AdService::total_bobot() {
  double total = 0.0;
  for (const Tips& t : TABEL_TIPS) total += t.bobot;
  return total;
}

int64_t AdService::tips_untuk(double u) {
  double x = u * total_bobot();
  for (const Tips& t : TABEL_TIPS) {
    x -= t.bobot;
    if (x <= 0.0) return t.jumlah;
  }
  // Rounding can leave x a hair above zero after the last row.
  return TABEL_TIPS.front().jumlah;
}

int64_t AdService::acak_tips(eng::RandomNumberGenerator* rng) {
  return tips_untuk(rng ? rng->randf() : eng::randf());
}

eng::Task<bool> AdService::tampilkan_iklan(eng::SceneTree& /*tree*/) {
  gagal_muat = false;
  co_return true;
}

bool AdService::wajib_iklan_laporan(int /*hari_total*/) { return false; }

}  // namespace padaro
