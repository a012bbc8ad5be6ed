#pragma once
// Vitamin: Dokter Tirto's vitamin from the health post's pharmacy. Drunk from the bag it gives
// back one action in the current phase, at most three a day; the day's count is kept in the
// flag "vitamin_hari" as [total day, count], so it is saved with the flags.
#include <cstdint>
#include <string>
#include <string_view>

namespace padaro {

class Vitamin {
 public:
  Vitamin() = delete;

  static constexpr std::string_view ID = "vitamin";
  static constexpr std::string_view NAMA = "Vitamin";
  static constexpr int64_t HARGA = 35000;
  static constexpr int PULIH = 1;
  static constexpr int MAKS_PER_HARI = 3;
  static constexpr const char* KUNCI_HARI = "vitamin_hari";
  static constexpr const char* DESKRIPSI =
      "Vitamin racikan Puskesmas. Diminum saat badan terasa lelah, memulihkan 1 energi (1 action) di fase "
      "ini. Maksimal 3 kali per hari.";

  static bool adalah(std::string_view id) { return id == ID; }

  // 0 without a calendar or when the flag belongs to another day.
  static int dipakai_hari_ini();
  static int sisa_hari_ini();
  static bool bisa_dipakai() { return alasan_tidak_bisa().empty(); }
  // Why a vitamin cannot be drunk now (translated), "" when it can.
  static std::string alasan_tidak_bisa();
  // Drinks one from the bag: one action back, capped at the phase's allowance; the clock and
  // the phase stay as they are.
  static bool pakai();
};

}  // namespace padaro
