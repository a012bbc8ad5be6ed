#pragma once
// BantuTirtoSpot: filing the patients' papers at Dokter Tirto's desk in the health post. The job
// exists once the doctor's story has opened it, on Mondays, Tuesdays, Thursdays and Fridays, in
// the morning and at midday, once a phase. A skipped or failed game (no stars) costs nothing
// and leaves the job on offer; otherwise the doctor pays by the stars into the cash drawer as
// small change, one action is spent and a card thanks the player.
#include <array>
#include <cstdint>

#include "activities/spot_pekerjaan.hpp"

namespace padaro {

class BantuTirtoSpot : public SpotPekerjaan {
 public:
  static constexpr const char* FLAG = "tirto_job_fase";
  static constexpr const char* FLAG_BUKA = "tirto_cs1_antrean";
  static constexpr const char* MINIGAME = "rapikan_berkas";
  static constexpr std::array<int64_t, 4> UPAH = {0, 6000, 9000, 12000};
  static constexpr const char* TEKS_CAPEK = "Badan udah capek banget... istirahat dulu, nanti baru bantu Dokter Tirto.";

  BantuTirtoSpot() : SpotPekerjaan("BantuTirtoSpot") { label = "Rapikan Berkas"; }

  static bool tersedia();
  static int64_t upah_untuk(int bintang);

  bool tersedia_di_sini() const override { return tersedia(); }
  bool game_terbuka() const override;
  const char* teks_capek() const override { return TEKS_CAPEK; }

 protected:
  eng::Task<int64_t> _main(eng::SceneTree& tree) override;
  eng::Task<> _sesudah(eng::SceneTree& tree, int64_t bintang) override;
};

}  // namespace padaro
