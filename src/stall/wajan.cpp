#include "stall/wajan.hpp"

#include <algorithm>
#include <random>

#include "core/sfx.hpp"
#include "engine/sprite2d.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

double nada(double lo, double hi) {
  static std::minstd_rand acak(20261231);
  return std::uniform_real_distribution<double>(lo, hi)(acak);
}

}  // namespace

void Wajan::set_state(State s, std::string id) {
  _state = s;
  item_id = std::move(id);
  refresh();
}

void Wajan::refresh() {
  kapasitas_minyak = std::max(kapasitas_minyak, PadaroState::minyak);
  if (!is_inside_tree()) return;
  const bool ada = _state != State::KOSONG && _state != State::MINYAK && !item_id.empty();
  const std::string nama = ada ? "wajan_" + item_id : _state == State::KOSONG ? "wajan_kosong" : "wajan_minyak";
  eng::Sprite2D* g = gambar_anak("Gambar");
  pasang(*g, tex(nama) ? nama : "wajan_minyak");
  g->set_modulate(_state == State::GOSONG ? eng::Color(0.45f, 0.3f, 0.2f) : eng::Color(1, 1, 1));
}

void Wajan::reset() {
  _state = awal_ada_minyak && PadaroState::minyak > 0 ? State::MINYAK : State::KOSONG;
  item_id.clear();
  progress = 0.0;
  burn = 0.0;
  refresh();
}

void Wajan::mulai_goreng(const std::string& id) {
  item_id = id;
  _state = State::GORENG;
  progress = 0.0;
  burn = 0.0;
  _desis = 0.6;
  Sfx::play(this, "goreng_masuk", -2.0, nada(0.95, 1.06));
  PadaroState::pakai_goreng();
  _bar = lama_bar_minyak;
  _min_satu = lama_bar_minyak;
  refresh();
}

void Wajan::angkat() {
  item_id.clear();
  progress = 0.0;
  burn = 0.0;
  _state = PadaroState::minyak > 0 ? State::MINYAK : State::KOSONG;
  refresh();
}

void Wajan::tuang_minyak() {
  Sfx::play(this, "minyak_tuang", -5.0);
  _state = State::MINYAK;
  _bar = lama_bar_minyak;
  refresh();
}

void Wajan::on_tap() {
  if (PadaroShop* s = shop.get()) s->tap_wajan(*this);
}

void Wajan::_process(double delta) {
  _bar = std::max(0.0, _bar - delta);
  _min_satu = std::max(0.0, _min_satu - delta);
  double desis_db = 0.0;
  bool desis = false;
  if (_state == State::GORENG) {
    progress = std::min(1.0, progress + delta / std::max(waktu_goreng, 0.1));
    desis = true;
    desis_db = -13.0;
    if (progress >= 1.0) {
      _state = State::MATANG;
      Sfx::play(this, "goreng_matang", -5.0);
      refresh();
    }
  } else if (_state == State::MATANG) {
    desis = true;
    desis_db = -17.0;
    if (waktu_gosong > 0.0) {
      burn = std::min(1.0, burn + delta / waktu_gosong);
      if (burn >= 1.0) {
        _state = State::GOSONG;
        refresh();
      }
    }
  }
  if (desis) {
    _desis -= delta;
    if (_desis <= 0.0) {
      _desis = JEDA_DESIS;
      Sfx::play(this, "goreng_desis", desis_db, nada(0.97, 1.04));
    }
  }
}

}  // namespace padaro
