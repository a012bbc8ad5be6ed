#pragma once
// TandaSeru: the bouncing yellow "!" over the host of a village event that can be joined now.
// The event director puts it on and takes it off; it is a label child of the villager named
// "TandaSeruAcara", so it follows the villager and goes with it. All marks bob in step.
#include <string>

#include "engine/label.hpp"

namespace eng {
class Node;
}

namespace padaro {

class TandaSeru : public eng::Label {
 public:
  static constexpr const char* NAMA = "TandaSeruAcara";
  // Height above a villager that carries no balloon height of its own.
  static constexpr float TINGGI_DEFAULT = 172.0f;
  static constexpr float JARAK_ATAS = 48.0f;
  static constexpr float X = -14.0f;
  static constexpr float AYUN = 7.0f;
  static constexpr int URUTAN_GAMBAR = 20;

  TandaSeru();

  static bool ada(const eng::Node* npc);
  // Does nothing for a missing villager or one already marked.
  static void pasang(eng::Node* npc);
  // The mark is gone from ada() at once and freed at the end of the frame.
  static void lepas(eng::Node* npc);

  // The y of the resting position, relative to the villager.
  float tinggi_dasar() const { return _tinggi_dasar; }
  void set_tinggi_dasar(float y) {
    _tinggi_dasar = y;
    set_position({X, y});
  }

 protected:
  void _process(double delta) override;

 private:
  float _tinggi_dasar = -(TINGGI_DEFAULT + JARAK_ATAS);
};

}  // namespace padaro
