#pragma once
// KuliSpot: labouring on Jalan Serba Ada. On offer every morning and midday, once a phase; the
// job (sand, cement sacks or bricks, drawn at random) pays its own wage.
#include "activities/spot_pekerjaan.hpp"

namespace padaro {

class KuliSpot : public SpotPekerjaan {
 public:
  static constexpr const char* FLAG = "kuli_fase";
  static constexpr const char* TEKS_CAPEK = "Badan udah capek banget... istirahat dulu, nanti baru bantu angkut-angkut.";

  KuliSpot() : SpotPekerjaan("KuliSpot") { label = "Kerja Kuli"; }

  static bool tersedia();

  bool tersedia_di_sini() const override { return tersedia(); }
  bool game_terbuka() const override;
  const char* teks_capek() const override { return TEKS_CAPEK; }

 protected:
  void _tandai() override;
  eng::Task<int64_t> _main(eng::SceneTree& tree) override;
};

}  // namespace padaro
