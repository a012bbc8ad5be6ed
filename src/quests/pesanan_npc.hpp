#pragma once
// PesananNpc: villagers' food orders.
// For now there are none; the orders come with their own issue.
namespace padaro {

class PesananNpc {
 public:
  // Drops orders past their deadline; whether any expired.
  static bool periksa_kedaluwarsa() { return false; }
  static void harian() {}
};

}  // namespace padaro
