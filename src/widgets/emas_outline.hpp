#pragma once
// EmasOutline: an animated gold frame with a running light and twinkles, laid over a UI
// element (the boutique's singled-out outfits). It is a plain child node of the element and
// paints on the element's own drawing, over its background and beneath its children; it lives
// and dies with the element. The phase is random so that frames side by side do not pulse in
// step.
#include "engine/control.hpp"
#include "engine/node.hpp"
#include "engine/object.hpp"

namespace padaro {

class EmasOutline : public eng::Node {
 public:
  static constexpr const char* NAMA = "EmasOutline";
  // Below this inner width or height no frame is drawn.
  static constexpr float UKURAN_MIN = 20.0f;
  static constexpr int SEGMEN_EKOR = 22;

  EmasOutline();
  ~EmasOutline() override;

  static EmasOutline* pasang(eng::Control* c, float radius_ = 14.0f, float tebal_ = 3.0f);

  // The corner radius used for an element of that size (0 when none is drawn).
  float radius_dipakai(eng::Vector2 ukuran) const;
  // Draws on the element's canvas; public for tests that draw into a recording canvas.
  void gambar(eng::Canvas& canvas, eng::Vector2 ukuran) const;
  // A point at distance d clockwise along the frame path (w × h, corner radius r), starting at
  // (r, 0) on the top edge; d wraps around.
  static eng::Vector2 titik_jalur(float d, float w, float h, float r);

  double jam() const { return _jam; }
  float fase() const { return _fase; }

  float radius = 14.0f;
  float tebal = 3.0f;
  float kecepatan = 0.28f;
  bool kerlip = true;

 protected:
  void _process(double delta) override;

 private:
  double _jam = 0.0;
  float _fase = 0.0f;
  eng::WeakRef<eng::Control> _elemen;
};

}  // namespace padaro
