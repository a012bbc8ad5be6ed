#pragma once
// InfoAwal: the information card that greets the player on the title screen: thanks, what kind
// of game this is, that the build is early, what is coming and how often it is updated. The
// title asks for it each time it is built; it shows only the first time in a run of the
// application, above the title (layer 30), and takes every tap until "Mengerti" is pressed.
// Nothing is stored: the next start of the application shows it again.
#include <string>
#include <vector>

#include "engine/control.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"

namespace padaro {

class InfoAwal : public eng::Control {
 public:
  static constexpr int LAYER = 30;
  static constexpr float LEBAR_MIN = 860;
  static constexpr double MUNCUL = 0.25;     // fade-in and growth, seconds
  static constexpr float SKALA_AWAL = 0.92f;

  // One block of the card: a title above a rich-text body.
  struct Blok {
    const char* judul;
    std::string isi;
  };
  // The five blocks, their emphasised words marked up, each piece translated on its own.
  static std::vector<Blok> ISI();

  // Shows the card unless it was shown in this run; not awaited (the card frees itself).
  static void tampilkan_sekali(eng::SceneTree& tree);
  static inline bool sudah_tampil = false;

  InfoAwal();
  InfoAwal(const InfoAwal&) = delete;
  InfoAwal& operator=(const InfoAwal&) = delete;

  eng::Signal<> selesai;

 protected:
  void _ready() override;

 private:
  bool _ditutup = false;
};

}  // namespace padaro
