/*
 * Tracks open screens as id and name pairs, each owned by one Tiket. buka adds the pair, and lepas
 * removes it by id, so two screens may share a name.
 */
#include "core/layar_penuh.hpp"

#include <algorithm>

namespace padaro {

LayarPenuh::Tiket& LayarPenuh::Tiket::operator=(Tiket&& o) noexcept {
  if (this != &o) {
    // Gives up its own screen first; overwriting _id would leave that entry listed.
    lepas();
    _id = o._id;
    o._id = 0;
  }
  return *this;
}

void LayarPenuh::Tiket::lepas() {
  if (_id == 0) return;
  LayarPenuh::_tutup(_id);
  _id = 0;
}

LayarPenuh::Tiket LayarPenuh::buka(std::string_view nama) {
  const uint64_t id = _berikut++;
  _terbuka.push_back({id, std::string(nama)});
  return Tiket(id);
}

bool LayarPenuh::terbuka(std::string_view nama) {
  return std::any_of(_terbuka.begin(), _terbuka.end(), [&](const Layar& l) { return l.nama == nama; });
}

std::vector<std::string> LayarPenuh::daftar() {
  std::vector<std::string> out;
  out.reserve(_terbuka.size());
  for (const Layar& l : _terbuka) out.push_back(l.nama);
  return out;
}

void LayarPenuh::_tutup(uint64_t id) {
  // After a reset the id is not found and nothing is erased.
  std::erase_if(_terbuka, [id](const Layar& l) { return l.id == id; });
}

}  // namespace padaro
