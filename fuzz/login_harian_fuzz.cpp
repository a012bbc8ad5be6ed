// Arbitrary bytes as the daily login record in the user folder: loading must never crash, the
// streak it takes is within the five boxes, a box is claimable again by the next day, and a
// claim on it pays a box that exists and writes a record that loads back to the same streak.
#include <cstddef>
#include <cstdint>
#include <span>
#include <optional>
#include <string_view>
#include <vector>

#include "akar_data.hpp"
#include "engine/user_data.hpp"
#include "repaired_header.hpp"
#include "shell/login_harian.hpp"
#include "stall/padaro_state.hpp"
#include "masukan.hpp"

using padaro::LoginHarian;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  static const padaro_fuzz::FolderPengguna pengguna;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // With its header repaired when it has one, so that mutations reach the reader.
  const std::optional<std::vector<uint8_t>> fixed = padaro_fuzz::with_repaired_header({data, size});
  const std::span<const uint8_t> isi = fixed ? std::span<const uint8_t>(*fixed) : std::span<const uint8_t>(data, size);
  if (!eng::UserData::write_bytes_direct(LoginHarian::berkas, isi)) return 0;
  LoginHarian::reset();
  LoginHarian::hari_paksa = 20000;
  LoginHarian::muat();
  const int kotak = LoginHarian::kotak_berikut();
  // Past the fifth box only on the day it was claimed: a record never leaves no box for good.
  if (kotak < 0 || kotak > LoginHarian::JUMLAH_HARI || LoginHarian::streak() < 0) __builtin_trap();
  if (kotak == LoginHarian::JUMLAH_HARI && !LoginHarian::sudah_klaim_hari_ini()) __builtin_trap();
  for (int i = -1; i <= LoginHarian::JUMLAH_HARI; ++i) (void)LoginHarian::paket_hari(i);
  padaro::PadaroState::reset();
  if (std::optional<LoginHarian::Hadiah> h = LoginHarian::klaim()) {
    if (h->kotak < 0 || h->kotak >= LoginHarian::JUMLAH_HARI || h->uang <= 0) __builtin_trap();
    const int streak = LoginHarian::streak();
    LoginHarian::muat_ulang();
    if (LoginHarian::streak() != streak || !LoginHarian::sudah_klaim_hari_ini()) __builtin_trap();
  }
  return 0;
}
