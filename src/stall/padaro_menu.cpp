/*
 * Turns the menu's JSON record into plain rows and answers lookups on them. muat reads a record
 * once per data root and path, passes it through from_json, which builds each row field by field,
 * and keeps the result for later callers. Lookups walk the rows in file order, so of two rows with
 * one id the first counts. harga also consults PadaroState, so a selling price can change while
 * the kept menu stays the same.
 */
#include "stall/padaro_menu.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "core/teks.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "stall/bulat_uang.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

// Kept menus by data root and path: the record is asked for every frame by the stock notice.
std::map<std::pair<std::string, std::string>, std::unique_ptr<PadaroMenu>>& simpanan_menu() {
  // Callers hold references and pointers into these menus, as PadaroShop does; they stay valid
  // while other menus are added, until lupakan clears the map.
  static std::map<std::pair<std::string, std::string>, std::unique_ptr<PadaroMenu>> m;
  return m;
}

std::string teks(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only JSON integers count: 3000.0 is a float and keeps the default.
int64_t bulat(const nlohmann::json& j, const char* key, int64_t def) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  if (it->is_number_integer()) return it->get<int64_t>();
  return def;
}

// An enum by its name, or by its index; anything else keeps the default.
template <class E, size_t N>
E jenis(const nlohmann::json& j, const char* const (&nama)[N], E def) {
  // With the dish names, "GORENG" and 1 both give GORENG, while 7 or an unknown name keeps def.
  auto it = j.find("jenis");
  if (it == j.end()) return def;
  if (it->is_string()) {
    for (size_t i = 0; i < N; ++i) {
      if (it->get<std::string>() == nama[i]) return static_cast<E>(i);
    }
  } else if (it->is_number_integer()) {
    const int64_t i = it->get<int64_t>();
    if (i >= 0 && i < static_cast<int64_t>(N)) return static_cast<E>(i);
  }
  return def;
}

// The order must match the enum's, since a name's position is cast straight to its value.
constexpr const char* JENIS_MENU[] = {"ETALASE", "GORENG", "PELENGKAP"};
constexpr const char* JENIS_SUPPLY[] = {"MINYAK", "GAS"};

MenuItem baca_item(const nlohmann::json& j, std::string_view sumber) {
  MenuItem it;
  it.id = teks(j, "id");
  it.nama = teks(j, "nama");
  it.sebutan = teks(j, "sebutan");
  it.jenis = jenis(j, JENIS_MENU, it.jenis);
  it.harga = bulat(j, "harga", it.harga);
  it.nama_bahan = teks(j, "nama_bahan");
  it.harga_modal = bulat(j, "harga_modal", it.harga_modal);
  it.stok_awal = bulat(j, "stok_awal", it.stok_awal);
  it.tersedia_hari = bulat(j, "tersedia_hari", it.tersedia_hari);
  it.butuh_alat = teks(j, "butuh_alat");
  if (auto p = j.find("peluang_dipesan"); p != j.end() && p->is_number()) {
    const double x = p->get<double>();
    // Snaps to the nearest 0.05 before limiting: 0.33 is 6.6 steps, rounds to 7 and gives 0.35;
    // 1.4 ends at 1.0.
    if (std::isfinite(x)) it.peluang_dipesan = std::clamp(std::round(x / 0.05) * 0.05, 0.0, 1.0);
  }
  // Bills are paid in notes down to 100, so a list price must end on a whole hundred.
  if (it.harga % 100 != 0) {
    // 3250 leaves 50 and becomes 3300. A negative remainder is negative too, so -250 becomes -200,
    // which is also upwards.
    const int64_t naik = it.harga > 0 ? it.harga + (100 - it.harga % 100) : it.harga - it.harga % 100;
    eng::log::warn("PadaroMenu", std::string(sumber) + ": price of " + it.id + " (" + std::to_string(it.harga) +
                                     ") is no multiple of 100; it sells at " + std::to_string(naik));
    it.harga = naik;
  }
  return it;
}

SupplyItem baca_supply(const nlohmann::json& j) {
  SupplyItem s;
  s.id = teks(j, "id");
  s.nama = teks(j, "nama");
  s.jenis = jenis(j, JENIS_SUPPLY, s.jenis);
  s.harga = bulat(j, "harga", s.harga);
  s.isi_kali_masak = bulat(j, "isi_kali_masak", s.isi_kali_masak);
  s.keterangan = teks(j, "keterangan");
  s.butuh_alat = teks(j, "butuh_alat");
  return s;
}

}  // namespace

PadaroMenu PadaroMenu::from_json(const nlohmann::json& j, std::string_view sumber) {
  PadaroMenu m;
  if (!j.is_object()) return m;
  if (auto it = j.find("items"); it != j.end() && it->is_array()) {
    for (const auto& row : *it) {
      if (row.is_object()) m.items.push_back(baca_item(row, sumber));
    }
  }
  if (auto it = j.find("perlengkapan"); it != j.end() && it->is_array()) {
    for (const auto& row : *it) {
      if (row.is_object()) m.perlengkapan.push_back(baca_supply(row));
    }
  }
  return m;
}

const PadaroMenu& PadaroMenu::muat(std::string_view path) {
  auto& kept = simpanan_menu();
  // The data root is part of the key, so switching roots reads that root's own record instead of
  // the kept one.
  auto key = std::make_pair(eng::Engine::data_root(), std::string(path));
  auto it = kept.find(key);
  if (it != kept.end()) return *it->second;
  auto menu = std::make_unique<PadaroMenu>();
  if (auto json = eng::Resources::load_json(path)) {
    if (!json->is_object()) eng::log::warn("PadaroMenu", std::string(path) + " is not a record");
    *menu = from_json(*json, path);
  } else {
    // The empty menu is kept as well, so this warning comes once per key and not at every request.
    eng::log::warn("PadaroMenu", std::string(path) + " not found");
  }
  return *kept.emplace(std::move(key), std::move(menu)).first->second;
}

// Frees the menus themselves, so references taken from muat earlier must not be used afterwards.
void PadaroMenu::lupakan() { simpanan_menu().clear(); }

const MenuItem* PadaroMenu::get_item(std::string_view id) const {
  for (const MenuItem& it : items) {
    if (it.id == id) return &it;
  }
  return nullptr;
}

const SupplyItem* PadaroMenu::get_supply(std::string_view id) const {
  for (const SupplyItem& s : perlengkapan) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

int64_t PadaroMenu::harga(std::string_view id) const {
  const MenuItem* it = get_item(id);
  if (!it) return 0;
  // The player's price is looked up only after the dish is found, so a price left over for a
  // removed dish still gives 0.
  auto p = PadaroState::harga.find(std::string(id));
  if (p != PadaroState::harga.end()) return bulat_uang(p->second, 500);
  return it->harga;
}

std::string PadaroMenu::sebutan(std::string_view id) const {
  const MenuItem* it = get_item(id);
  if (!it || it->sebutan.empty()) return std::string(id);
  return tr(it->sebutan);
}

}  // namespace padaro
