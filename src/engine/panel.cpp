/*
 * Paints the theme's "panel" style box over the whole control.
 */
#include "engine/panel.hpp"

namespace eng {

void Panel::_draw(Canvas& canvas) { _draw_style(canvas, get_theme_stylebox("panel"), {{}, size()}); }

}  // namespace eng
