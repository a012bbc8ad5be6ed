/*
 * Every call ends in 0, the answer for a cancelled choice.
 */
#include "ui/slot_panel.hpp"

namespace padaro {

eng::Task<int> SlotPanel::pilih(eng::SceneTree&, Mode, int) { co_return 0; }

}  // namespace padaro
