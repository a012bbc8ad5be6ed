#pragma once
// LukisanAnak: the children of a control that change seldom (a page of day cells, a row of reward
// boxes) are painted once into a texture, and the control copies it every frame. The children stay
// in the tree, so buttons among them still take presses. Painted again after tandai() and whenever
// the control's size changes (layout settles over the first frames after a rebuild). Without a
// screen that keeps textures (a recording canvas in tests) the children are painted each time.
#include <memory>
#include <optional>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/texture.hpp"
#include "engine/vector2.hpp"

namespace eng {
class RenderContext;
}  // namespace eng

namespace padaro {

class LukisanAnak {
 public:
  // Pixels kept around the control for what its children draw over its edge.
  static constexpr int TEPI = 4;

  // Takes over the drawing of induk's children; this object must outlive induk's drawing. latar:
  // the flat colour induk sits on, TEPI around it included. Painted over it, soft edges blend as
  // they do on the screen; over a clear picture they would come out dark.
  void pasang(eng::Control& induk, std::optional<eng::Color> latar = std::nullopt);
  // The children changed: painted again on the next frame.
  void tandai() { _kotor = true; }
  // How many times the children were painted into the texture.
  int kali_dilukis() const { return _kali; }

 private:
  void _gambar(eng::Canvas& c, const eng::Control& induk);

  std::unique_ptr<eng::Texture> _tekstur;
  eng::RenderContext* _konteks = nullptr;
  eng::Vector2 _ukuran;
  eng::Vector2 _geser;
  std::optional<eng::Color> _latar;
  bool _kotor = true;
  int _kali = 0;
};

}  // namespace padaro
