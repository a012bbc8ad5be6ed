#pragma once
// SmsRomantis: the courtable villagers' chats, on one or two fixed days of every week.
namespace padaro {

class SmsRomantis {
 public:
  SmsRomantis() = delete;
  // The day's chats for today's total day; run by the inbox's check.
  static void harian(int hari_ini) { (void)hari_ini; }
};

}  // namespace padaro
