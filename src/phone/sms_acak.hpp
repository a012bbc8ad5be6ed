#pragma once
// SmsAcak: random chatter messages from villagers the player knows.
// For now none are sent; the chatter comes with its own issue.
namespace padaro {

class SmsAcak {
 public:
  // Whether a message was sent.
  static bool harian(bool paksa = false) {
    (void)paksa;
    return false;
  }
};

}  // namespace padaro
