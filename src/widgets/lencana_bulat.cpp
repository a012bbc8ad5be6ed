/*
 * Draws a square badge from one flat style whose corner radius also trims the children when
 * clipping is on, so picture and background share an outline.
 */
#include "widgets/lencana_bulat.hpp"

#include "engine/style_box_flat.hpp"

namespace padaro {

// Size 41 with a negative radius gives 20; a radius of 0 is kept and leaves square corners.
LencanaBulat::LencanaBulat(int ukuran, eng::Color warna, int radius)
    : eng::Panel("LencanaBulat"), _radius(radius < 0 ? ukuran / 2 : radius) {
  const float sisi = static_cast<float>(ukuran);
  set_custom_minimum_size({sisi, sisi});
  set_size({sisi, sisi});
  set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  set_size_flags_vertical(SIZE_SHRINK_CENTER);
  set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::StyleBoxFlat gaya;
  gaya.bg_color = warna;
  gaya.set_corner_radius_all(static_cast<float>(_radius));
  add_theme_stylebox_override("panel", gaya);
}

std::optional<eng::CanvasClip> LencanaBulat::_children_clip() const {
  if (!_potong_anak) return eng::Panel::_children_clip();
  return eng::CanvasClip{eng::Rect2({}, size()), static_cast<float>(_radius)};
}

}  // namespace padaro
