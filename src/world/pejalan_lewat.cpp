#include "world/pejalan_lewat.hpp"

#include <algorithm>
#include <string>

#include "engine/animated_sprite2d.hpp"
#include "engine/engine.hpp"
#include "engine/platform.hpp"
#include "engine/sprite_frames.hpp"
#include "world/character2d.hpp"
#include "world/game_map.hpp"

namespace padaro {

PejalanLewat::PejalanLewat(std::shared_ptr<const eng::SpriteFrames> sheet, GameMap* map,
                           std::vector<eng::Vector2> jalur, float kecepatan, float opacity)
    : eng::Node2D("PejalanLewat"),
      _map(map),
      _jalur(std::move(jalur)),
      _kecepatan(kecepatan),
      _opacity(opacity) {
  set_z_index(1);
  auto s = std::make_unique<eng::AnimatedSprite2D>("Sprite");
  s->set_sprite_frames(std::move(sheet));
  s->set_scale({SKALA, SKALA});
  // The sheets' frames are 192 px tall with the soles at the bottom: centred 96 px up, the
  // figure stands on the walker's point.
  s->set_offset({0.0f, -96.0f});
  _sprite = add_child(std::move(s));
  set_modulate(eng::Color(1, 1, 1, 0));
}

void PejalanLewat::_ready() {
  if (!_jalur.empty()) set_global_position(_jalur.front());
  _usec_lalu = eng::Platform::ticks_usec();
  set_process(true);
}

void PejalanLewat::_process(double /*delta*/) {
  // The real clock: the game's speed-up leaves the walkers' pace alone.
  const uint64_t kini = eng::Platform::ticks_usec();
  const double dt = std::min(DT_MAKS, double(kini - std::min(kini, _usec_lalu)) / 1e6);
  _usec_lalu = kini;
  const GameMap* map = _map.get();
  if (!map || _berikut >= _jalur.size()) {
    queue_free();
    return;
  }
  if (_pudar) {
    _pudar_waktu += dt;
    _alpha = std::max(0.0f, _opacity * float(1.0 - _pudar_waktu / KELUAR));
  } else {
    _alpha = std::min(_opacity, _alpha + float(_opacity * dt / MASUK));
  }
  set_modulate(eng::Color(1, 1, 1, _alpha));

  const eng::Vector2 tujuan = _jalur[_berikut];
  eng::Vector2 pos = global_position();
  const eng::Vector2 sisa = tujuan - pos;
  const float jarak = sisa.length();
  if (jarak <= SAMPAI) {
    if (++_berikut >= _jalur.size()) queue_free();
    return;
  }
  const bool terakhir = _berikut + 1 == _jalur.size();
  if (terakhir && jarak < MULAI_PUDAR) _pudar = true;
  const int arah = Character2D::dir_from_vector(sisa);
  const std::string anim = std::string("walk_") + Character2D::DIR_ANIM[size_t(arah)];
  if (_sprite->animation() != anim || !_sprite->is_playing()) _sprite->play(anim);
  // The steps keep to the real-time pace too.
  _sprite->set_speed_scale(1.0 / std::max(0.01, eng::Engine::time_scale));
  // The layer sits at the map's origin, so the walker's own position is map-local.
  const float skala = map->skala_di(position().y);
  set_scale(eng::Vector2{skala, skala} / std::max(0.0001f, map->map_scale));
  const float langkah = _kecepatan * skala * float(dt);
  pos = jarak <= langkah ? tujuan : pos + sisa / jarak * langkah;
  set_global_position(pos);
}

}  // namespace padaro
