#pragma once
// LencanaBulat: a square badge panel with rounded corners (a circle at half its size) that can
// clip its children to that rounded shape, so a picture inside it shows as a round portrait.
// It ignores the pointer, so a card or button under it takes the tap.
#include <optional>
#include <string>

#include "engine/color.hpp"
#include "engine/panel.hpp"

namespace padaro {

class LencanaBulat : public eng::Panel {
 public:
  // A negative radius means half the size (whole-number division).
  LencanaBulat(int ukuran, eng::Color warna, int radius = -1);

  int radius() const { return _radius; }
  void set_potong_anak(bool potong) { _potong_anak = potong; }
  bool is_potong_anak() const { return _potong_anak; }

 protected:
  std::optional<eng::CanvasClip> _children_clip() const override;

 private:
  int _radius = 0;
  bool _potong_anak = false;
};

}  // namespace padaro
