#pragma once
// TutorialGuide: the objective banner at the top of the screen. After the stall tutorial it names
// the next goal (open the stall for real, then serve the first customer), then shows a closing
// line for 6 seconds and retires for good. It hides, and its closing line stops counting, while a
// scene, a dialogue, a minigame or the stall is up. The game scene holds one; it ignores input.
#include <array>

#include "engine/panel_container.hpp"

namespace eng {
class Label;
}

namespace padaro {

class TutorialGuide : public eng::PanelContainer {
 public:
  static constexpr float LEBAR = 500.0f;
  static constexpr float ATAS = 58.0f;         // its top at the least
  static constexpr float JARAK_STATUS = 8.0f;  // below the status display
  static constexpr double DETIK_PENUTUP = 6.0;
  static constexpr const char* FLAG_SELESAI = "tutor_selesai";

  struct Tujuan {
    const char* flag;
    const char* judul;
    const char* teks;
  };
  static const std::array<Tujuan, 2>& TUJUAN();

  // -1 no banner, 0 or 1 the objective to show, 2 the closing line.
  static int tujuan_aktif();
  // A scene, a dialogue, a minigame or the stall holds the screen.
  static bool sibuk();

  TutorialGuide();

  double sisa_penutup() const { return _sisa; }
  eng::Label* judul() const { return _judul; }
  eng::Label* teks() const { return _teks; }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void _isi(const std::string& judul, const std::string& teks);

  double _sisa = 0.0;  // seconds left of the closing line; 0 when none runs
  eng::Label* _judul = nullptr;
  eng::Label* _teks = nullptr;
};

}  // namespace padaro
