#pragma once
// LukisanTetap: a picture that never changes while its screen is open (a pitch, a sky, a cloud),
// painted into a texture the first time it is drawn and copied from then on. Without a screen
// that can keep textures (a recording canvas in tests) it is painted afresh every time.
#include <functional>
#include <memory>

#include "engine/canvas.hpp"
#include "engine/canvas_item.hpp"
#include "engine/texture.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class LukisanTetap {
 public:
  // What lies under the painting in its texture.
  enum class Latar {
    BENING,  // nothing: shapes of any colour, blended where they overlap
    // The painting covers every pixel opaquely (a board, a backdrop), so it is kept as a plain
    // opaque picture and copied without blending, the cheapest draw there is (also under a
    // tint); what it leaves unpainted is undefined.
    BURAM,
    // White shapes only (clouds, mist): their soft edges and overlaps blend onto what lies
    // under the copy as they would have drawn straight onto it.
    PUTIH,
    // Translucent shapes of any colour (mist): kept with their colours times their alpha and
    // mixed in as a picture, so they look as drawn straight and fade as one piece.
    TEMBUS,
  };

  explicit LukisanTetap(Latar latar = Latar::BENING) : _latar(latar) {}

  // Draws the picture of that size with its top-left corner at di, multiplied by modulate;
  // lukis paints it from (0, 0).
  void gambar(const eng::CanvasItem& pemilik, eng::Canvas& c, eng::Vector2 ukuran,
              const std::function<void(eng::Canvas&)>& lukis, eng::Vector2 di = {},
              eng::Color modulate = eng::Color(1, 1, 1));
  // How many times the picture was painted (once while a texture holds it).
  int kali_dilukis() const { return _kali; }
  // Drops the painted picture (its words or size changed): the next draw paints it anew. The
  // count goes on.
  void lupakan() {
    _tekstur.reset();
    _dicoba = false;
  }

 private:
  Latar _latar;
  std::unique_ptr<eng::Texture> _tekstur;
  bool _dicoba = false;
  int _kali = 0;
};

}  // namespace padaro
