// Feeds arbitrary text to what reads the game services' answers: snapshot descriptions and
// Base64 content. Nothing may crash, Base64 that decodes must be the one canonical text of its
// bytes, and a description read back must describe the same slot when written again, or a
// backup and restore would change the slot's day or cash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base64.hpp"
#include "save/cloud_backend_play.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view teks(reinterpret_cast<const char*>(data), size);

  if (auto bytes = eng::base64_decode(teks)) {
    std::string tanpa_baris;
    for (char c : teks) {
      if (c != '\n' && c != '\r') tanpa_baris += c;
    }
    if (eng::base64_encode(*bytes) != tanpa_baris) __builtin_trap();
  }

  const eng::Dictionary meta = padaro::CloudBackendPlay::_meta_dari(teks);
  if (!meta.empty()) {
    const std::string sekali = padaro::CloudBackendPlay::_deskripsi(meta);
    const std::string dua_kali =
        padaro::CloudBackendPlay::_deskripsi(padaro::CloudBackendPlay::_meta_dari(sekali));
    if (sekali != dua_kali) __builtin_trap();
  }
  return 0;
}
