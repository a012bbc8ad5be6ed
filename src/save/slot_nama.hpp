#pragma once
// SlotNama: the names the player gives the save slots, one per slot, in `slot_nama.cfg`
// (section "nama", keys "slot_1" to "slot_5"). The file belongs to the install, not to a slot,
// and may be edited by hand: every name read from it is checked and cleaned again.
#include <string>
#include <string_view>

namespace padaro {

class SlotNama {
 public:
  SlotNama() = delete;

  static constexpr const char* BERKAS = "slot_nama.cfg";
  static constexpr const char* SEKSI = "nama";
  static constexpr size_t MAKS = 20;

  // The slot's name; empty when the file cannot be read, holds none or n is no slot.
  static std::string ambil(int n);
  // Cleans the name; an empty one removes the slot's key. False when n is no slot or the file
  // could not be written.
  static bool atur(int n, std::string_view nama);
  static bool hapus(int n) { return atur(n, {}); }

 private:
  static std::string _kunci(int n);
};

}  // namespace padaro
