#pragma once
// LukisanTetap: a picture that never changes while its screen is open (a pitch, a sky), painted
// into a texture the first time it is drawn and copied from then on. Without a screen that can
// keep textures (a recording canvas in tests) it is painted afresh every time.
#include <functional>
#include <memory>

#include "engine/canvas.hpp"
#include "engine/canvas_item.hpp"
#include "engine/texture.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class LukisanTetap {
 public:
  // buram: the painting covers every pixel opaquely (a board, a backdrop), so it is kept as a
  // plain opaque picture and copied without blending, the cheapest draw there is (also under a
  // tint); what it leaves unpainted is undefined.
  explicit LukisanTetap(bool buram = false) : _buram(buram) {}

  // Draws the picture of that size at the canvas's origin; lukis paints it from (0, 0).
  void gambar(const eng::CanvasItem& pemilik, eng::Canvas& c, eng::Vector2 ukuran,
              const std::function<void(eng::Canvas&)>& lukis);
  // How many times the picture was painted (once while a texture holds it).
  int kali_dilukis() const { return _kali; }

 private:
  std::unique_ptr<eng::Texture> _tekstur;
  bool _buram = false;
  bool _dicoba = false;
  int _kali = 0;
};

}  // namespace padaro
