/*
 * Keeps the flags in one shared dictionary and rebuilds it from a slot within a limit on stored
 * values.
 */
#include "core/game_flags.hpp"

#include <vector>

#include "core/baca_simpanan.hpp"
#include "engine/log.hpp"
#include "engine/text_format.hpp"

namespace padaro {

bool GameFlags::has(std::string_view name) { return flags.has(eng::Variant(name)); }

void GameFlags::set_flag(const std::string& name, eng::Variant value) {
  flags.set(name, std::move(value));
}

void GameFlags::reset() { flags = eng::Dictionary(); }

void GameFlags::from_dict(const eng::Dictionary& d) {
  reset();
  size_t nilai = 1;  // the flags' own dictionary
  std::vector<std::string> dibuang;
  for (const auto& [k, v] : d) {
    if (!k.is_string()) continue;
    // The extra 1 is the flag's name, so a flag that is simply true costs 2.
    const size_t n = 1 + simpanan::hitung_nilai(v);
    if (nilai + n > simpanan::NILAI_FLAG_MAKS) {
      dibuang.push_back(*k.string_ptr());
      // Goes on instead of stopping, since a smaller flag further on may still fit.
      continue;
    }
    nilai += n;
    flags.set(k, v);
  }
  if (dibuang.empty()) return;
  std::string nama = dibuang.front();
  // Names at most five flags, so the warning stays short however many were dropped.
  for (size_t i = 1; i < dibuang.size() && i < 5; ++i) nama += ", " + dibuang[i];
  if (dibuang.size() > 5) nama += ", …";
  eng::log::warn("SaveGame", eng::formatv("slot memuat flag lebih dari yang bisa disimpan: %d flag dibuang (%s)",
                                          int64_t(dibuang.size()), nama));
}

}  // namespace padaro
