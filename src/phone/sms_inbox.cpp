#include "phone/sms_inbox.hpp"

#include "core/baca_simpanan.hpp"

namespace padaro {

eng::Dictionary SmsInbox::to_dict() {
  eng::Dictionary sent;
  for (const auto& [row, on] : _terkirim) sent.set(row, on);
  return eng::Dictionary{{"pesan", pesan}, {"terkirim", std::move(sent)}};
}

void SmsInbox::from_dict(const eng::Dictionary& d) {
  reset();
  if (const eng::Array* a = simpanan::array_di(d, "pesan")) {
    for (const eng::Variant& m : *a) {
      if (m.is_dictionary()) pesan.push_back(m);
    }
  }
  if (const eng::Dictionary* sent = simpanan::dict_di(d, "terkirim")) {
    for (const auto& [k, v] : *sent) {
      if (k.is_int() && v.truthy()) _terkirim[k.as_int()] = true;
    }
  }
}

}  // namespace padaro
