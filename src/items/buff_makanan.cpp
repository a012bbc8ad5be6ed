/*
 * Carries a boost from the bag to its activity: konsumsi() files the item's id under its target in
 * aktif, and ambil() hands that id over and erases it.
 */
#include "items/buff_makanan.hpp"

#include "core/baca_simpanan.hpp"
#include "core/inventory.hpp"

namespace padaro {

const MenuKafe* BuffMakanan::data(std::string_view id) {
  for (const MenuKafe& m : ITEM) {
    if (m.id == id) return &m;
  }
  return nullptr;
}

std::string BuffMakanan::nama(std::string_view id) {
  const MenuKafe* m = data(id);
  return std::string(m ? m->nama : id);
}

std::string BuffMakanan::nama_target(std::string_view target) {
  for (const auto& [t, nama] : NAMA_TARGET) {
    if (t == target) return std::string(nama);
  }
  return std::string(target);
}

bool BuffMakanan::konsumsi(std::string_view id) {
  const MenuKafe* m = data(id);
  // The id is tested first, so remove() never runs for something that is no café item.
  if (!m || !Inventory::remove(id, 1)) return false;
  // Es Teh Manis and Jus Jeruk both target "mancing": eating one after the other leaves only the
  // second.
  aktif[std::string(m->target)] = std::string(m->id);
  return true;
}

std::string BuffMakanan::ambil(std::string_view target) {
  auto it = aktif.find(std::string(target));
  if (it == aktif.end()) return {};
  std::string id = std::move(it->second);
  aktif.erase(it);
  return id;
}

std::string BuffMakanan::intip(std::string_view target) {
  auto it = aktif.find(std::string(target));
  return it == aktif.end() ? std::string() : it->second;
}

eng::Dictionary BuffMakanan::to_dict() {
  return eng::Dictionary{{"aktif", simpanan::dict_teks(aktif)}};
}

void BuffMakanan::from_dict(const eng::Dictionary& d) {
  // Cleared first, so boosts from before the load do not mix with the saved ones.
  reset();
  for (auto& [target, id] : simpanan::peta_teks(d.get("aktif"), "buff makanan")) {
    if (adalah(id)) aktif.emplace(target, id);
  }
}

}  // namespace padaro
