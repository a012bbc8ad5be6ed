/*
 * Keeps the dishes on the serving tray as a list of ids and mirrors that list in picture children.
 * _enter_tree records where each picture under Isi was placed, refresh shows those whose name is
 * in _isi, and _tata moves the visible ones along the line between a centre and their recorded
 * place. Each change updates _isi or _mode and calls refresh before it emits berubah, so listeners
 * see the new state.
 */
#include "stall/tatakan.hpp"

#include <algorithm>
#include <array>

#include "core/sfx.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"

namespace padaro {

namespace {
eng::Node2D* anak(const eng::Node& n, std::string_view name) {
  return dynamic_cast<eng::Node2D*>(n.find_child(name));
}
}  // namespace

void Tatakan::_enter_tree() {
  _posisi_dasar.clear();
  if (eng::Node* grup = find_child("Isi")) {
    for (const auto& c : grup->children()) {
      // A picture added under Isi after this gets no entry, and _tata leaves it where it is.
      if (auto* n = dynamic_cast<eng::Node2D*>(c.get())) _posisi_dasar[n->name()] = n->position();
    }
  }
  refresh();
}

bool Tatakan::has(const std::string& id) const {
  return std::find(_isi.begin(), _isi.end(), id) != _isi.end();
}

void Tatakan::set_mode(Mode m) {
  _mode = m;
  refresh();
  berubah.emit();
  _denyut(m == Mode::PIRING ? "Piring" : "Bungkus");
}

void Tatakan::tambah(const std::string& id) {
  if (id == "nasi") {
    Sfx::play(this, "nasi_taruh", -3.0, eng::randf_range(0.96, 1.05));
  } else {
    static constexpr std::array<const char*, 3> BUNYI{"lauk_taruh_a", "lauk_taruh_b", "lauk_taruh_c"};
    Sfx::play(this, BUNYI[static_cast<size_t>(eng::randi_range(0, 2))], -3.0,
              eng::randf_range(0.94, 1.08));
  }
  // An id may be listed twice: it counts twice for the spread but has one picture, which stays
  // until the last copy is removed.
  _isi.push_back(id);
  refresh();
  berubah.emit();
  // Must follow refresh, since _tata skips hidden pictures. The new dish is put in place at once
  // while the others glide.
  _tata(id);
  eng::Node* grup = find_child("Isi");
  eng::Node2D* gambar = grup != nullptr ? anak(*grup, id) : nullptr;
  if (gambar == nullptr || tree() == nullptr) return;
  const eng::Vector2 skala = gambar->scale();
  gambar->set_scale(skala * 1.5f);
  eng::Color m = gambar->modulate();
  const float alpha = m.a;
  m.a = 0.0f;
  gambar->set_modulate(m);
  // The picture now starts transparent, and m, with its old alpha back, serves as the target of
  // the fade below.
  m.a = alpha;
  eng::Tween* tw = tree()->create_tween(gambar);
  tw->set_parallel();
  tw->tween_property(gambar, &eng::Node2D::scale, &eng::Node2D::set_scale, skala, 0.18)
      .set_trans(eng::Trans::BACK)
      .set_ease(eng::Ease::OUT);
  tw->tween_property(static_cast<eng::CanvasItem*>(gambar), &eng::CanvasItem::modulate, &eng::CanvasItem::set_modulate, m, 0.1);
}

std::string Tatakan::hapus_terakhir() {
  if (_isi.empty()) return "";
  std::string id = std::move(_isi.back());
  _isi.pop_back();
  refresh();
  _tata();
  berubah.emit();
  return id;
}

void Tatakan::kosongkan() {
  _isi.clear();
  _mode = Mode::KOSONG;
  refresh();
  berubah.emit();
}

void Tatakan::refresh() {
  if (eng::Node2D* p = anak(*this, "Piring")) p->set_visible(_mode == Mode::PIRING);
  if (eng::Node2D* b = anak(*this, "Bungkus")) b->set_visible(_mode == Mode::BUNGKUS);
  if (eng::Node* grup = find_child("Isi")) {
    for (const auto& c : grup->children()) {
      if (auto* n = dynamic_cast<eng::Node2D*>(c.get())) n->set_visible(has(n->name()));
    }
  }
}

float Tatakan::sebaran(size_t n) const {
  // The count goes through int so that 0 dishes gives -1, clamped to 0, where size_t would wrap
  // around. With rapat_minimal 0.6 and jumlah_penuh 7, one dish gives 0.6, four give t = 3/6 and a
  // spread of 0.8, and seven or more give 1.
  const float t = std::clamp(static_cast<float>(static_cast<int>(n) - 1) /
                                 static_cast<float>(std::max(jumlah_penuh - 1, 1)),
                             0.0f, 1.0f);
  return rapat_minimal + (1.0f - rapat_minimal) * t;
}

void Tatakan::_tata(const std::string& baru) {
  eng::Node* grup = find_child("Isi");
  if (grup == nullptr) return;
  const float f = sebaran(_isi.size());
  eng::Vector2 pusat{0.0f, -10.0f};
  if (has("nasi")) {
    auto it = _posisi_dasar.find("nasi");
    pusat = it != _posisi_dasar.end() ? it->second : eng::Vector2{0.0f, -15.0f};
  }
  for (const auto& c : grup->children()) {
    auto* n = dynamic_cast<eng::Node2D*>(c.get());
    if (n == nullptr || !n->is_visible()) continue;
    auto it = _posisi_dasar.find(n->name());
    if (it == _posisi_dasar.end()) continue;
    // Measured from the recorded place and not the current one, so repeated calls do not add up.
    // With pusat (0, -15), a recorded place of (40, 5) and f = 0.5 the target is (20, -5).
    const eng::Vector2 tujuan = pusat + (it->second - pusat) * f;
    if (n->name() == baru || tree() == nullptr) {
      n->set_position(tujuan);
    } else {
      tree()->create_tween(n)->tween_property(n, &eng::Node2D::position, &eng::Node2D::set_position,
                                              tujuan, 0.15);
    }
  }
}

void Tatakan::_denyut(const char* nama) {
  eng::Node2D* n = anak(*this, nama);
  if (n == nullptr || tree() == nullptr) return;
  n->set_scale({0.85f, 0.85f});
  tree()->create_tween(n)
      ->tween_property(n, &eng::Node2D::scale, &eng::Node2D::set_scale, eng::Vector2{1.0f, 1.0f}, 0.15)
      .set_trans(eng::Trans::BACK)
      .set_ease(eng::Ease::OUT);
}

void Tatakan::on_tap() {
  if (PadaroShop* s = shop.get()) s->tap_tatakan();
}

}  // namespace padaro
