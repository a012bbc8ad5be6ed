#pragma once
// KelasSpot: Rani's hiragana class at the school, on Thursday mornings and middays, once a
// phase, until the course is finished. Rani says the tired line herself and the spot waits for
// it. The first lesson ever opens with her introduction; after each lesson she gains points
// (more for a pass) and says how it went.
#include "activities/spot_pekerjaan.hpp"

namespace padaro {

class KelasSpot : public SpotPekerjaan {
 public:
  static constexpr const char* FLAG = "hiragana_fase";
  static constexpr const char* FLAG_INTRO = "hiragana_intro";
  static constexpr int HARI_KAMIS = 3;
  static constexpr const char* GURU = "Rani";
  static constexpr const char* DIALOG_PERTAMA = "assets/dialogue/hiragana_pertama.dlg";
  static constexpr const char* TEKS_CAPEK = "Aku kelihatan capek banget... istirahat dulu, nanti baru belajar lagi.";
  static constexpr const char* TEKS_LULUS = "Bagus sekali, %s! Hiraganamu makin lancar.";
  static constexpr const char* TEKS_BELUM =
      "Tidak apa-apa, %s. Belajar bahasa itu pelan-pelan, Kamis depan kita coba lagi.";

  KelasSpot() : SpotPekerjaan("KelasSpot") { label = "Kelas Hiragana"; }

  static bool tersedia();

  bool tersedia_di_sini() const override { return tersedia(); }
  bool game_terbuka() const override;
  const char* teks_capek() const override { return TEKS_CAPEK; }

 protected:
  const char* _pembicara_capek() const override { return GURU; }
  void _tandai() override;
  eng::Task<int64_t> _main(eng::SceneTree& tree) override;
  eng::Task<> _sesudah(eng::SceneTree& tree, int64_t lulus) override;
};

}  // namespace padaro
