// The order-offer card under a villager's thread. Villager orders come with their own issue;
// until then no thread has an offer to show.
#include "phone/phone_ui.hpp"

namespace padaro {

void PhoneUI::_tawaran_pesanan(eng::VBoxContainer& list, const std::string& dari) {
  (void)list;
  (void)dari;
}

}  // namespace padaro
