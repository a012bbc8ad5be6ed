#pragma once
// AdService: the tips box of the day report. Once per report the player may open it; the
// amount inside is drawn from a fixed table, small tips common and large ones rare. The gate
// the box passes before opening lets every caller straight through. No state worth saving.
#include <array>
#include <cstdint>

#include "engine/task.hpp"

namespace eng {
class RandomNumberGenerator;
class SceneTree;
}  // namespace eng

namespace padaro {

class AdService {
 public:
  struct Tips {
    int64_t jumlah;  // rupiah
    double bobot;
  };
  // The weights add up to 99.06; a row's chance is its weight over that sum.
  static constexpr std::array<Tips, 13> TABEL_TIPS = {{
      {5000, 36.0},  {10000, 25.0}, {15000, 14.0}, {20000, 9.0},  {25000, 6.0},
      {30000, 4.0},  {40000, 2.5},  {50000, 1.5},  {60000, 0.7},  {70000, 0.25},
      {80000, 0.08}, {90000, 0.025}, {100000, 0.005},
  }};
  static constexpr int64_t TIPS_MIN = 5000;
  static constexpr int64_t TIPS_MAKS = 100000;

  AdService() = delete;

  // An amount from the table; rng defaults to the game's global generator.
  static int64_t acak_tips(eng::RandomNumberGenerator* rng = nullptr);
  // The amount for a uniform draw u in [0, 1): the table walked in order.
  static int64_t tips_untuk(double u);
  static double total_bobot();

  // The gate before the tips box: opens at once.
  static eng::Task<bool> tampilkan_iklan(eng::SceneTree& tree);
  // Whether the day report must pass the gate before going on: never.
  static bool wajib_iklan_laporan(int hari_total);

  // Stays false: the gate cannot fail.
  static inline bool gagal_muat = false;
};

}  // namespace padaro
