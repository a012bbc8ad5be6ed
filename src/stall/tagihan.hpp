#pragma once
// Tagihan: the stall's seasonal electricity and water bills.
// For now nothing is billed; the bills come with their own issue.
namespace padaro {

class Tagihan {
 public:
  static void harian() {}
};

}  // namespace padaro
