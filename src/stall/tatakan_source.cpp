/*
 * Keeps the picture's file name, shows it once the stack is in the tree, and hands a tap to the
 * shop after a bump.
 */
#include "stall/tatakan_source.hpp"

#include "engine/sprite2d.hpp"

namespace padaro {

void TatakanSource::set_gambar(std::string file_name) {
  _gambar = std::move(file_name);
  if (is_inside_tree()) pasang(*gambar_anak("Gambar"), _gambar);
}

void TatakanSource::_enter_tree() { pasang(*gambar_anak("Gambar"), _gambar); }

void TatakanSource::on_tap() {
  PadaroShop* s = shop.get();
  if (s == nullptr) return;
  bump(dynamic_cast<eng::Node2D*>(find_child("Gambar")));
  s->tap_tatakan_source(*this);
}

}  // namespace padaro
