#pragma once
// WikiIkon: the round badge with a white pictogram that heads every card of the wiki, drawn
// in code whenever the control is drawn. An unknown kind shows a plain dot.
#include <array>
#include <memory>
#include <string>

#include "engine/color.hpp"
#include "engine/control.hpp"

namespace padaro {

class WikiIkon : public eng::Control {
 public:
  // The accent colours; item i of a list takes number i mod 8.
  static constexpr std::array<eng::Color, 8> WARNA = {{{0.95f, 0.55f, 0.15f, 1.0f},
                                                      {0.2f, 0.6f, 0.35f, 1.0f},
                                                      {0.25f, 0.45f, 0.85f, 1.0f},
                                                      {0.85f, 0.3f, 0.35f, 1.0f},
                                                      {0.55f, 0.35f, 0.75f, 1.0f},
                                                      {0.1f, 0.6f, 0.65f, 1.0f},
                                                      {0.75f, 0.55f, 0.1f, 1.0f},
                                                      {0.45f, 0.5f, 0.55f, 1.0f}}};
  static eng::Color warna_ke(size_t i) { return WARNA[i % WARNA.size()]; }

  std::string jenis;
  eng::Color warna = WARNA[0];

  // ukuran × ukuran, centred vertically in its row, ignoring the pointer.
  static std::unique_ptr<WikiIkon> buat(const std::string& jenis, eng::Color warna, float ukuran = 54);

 protected:
  void _draw(eng::Canvas& canvas) override;
};

}  // namespace padaro
