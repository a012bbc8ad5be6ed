/*
 * Answers whether a dish may be sold and sells its recipe, with the fixed list DAFTAR as the
 * source of prices and texts. The learned state lives only in the game flags, so terbuka, saring
 * and beli agree without a state of their own.
 */
#include "stall/resep_lauk.hpp"

#include "core/game_flags.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

const ResepLauk::Resep* ResepLauk::_cari(std::string_view id) {
  for (const Resep& r : DAFTAR) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

bool ResepLauk::terkunci_jenis(std::string_view id) { return _cari(id) != nullptr; }

bool ResepLauk::terbuka(std::string_view id) {
  // A dish outside the list is open without any flag being looked up.
  return !terkunci_jenis(id) || GameFlags::has(PREFIKS + std::string(id));
}

int64_t ResepLauk::harga(std::string_view id) {
  const Resep* r = _cari(id);
  return r ? r->harga : 0;
}

std::string ResepLauk::cerita(std::string_view id) {
  const Resep* r = _cari(id);
  return r ? std::string(r->cerita) : std::string();
}

std::string ResepLauk::nama(std::string_view id) {
  const MenuItem* item = PadaroMenu::muat().get_item(id);
  return item && !item->nama.empty() ? item->nama : std::string(id);
}

std::string ResepLauk::beli(std::string_view id) {
  const Resep* r = _cari(id);
  if (!r) return "bukan";
  if (terbuka(id)) return "sudah";
  // Payment comes before the flag and the report entry, so a refused transfer leaves both
  // untouched. The checks above keep a learned recipe from being paid for twice.
  if (!PadaroState::bank_keluar(r->harga, "Resep %s", {nama(id)})) return "saldo";
  GameFlags::set_flag(PREFIKS + std::string(id), true);
  DailyReport::catat_keluar("padaro", r->harga);
  return {};
}

std::vector<std::string> ResepLauk::saring(const std::vector<std::string>& ids) {
  std::vector<std::string> hasil;
  for (const std::string& id : ids) {
    if (terbuka(id)) hasil.push_back(id);
  }
  return hasil;
}

void ResepLauk::buka_semua() {
  for (const Resep& r : DAFTAR) GameFlags::set_flag(PREFIKS + std::string(r.id), true);
}

}  // namespace padaro
