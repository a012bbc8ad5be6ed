#pragma once
// PotonganGambar: a square crop of a picture scaled to fill the control, whatever the
// picture's own size. The crop is given as fractions of a frame (a region of a sheet, or the
// whole picture): its left edge and top edge, and its side, all as fractions of the frame's
// width except the top, which is of its height. Lets the pointer pass.
#include <string>

#include "engine/control.hpp"
#include "engine/rect2.hpp"
#include "engine/ui_texture.hpp"

namespace padaro {

class PotonganGambar : public eng::Control {
 public:
  struct Potongan {
    float kiri = 0.0f;
    float atas = 0.0f;
    float sisi = 1.0f;
  };

  PotonganGambar(std::string path, Potongan potongan, eng::Rect2 bingkai = {});

  const std::string& path() const { return _gambar.path(); }
  // The crop in picture pixels; empty until the picture has loaded.
  eng::Rect2 sumber() const;

 protected:
  void _draw(eng::Canvas& canvas) override;

 private:
  eng::UiTexture _gambar;
  Potongan _potongan;
  eng::Rect2 _bingkai;
};

}  // namespace padaro
