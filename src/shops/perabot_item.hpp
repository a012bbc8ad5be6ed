#pragma once
// PerabotItem: one piece of the stall's furniture and equipment as the furniture shop sells it:
// the tool it is (its key in PadaroState::peralatan), how many one may own, the price ladder
// by the number already owned, and when it shows or is capped. A row of PerabotList.
#include <cstdint>
#include <string>
#include <vector>

namespace padaro {

struct PerabotItem {
  std::string id_alat;
  std::string nama;
  std::string deskripsi;
  int64_t jumlah_awal = 0;  // owned without buying (a new game's count); the ladder counts from here
  int64_t maks = 1;
  // Entry i prices the (i+1)-th unit bought beyond jumlah_awal; the last one every later unit.
  std::vector<int32_t> harga{10000};
  std::string muncul_setelah_alat;  // shown only once this tool is owned; empty: always
  int64_t maks_tanpa_syarat = 0;    // cap while syarat_alat is missing; 0: no such cap
  std::string syarat_alat;

  // 0 for an empty ladder.
  int64_t harga_normal_berikut(int64_t dimiliki) const;
  // The normal price less the first days' discount.
  int64_t harga_berikut(int64_t dimiliki) const;
  // The measuring glass waits for the finished drinks corner, not just its purchase.
  bool terlihat() const;
  int64_t maks_efektif() const;
  // More could be owned, but only with the prerequisite.
  bool terkunci(int64_t dimiliki) const;
  // Units still buyable.
  int64_t stok(int64_t dimiliki) const;
  // Each unit at its own step of the ladder, discounted and rounded by itself.
  int64_t total_harga(int64_t dimiliki, int64_t n) const;
};

}  // namespace padaro
