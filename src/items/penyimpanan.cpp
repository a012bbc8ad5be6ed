/*
 * Keeps the box as a list of id and count pairs, in order of entry, and moves items between it and
 * Inventory. Each id is listed once with a count of at least 1: simpan adds to an existing entry,
 * ambil erases one that reaches zero, and from_dict skips counts that are not positive.
 */
#include "items/penyimpanan.hpp"

#include <algorithm>

#include "activities/fish_db.hpp"
#include "core/baca_simpanan.hpp"
#include "core/inventory.hpp"

namespace padaro {

namespace {

auto cari(std::vector<std::pair<std::string, int64_t>>& v, std::string_view id) {
  return std::find_if(v.begin(), v.end(), [id](const auto& e) { return e.first == id; });
}

}  // namespace

bool Penyimpanan::bisa_disimpan(std::string_view id) { return !id.empty() && !FishDB::is_gear(id); }

int64_t Penyimpanan::count(std::string_view id) {
  auto it = cari(_items, id);
  return it == _items.end() ? 0 : it->second;
}

std::vector<std::string> Penyimpanan::ids() {
  std::vector<std::string> out;
  out.reserve(_items.size());
  for (const auto& [id, n] : _items) out.push_back(id);
  return out;
}

int64_t Penyimpanan::total() {
  int64_t t = 0;
  for (const auto& [id, n] : _items) t = simpanan::tambah_jenuh(t, n);
  return t;
}

bool Penyimpanan::simpan(std::string_view id, int64_t n) {
  // Inventory::remove comes last because it changes the bag; the earlier checks must pass before
  // anything is taken out.
  if (n < 1 || !bisa_disimpan(id) || !Inventory::remove(id, n)) return false;
  auto it = cari(_items, id);
  if (it == _items.end()) _items.emplace_back(std::string(id), n);
  else it->second = simpanan::tambah_jenuh(it->second, n);
  return true;
}

bool Penyimpanan::ambil(std::string_view id, int64_t n) {
  if (n < 1) return false;
  auto it = cari(_items, id);
  if (it == _items.end() || it->second < n) return false;
  // Taking 3 of 3 erases the entry rather than leaving a zero, which ids would still list.
  if (it->second == n) _items.erase(it);
  else it->second -= n;
  Inventory::add(id, n);
  return true;
}

eng::Dictionary Penyimpanan::to_dict() {
  eng::Dictionary d;
  for (const auto& [id, n] : _items) d.set(id, n);
  return d;
}

void Penyimpanan::from_dict(const eng::Dictionary& d) {
  reset();
  for (const auto& [k, v] : d) {
    std::optional<int64_t> n = simpanan::angka(v, simpanan::Jenis::JUMLAH);
    if (!k.is_string() || k.string_ptr()->empty() || !n || *n <= 0) continue;
    // Checked after the filter, so skipped entries don't use up room, and a save with exactly
    // JENIS_MAKS good entries loads whole without a report.
    if (_items.size() == simpanan::JENIS_MAKS) {
      simpanan::lapor_dibuang("jenis barang di penyimpanan", d.size(), _items.size());
      break;
    }
    _items.emplace_back(*k.string_ptr(), *n);
  }
}

}  // namespace padaro
