#include "stall/padaro_tutorial.hpp"

namespace padaro {

PadaroTutorial::PadaroTutorial() : eng::Control("PadaroTutorial") {
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::IGNORE);
}

}  // namespace padaro
