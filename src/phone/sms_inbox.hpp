#pragma once
// SmsInbox: the in-game phone's message inbox. The node (`instance`) lives in the game scene's
// HUD; the message list and the record of scheduled messages already sent are class-wide and
// saved with the slot under "sms".
//
// So far this holds the saved state and the node's registration; sending, toasts and the
// schedule come with the phone.
#include <cstdint>
#include <map>
#include <string>

#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/variant.hpp"

namespace padaro {

class SmsInbox : public eng::Node {
 public:
  SmsInbox() : eng::Node("SmsInbox") {}

  static inline eng::NodeRef<SmsInbox> instance;
  // Message records (dictionaries with text keys), newest first.
  static inline eng::Array pesan;
  // Row index of the schedule -> sent.
  static inline std::map<int64_t, bool> _terkirim;

  static void reset() {
    pesan.clear();
    _terkirim.clear();
  }
  // Sends a message from the sender's display name, with gift items that go into the bag on
  // arrival and extra fields merged into the message (`sistem` marks a system message). Until
  // the phone exists messages are not kept.
  void send(const std::string& dari, const std::string& teks, const eng::Dictionary& hadiah = {},
            const eng::Dictionary& ekstra = {}) {
    (void)dari;
    (void)teks;
    (void)hadiah;
    (void)ekstra;
  }
  static eng::Dictionary to_dict();
  // Keeps the message records that are dictionaries and the sent rows with whole-number keys.
  static void from_dict(const eng::Dictionary& d);

 protected:
  void _enter_tree() override { instance = this; }
};

}  // namespace padaro
