/*
 * Copies the visible objects' badges on a timer and paints from that copy, so drawing asks the
 * objects nothing.
 */
#include "stall/label_stok.hpp"

namespace padaro {

void LabelStok::set_objek(const std::vector<ShopObject*>& objek) {
  _objek.assign(objek.begin(), objek.end());
  perbarui();
}

void LabelStok::perbarui() {
  _sejak = 0.0;
  _badge.clear();
  for (const auto& ref : _objek) {
    const ShopObject* o = ref.get();
    // The reference gives null for an object that is gone, which is then skipped.
    if (o == nullptr || !o->is_visible_in_tree()) continue;
    auto b = o->badge_info();
    if (!b || b->text.empty()) continue;
    // Goes from the object's coordinates through global ones into this layer's.
    b->pos = to_local(o->to_global(b->pos));
    _badge.push_back(std::move(*b));
  }
}

void LabelStok::_process(double delta) {
  _sejak += delta;
  if (_sejak >= JEDA) perbarui();
}

void LabelStok::_draw(eng::Canvas& canvas) {
  for (const auto& b : _badge) ShopObject::draw_badge_on(canvas, b.pos, b.text, b.bg, b.fs);
}

}  // namespace padaro
