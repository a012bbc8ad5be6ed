/*
 * Keeps a map sprite's picture in step with the calendar's phase. Entering the tree sets the
 * picture of the current phase at once, without a fade, and then subscribes to phase_changed. Each
 * later signal goes through ganti_fase, which lays a copy of the old picture over the new one and
 * fades the copy away. Leaving the tree drops the subscription.
 */
#include "world/phase_sprite.hpp"

#include <algorithm>
#include <memory>

#include "engine/map_build_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tiled_map.hpp"
#include "engine/tween.hpp"

namespace padaro {

void PhaseSprite::apply_settings(PhaseSprite& s, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  ctx.check_known_properties(o, {"texture", "centered", "gambar_pagi", "gambar_siang", "gambar_malam",
                                 "lama_transisi"});
  // A rectangle object's position is its top-left corner, as for a plain sprite.
  s.set_centered(ctx.prop_bool(o, "centered", o.point));
  if (std::string texture = ctx.prop_file(o, "texture"); !texture.empty()) s.set_texture_path(std::move(texture));
  s.gambar_pagi = ctx.prop_file(o, "gambar_pagi");
  s.gambar_siang = ctx.prop_file(o, "gambar_siang");
  s.gambar_malam = ctx.prop_file(o, "gambar_malam");
  // A negative time becomes 0, which ganti_fase treats as a switch without a fade.
  s.lama_transisi = std::max(0.0, ctx.prop_float(o, "lama_transisi", s.lama_transisi));
}

std::string PhaseSprite::gambar_untuk(Phase phase) const {
  if (phase == Phase::MALAM && !gambar_malam.empty()) return gambar_malam;
  if (phase == Phase::PAGI && !gambar_pagi.empty()) return gambar_pagi;
  return gambar_siang;
}

void PhaseSprite::_enter_tree() {
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return;
  if (std::string now = gambar_untuk(cal->phase); !now.empty()) set_texture_path(std::move(now));
  // The id test keeps a held connection from being doubled; _exit_tree clears it so that the next
  // entry connects again.
  if (!_ikatan.id) _ikatan = cal->phase_changed.connect(*this, [this](Phase p) { ganti_fase(p); });
}

void PhaseSprite::_exit_tree() {
  if (GameCalendar* cal = GameCalendar::instance.get()) cal->phase_changed.disconnect(_ikatan);
  _ikatan = {};
}

void PhaseSprite::ganti_fase(Phase phase) {
  std::string next = gambar_untuk(phase);
  // With only gambar_siang set, every phase resolves to the same path, so a phase change ends here
  // and no fade runs.
  if (next.empty() || next == texture_path()) return;
  if (texture_path().empty()) {
    set_texture_path(std::move(next));
    return;
  }
  // The copy must read texture_path() before the new path is set below.
  auto copy = std::make_unique<eng::Sprite2D>(SILANG);
  copy->set_texture_path(texture_path());
  copy->set_centered(is_centered());
  copy->set_offset(offset());
  copy->set_flip_h(is_flipped_h());
  copy->set_flip_v(is_flipped_v());
  eng::Sprite2D* old = add_child(std::move(copy));
  set_texture_path(std::move(next));
  if (!tree() || lama_transisi <= 0.0) {
    old->queue_free();
    return;
  }
  eng::Tween* t = tree()->create_tween(old);
  t->tween_property(static_cast<eng::CanvasItem*>(old), &eng::CanvasItem::modulate, &eng::CanvasItem::set_modulate,
                    eng::Color(1, 1, 1, 0), lama_transisi);
  // The copy may be gone by the time the callback runs, so it is held weakly.
  eng::WeakRef<eng::Sprite2D> ref(old);
  t->tween_callback([ref] {
    if (eng::Sprite2D* s = ref.get()) s->queue_free();
  });
}

}  // namespace padaro
