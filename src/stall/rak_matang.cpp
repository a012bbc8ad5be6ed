/*
 * Keeps a rack's piece count and the sprites that show it in step. tambah and ambil change jumlah
 * and then run refresh, which clamps the numbers, adds the sprites still lacking up to maks and
 * hides those past the count. Sprites are kept and reused between refreshes, so _potongan can be
 * indexed by piece number. A tap is handed on to the shop.
 */
#include "stall/rak_matang.hpp"

#include <algorithm>

#include "core/teks.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite2d.hpp"
#include "engine/text_format.hpp"
#include "engine/tween.hpp"

namespace padaro {

bool RakMatang::tambah() {
  if (is_full()) return false;
  ++jumlah;
  refresh();
  // refresh has just set the normal scale, so the pop must start after it: 0.45 is raised to 0.63
  // and tweened back in 0.18 s. Outside the tree the piece is only counted.
  if (tree() != nullptr && jumlah <= static_cast<int>(_potongan.size())) {
    eng::Sprite2D* baru = _potongan[static_cast<size_t>(jumlah - 1)];
    const eng::Vector2 s{skala_potongan, skala_potongan};
    baru->set_scale(s * 1.4f);
    tree()->create_tween(baru)->tween_property(static_cast<eng::Node2D*>(baru), &eng::Node2D::scale, &eng::Node2D::set_scale,
                                               s, 0.18);
  }
  return true;
}

bool RakMatang::ambil() {
  if (jumlah <= 0) return false;
  --jumlah;
  refresh();
  return true;
}

void RakMatang::refresh() {
  // maks is clamped first because it is the upper bound for jumlah. Both happen before the tree
  // check, so the numbers hold outside the tree too.
  maks = std::clamp(maks, 1, 8);
  jumlah = std::clamp(jumlah, 0, maks);
  if (!is_inside_tree()) return;
  eng::Sprite2D* alas = gambar_anak("Alas");
  alas->set_scale({0.9f, 0.9f});
  pasang(*alas, "lauk_kosong");
  while (static_cast<int>(_potongan.size()) < maks) {
    const size_t i = _potongan.size();
    auto* p = make_child<eng::Sprite2D>("Potongan" + std::to_string(i));
    // A piece without a set position is placed by its index, so the sixth (i = 5) lands at x = 50.
    p->set_position(i < posisi_potongan.size() ? posisi_potongan[i]
                                                : eng::Vector2{10.0f * static_cast<float>(i), 0.0f});
    _potongan.push_back(p);
  }
  for (size_t i = 0; i < _potongan.size(); ++i) {
    eng::Sprite2D* p = _potongan[i];
    p->set_scale({skala_potongan, skala_potongan});
    pasang(*p, "plating_" + item_id);
    if (static_cast<int>(i) >= jumlah) p->hide();
  }
}

void RakMatang::on_tap() {
  if (PadaroShop* s = shop.get()) s->tap_rak(*this);
}

std::optional<ShopObject::Badge> RakMatang::badge_info() const {
  if (shop.get() == nullptr) return std::nullopt;
  // The rack's own short word for its dish ("Ayam" of "Ayam Goreng"), translated in its own
  // context: the translated name's first word can be the cooking ("Fried Chicken").
  const std::string nama = nama_asli(item_id);
  const std::string kata = tr(nama.substr(0, nama.find(' ')), KONTEKS_RAK);
  Badge b;
  b.pos = {0.0f, 46.0f};
  b.text = trf("%s matang %d/%d", kata, jumlah, maks);
  return b;
}

}  // namespace padaro
