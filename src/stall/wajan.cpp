#include "stall/wajan.hpp"

#include "engine/sprite2d.hpp"

namespace padaro {

void Wajan::set_state(State s, std::string id) {
  _state = s;
  item_id = std::move(id);
  refresh();
}

void Wajan::refresh() {
  if (!is_inside_tree()) return;
  const bool ada = _state != State::KOSONG && _state != State::MINYAK && !item_id.empty();
  const std::string nama = ada ? "wajan_" + item_id : _state == State::KOSONG ? "wajan_kosong" : "wajan_minyak";
  pasang(*gambar_anak("Gambar"), tex(nama) ? nama : "wajan_minyak");
}

}  // namespace padaro
