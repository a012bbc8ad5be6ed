/*
 * Reads a door's settings from its Tiled object, keeps its arrow up to date each frame and decides
 * what using the door leads to. An ordinary door joins the interactable group and waits to be
 * picked, while an automatic one watches the player from _process and calls interact itself.
 * interact tries the village-event rules in a fixed order, each returning early, and only the last
 * path starts a transfer.
 */
#include "world/map_door.hpp"

#include <memory>

#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_data.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/map_build_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/tiled_map.hpp"
#include "story/event_kampung.hpp"
#include "world/door_indicator.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

void MapDoor::apply_settings(MapDoor& d, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  ctx.check_known_properties(o, {"label", "target_map", "target_spawn", "interact_radius", "arrow_offset_x",
                                 "arrow_offset_y", "arrow_angle", "warna_panah", "always_show_arrow", "sfx",
                                 "tanpa_sfx", "otomatis"});
  // The current value goes in as the fallback, so an object without the property keeps the door's
  // own default.
  d.label = ctx.prop_string(o, "label", d.label);
  d.target_map = ctx.prop_file(o, "target_map");
  // A map path names a scene without its file's extension.
  if (d.target_map.ends_with(".tmj")) d.target_map.resize(d.target_map.size() - 4);
  d.target_spawn = ctx.prop_string(o, "target_spawn");
  d.interact_radius = static_cast<float>(ctx.prop_float(o, "interact_radius", d.interact_radius));
  // Tiled has no vector property: the offset is stored as its two coordinates.
  d.arrow_offset = {static_cast<float>(ctx.prop_float(o, "arrow_offset_x", d.arrow_offset.x)),
                    static_cast<float>(ctx.prop_float(o, "arrow_offset_y", d.arrow_offset.y))};
  d.arrow_angle = static_cast<float>(ctx.prop_float(o, "arrow_angle", d.arrow_angle));
  d.warna_panah = ctx.prop_color(o, "warna_panah", d.warna_panah);
  d.always_show_arrow = ctx.prop_bool(o, "always_show_arrow", d.always_show_arrow);
  d.sfx = ctx.prop_file(o, "sfx");
  d.tanpa_sfx = ctx.prop_bool(o, "tanpa_sfx", d.tanpa_sfx);
  d.otomatis = ctx.prop_bool(o, "otomatis", d.otomatis);
}

void MapDoor::_enter_tree() {
  // An automatic door stays out of the group, so the interact action cannot pick it; only _process
  // fires it.
  if (!otomatis) add_to_group(Interactable::GROUP);
  set_process(true);
  // The node can enter the tree more than once; the indicator built the first time is kept.
  if (_indicator) return;
  auto* layer = make_child<eng::CanvasLayer>("IndikatorLayer");
  layer->set_layer(LAYER_INDIKATOR);
  layer->set_follow_viewport(true);
  _indicator = layer->make_child<DoorIndicator>(this);
}

bool MapDoor::can_interact(Player& player) {
  const SceneRouter* router = SceneRouter::instance.get();
  // While the router is busy no door is in reach, which keeps a second transfer from starting
  // during the first. A missing router does not count as busy; interact checks for it again.
  if (target_map.empty() || (router && router->busy)) return false;
  return Character2D::jarak_titik(*this, player) <= interact_radius;
}

void MapDoor::_process(double /*delta*/) {
  DoorIndicator* ind = _indicator.get();
  if (!ind || !tree()) return;
  auto* p = dynamic_cast<Player*>(tree()->get_first_node_in_group(Player::GROUP));
  const bool near = p && can_interact(*p);
  ind->set_position(global_position() + arrow_offset);
  ind->set_visible(is_visible_in_tree() && !sembunyikan_panah);
  ind->set_near(near);
  if (otomatis && p) {
    // Fires only on the frame the player comes into reach: with a radius of 80, distances of 90,
    // 75 and 60 on successive frames trigger once, at 75. _was_near is updated even without
    // control, so someone who came into reach then must leave and return.
    if (near && !_was_near && p->can_control) interact(*p);
    _was_near = near;
  }
}

void MapDoor::bilang(const std::string& teks, const char* pembicara) {
  DialogueBox* box = DialogueBox::instance.get();
  if (!box) return;
  // Built by hand, not parsed: the text holds place names and schedules from the map and from
  // the language file, and "Minggu: tutup." must not become a line spoken by someone called
  // Minggu. Each line of the text is a page.
  DialogueData data;
  DialogueEntry& entry = data.entries.emplace_back();
  // "A\nB" gives the pages "A" and "B"; an empty text still gives one empty page, and a trailing
  // newline adds one.
  for (size_t from = 0;;) {
    const size_t at = teks.find('\n', from);
    entry.lines.push_back(teks.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  eng::spawn(*box, box->start(std::move(data), pembicara));
}

void MapDoor::interact(Player& /*player*/) {
  SceneRouter* router = SceneRouter::instance.get();
  const GameMap* current = router ? router->current_map() : nullptr;
  const EventKampung* acara = EventKampung::berlangsung();
  // Doors on other maps are untouched by a running event.
  if (acara && current && current->event_id == acara->id) {
    if (konfirmasi_keluar && tree()) konfirmasi_keluar(*tree());
    return;
  }
  if (EventKampung::pasca_acara() && current && !current->event_id.empty()) {
    if (pulang && tree()) pulang(*tree());
    return;
  }
  // Tested after the way home, so the need to sleep does not hold the player on the event's map.
  if (EventKampung::wajib_tidur()) {
    bilang(TEKS_WAJIB_TIDUR, DialogueBox::PEMAIN);
    return;
  }
  if (!router) return;
  std::string map = target_map;
  std::string spawn = target_spawn;
  if (current) {
    // A filled answer replaces map and spawn together; an empty one leaves the door's own target.
    eng::Dictionary angkot = EventKampung::tujuan_angkot(target_map, current->scene_path());
    if (!angkot.empty()) {
      map = angkot.get_string("map");
      spawn = angkot.get_string("spawn");
    }
  }
  // Owned by the router: this door goes with its map halfway through the transfer.
  eng::spawn(*router, router->transfer(map, spawn, sfx, tanpa_sfx));
}

}  // namespace padaro
