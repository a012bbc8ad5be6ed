/*
 * Keeps the names players give to save slots, opening the config file afresh on each call, so
 * nothing is cached between calls.
 */
#include "save/slot_nama.hpp"

#include "core/player_profile.hpp"
#include "engine/config_file.hpp"
#include "engine/utf8_text.hpp"
#include "save/save_game.hpp"

namespace padaro {

std::string SlotNama::_kunci(int n) { return "slot_" + std::to_string(n); }

std::string SlotNama::ambil(int n) {
  if (n < 1 || n > SaveGame::SLOT_JUMLAH) return {};
  eng::ConfigFile cfg;
  if (!cfg.load(BERKAS)) return {};
  eng::Variant v = cfg.get_value(SEKSI, _kunci(n));
  // A value that is not a string gives a null pointer here and reads as no name.
  const std::string* s = v.string_ptr();
  return s ? PlayerProfile::rapikan_nama(*s, MAKS) : std::string();
}

bool SlotNama::atur(int n, std::string_view nama) {
  if (n < 1 || n > SaveGame::SLOT_JUMLAH) return false;
  // Cleaned before the empty test, so a name that cleaning reduces to nothing also removes the
  // key.
  const std::string bersih = PlayerProfile::rapikan_nama(nama, MAKS);
  eng::ConfigFile cfg;
  cfg.load(BERKAS);  // a missing or unreadable file counts as empty
  if (bersih.empty()) {
    cfg.erase_section_key(SEKSI, _kunci(n));
  } else if (!cfg.set_value(SEKSI, _kunci(n), bersih)) {
    return false;
  }
  return cfg.save(BERKAS);
}

}  // namespace padaro
