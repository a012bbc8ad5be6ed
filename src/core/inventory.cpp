/*
 * Keeps the bag as a flat vector of pairs, which preserves the order of first adding at the cost
 * of a linear search. add, remove and count find their entry through _cari. Entries are stored
 * with counts of 1 or more, both when items change and when a save is loaded.
 */
#include "core/inventory.hpp"

#include <algorithm>

#include "core/baca_simpanan.hpp"

namespace padaro {

std::vector<std::pair<std::string, int64_t>>::iterator Inventory::_cari(std::string_view id) {
  return std::find_if(_items.begin(), _items.end(), [id](const auto& e) { return e.first == id; });
}

void Inventory::add(std::string_view id, int64_t n) {
  if (id.empty() || n < 1) return;
  auto it = _cari(id);
  if (it == _items.end()) {
    _items.emplace_back(std::string(id), n);
  } else {
    it->second = simpanan::tambah_jenuh(it->second, n);
  }
}

bool Inventory::remove(std::string_view id, int64_t n) {
  if (n < 1) return false;
  auto it = _cari(id);
  if (it == _items.end() || it->second < n) return false;
  // Holding 3 and removing 3 erases the entry, so ids never lists it at 0.
  if (it->second == n) {
    _items.erase(it);
  } else {
    it->second -= n;
  }
  return true;
}

int64_t Inventory::count(std::string_view id) {
  auto it = _cari(id);
  return it == _items.end() ? 0 : it->second;
}

std::vector<std::string> Inventory::ids() {
  std::vector<std::string> out;
  out.reserve(_items.size());
  for (const auto& [id, n] : _items) out.push_back(id);
  return out;
}

void Inventory::reset() {
  _items.clear();
  pancing_aktif = PANCING_AWAL;
  umpan_aktif = UMPAN_AWAL;
}

eng::Dictionary Inventory::items_ke_dict() {
  eng::Dictionary d;
  for (const auto& [id, n] : _items) d.set(id, n);
  return d;
}

void Inventory::items_dari_dict(const eng::Variant& saved) {
  // Cleared before the type check, so a value without a dictionary leaves an empty bag.
  _items.clear();
  const eng::Dictionary* d = saved.dictionary_ptr();
  if (!d) return;
  // A dictionary has unique keys, so entries go in without a lookup each.
  for (const auto& [k, v] : *d) {
    std::optional<int64_t> n = simpanan::angka(v, simpanan::Jenis::JUMLAH);
    if (k.is_string() && !k.string_ptr()->empty() && n && *n > 0) {
      // Tested only when another valid entry turns up: exactly JENIS_MAKS kinds load without a
      // report.
      if (_items.size() == simpanan::JENIS_MAKS) {
        simpanan::lapor_dibuang("jenis barang di tas", d->size(), _items.size());
        break;
      }
      _items.emplace_back(*k.string_ptr(), *n);
    }
  }
}

}  // namespace padaro
