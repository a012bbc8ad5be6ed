#pragma once
// PesananNpc: villagers' food orders.
// For now there are none; the orders come with their own issue.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class PesananNpc {
 public:
  // Drops orders past their deadline; whether any expired.
  static bool periksa_kedaluwarsa() { return false; }
  static void harian() {}
  // Whether the villager has an accepted order.
  static bool untuk(std::string_view npc_id) {
    (void)npc_id;
    return false;
  }
  // The accepted order {"npc", "hari", "batas", "isi", "hadiah"}, or an empty one.
  static eng::Dictionary pesanan_untuk(std::string_view npc_id) {
    (void)npc_id;
    return {};
  }
  static bool punya_barang(std::string_view npc_id) {
    (void)npc_id;
    return false;
  }
  // Takes the packs and pays; the amount, 0 when nothing was handed in.
  static int64_t serahkan(std::string_view npc_id) {
    (void)npc_id;
    return 0;
  }
  // One line "%d) %s" per pack.
  static std::string daftar_teks(const std::vector<std::string>& isi) {
    (void)isi;
    return {};
  }
  static int sisa_hari(const eng::Dictionary& pesanan) {
    (void)pesanan;
    return 0;
  }
};

}  // namespace padaro
