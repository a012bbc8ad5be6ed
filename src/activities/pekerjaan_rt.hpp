#pragma once
// PekerjaanRT: the neighbourhood chores of the week, mowing the park ("rumput") and sweeping
// the field ("sapu"). A chore done today keeps the total day in the flag "kerja_" + its id.
// Until the week's chores days are drawn (their own issue), no chore is on offer, so the chores
// spots stay hidden.
#include <string>

namespace padaro {

class PekerjaanRT {
 public:
  PekerjaanRT() = delete;

  static bool tersedia(const std::string& id);
  static void tandai(const std::string& id);
};

}  // namespace padaro
