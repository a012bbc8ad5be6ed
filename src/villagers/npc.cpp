/*
 * Runs a map villager: settings, coming and going, walking, chatter and talk. apply_settings fills
 * the fields; entering the tree records the home position, connects the calendar signals and
 * decides presence, and later phase or day changes decide again through perbarui_kehadiran. Each
 * physics tick goes to tick_perilaku, which deals with the pause after a talk first, then chatter,
 * then the idle, walk or talk state. mulai_bicara and selesai_bicara bracket a talk, and presence
 * changes wait for its end. While dikendalikan is set a cutscene owns the villager, and ticks and
 * presence updates do nothing.
 */
#include "villagers/npc.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "activities/fishing_panel.hpp"
#include "activities/soccer_minigame.hpp"
#include "core/player_profile.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/map_build_context.hpp"
#include "engine/platform.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite_frames.hpp"
#include "engine/text_format.hpp"
#include "engine/tiled_map.hpp"
#include "engine/tween.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_shop.hpp"
#include "story/event_kampung.hpp"
#include "story/scene_director.hpp"
#include "villagers/kantong_baris.hpp"
#include "villagers/npc_celotuk.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/palu_bangun.hpp"
#include "villagers/relationship.hpp"
#include "villagers/speech_bubble.hpp"
#include "weather/cuaca.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

// A list setting written one entry per line.
std::vector<std::string> baris_baris(const std::string& teks) {
  std::vector<std::string> out;
  std::istringstream in(teks);
  for (std::string line; std::getline(in, line);) {
    // Text with CRLF line ends leaves a '\r' on each line. It goes first, so that a blank line
    // counts as empty and is dropped below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(std::move(line));
  }
  return out;
}

NPCWaypoint::Face baca_face(eng::MapBuildContext& ctx, const eng::TiledObject& o, std::string_view name,
                            NPCWaypoint::Face def) {
  const auto& n = NPCWaypoint::FACE_NAMES;
  // The chosen index is cast straight to Face, so FACE_NAMES must keep the order of the enum.
  return static_cast<NPCWaypoint::Face>(ctx.prop_enum(o, name, {n[0], n[1], n[2], n[3], n[4]}, static_cast<int>(def)));
}

}  // namespace

void npc_waypoint_settings(NPCWaypoint& wp, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  ctx.check_known_properties(o, {"wait_time", "face"});
  // Not held at zero like the villager's own times: a negative wait means the point sets none, and
  // _tiba keeps its random pause.
  wp.wait_time = ctx.prop_float(o, "wait_time", wp.wait_time);
  wp.face = baca_face(ctx, o, "face", wp.face);
}

NPC::NPC(std::string name) : Character2D(std::move(name)) {}

NPC::~NPC() = default;

void NPC::apply_settings(NPC& n, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  ctx.check_known_properties(
      o, {"display_name", "npc_id", "frames", "frames_alternatif", "flag_alternatif", "interact_label", "behavior",
          "walk_speed", "start_delay", "idle_time_min", "idle_time_max", "wander_radius", "arah_berhenti",
          "arah_awal", "rute_path", "hanya_saat_bangun", "hadir_saat", "lokasi_detail", "mulai_hari", "libur_hari",
          "lama_fade", "dialogue_file", "dialogue_kenalan_file", "interact_radius", "resume_delay", "celetukan",
          "jeda_celetuk_min", "jeda_celetuk_max", "tinggi_balon", "pakai_celetukan_data", "jeda_gumam_min",
          "jeda_gumam_max", "sapa_jarak", "jeda_sapa", "peluang_sapa", "jualan", "judul_jualan",
          "ucapan_setelah_belanja"});
  n.display_name = ctx.prop_string(o, "display_name", n.display_name);
  n.npc_id = ctx.prop_string(o, "npc_id");
  n.frames = ctx.prop_file(o, "frames");
  n.frames_alternatif = ctx.prop_file(o, "frames_alternatif");
  n.flag_alternatif = ctx.prop_string(o, "flag_alternatif");
  n.interact_label = ctx.prop_string(o, "interact_label");
  const auto& b = BEHAVIOR_NAMES;
  n.behavior = static_cast<Behavior>(ctx.prop_enum(o, "behavior", {b[0], b[1], b[2], b[3]}, static_cast<int>(n.behavior)));
  // Negative speeds, pauses and radii make no sense on a map: they keep to zero.
  auto nonneg = [&](std::string_view key, double def) { return std::max(0.0, ctx.prop_float(o, key, def)); };
  n.walk_speed = nonneg("walk_speed", n.walk_speed);
  n.start_delay = nonneg("start_delay", n.start_delay);
  n.idle_time_min = nonneg("idle_time_min", n.idle_time_min);
  // The upper bound is raised to the lower one, so the random range is never reversed: 4 and 2
  // become 4 and 4.
  n.idle_time_max = std::max(n.idle_time_min, nonneg("idle_time_max", n.idle_time_max));
  n.wander_radius = nonneg("wander_radius", n.wander_radius);
  n.arah_berhenti = baca_face(ctx, o, "arah_berhenti", n.arah_berhenti);
  n.arah_awal = baca_face(ctx, o, "arah_awal", n.arah_awal);
  n.rute_path = ctx.prop_string(o, "rute_path");
  n.hanya_saat_bangun = ctx.prop_bool(o, "hanya_saat_bangun", n.hanya_saat_bangun);
  n.hadir_saat = static_cast<int>(std::clamp<int64_t>(ctx.prop_int(o, "hadir_saat", n.hadir_saat), 0, SEMUA_FASE));
  n.lokasi_detail = ctx.prop_string(o, "lokasi_detail");
  n.mulai_hari = static_cast<int>(std::clamp<int64_t>(ctx.prop_int(o, "mulai_hari", n.mulai_hari), 1, 1 << 30));
  n.libur_hari = static_cast<int>(std::clamp<int64_t>(ctx.prop_int(o, "libur_hari", n.libur_hari), 0, 127));
  n.lama_fade = nonneg("lama_fade", n.lama_fade);
  n.dialogue_file = ctx.prop_file(o, "dialogue_file");
  n.dialogue_kenalan_file = ctx.prop_file(o, "dialogue_kenalan_file");
  n.interact_radius = nonneg("interact_radius", n.interact_radius);
  n.resume_delay = nonneg("resume_delay", n.resume_delay);
  n.celetukan = baris_baris(ctx.prop_string(o, "celetukan"));
  n.jeda_celetuk_min = nonneg("jeda_celetuk_min", n.jeda_celetuk_min);
  n.jeda_celetuk_max = std::max(n.jeda_celetuk_min, nonneg("jeda_celetuk_max", n.jeda_celetuk_max));
  n.tinggi_balon_px = static_cast<float>(nonneg("tinggi_balon", n.tinggi_balon_px));
  n.pakai_celetukan_data = ctx.prop_bool(o, "pakai_celetukan_data", n.pakai_celetukan_data);
  n.jeda_gumam_min = nonneg("jeda_gumam_min", n.jeda_gumam_min);
  n.jeda_gumam_max = std::max(n.jeda_gumam_min, nonneg("jeda_gumam_max", n.jeda_gumam_max));
  n.sapa_jarak = nonneg("sapa_jarak", n.sapa_jarak);
  n.jeda_sapa = nonneg("jeda_sapa", n.jeda_sapa);
  n.peluang_sapa = std::clamp(ctx.prop_float(o, "peluang_sapa", n.peluang_sapa), 0.0, 1.0);
  n.jualan = baris_baris(ctx.prop_string(o, "jualan"));
  n.judul_jualan = ctx.prop_string(o, "judul_jualan");
  // A missing property keeps the default lines, while one that is present but blank clears them.
  if (o.properties.has("ucapan_setelah_belanja")) {
    n.ucapan_setelah_belanja = baris_baris(ctx.prop_string(o, "ucapan_setelah_belanja"));
  }
  // The builder at work hammers: his work placement carries the hammer at his hands.
  if (n.hanya_saat_bangun && !n.find_child("PaluBangun")) n.add_child(std::make_unique<PaluBangun>())->set_position({0, -70});
  if (!n.frames.empty()) {
    if (auto sheet = eng::SpriteFrames::load(n.frames)) {
      auto s = std::make_unique<eng::AnimatedSprite2D>(SPRITE_NAME);
      s->set_sprite_frames(std::move(sheet));
      // Feet at the bottom centre of the frame.
      s->set_centered(true);
      // Fits a frame 192 high: centred it spans -96 to 96, and the shift makes that -192 to 0.
      s->set_offset({0, -96});
      n.add_child(std::move(s));
    } else {
      ctx.warn(o, "sprite sheet not readable: " + n.frames);
    }
  }
}

// --- Presence ---------------------------------------------------------------------------------

GameMap* NPC::peta() const {
  // Climbs through the parents to the nearest GameMap. The answer is null when the villager stands
  // under none, which callers must allow for.
  for (eng::Node* p = parent(); p; p = p->parent()) {
    if (auto* m = dynamic_cast<GameMap*>(p)) return m;
  }
  return nullptr;
}

bool NPC::di_luar() const {
  const GameMap* m = peta();
  // Without a map the villager counts as outdoors, so the weather rule in mau_hadir still applies.
  return !m || m->suasana != GameMap::Suasana::DALAM_RUANGAN;
}

// Later rules override earlier ones: calendar, event, joko's work, weather, then availability. The
// order matters, since several rules assign the result outright instead of narrowing it. Without a
// calendar the villager starts out wanted.
bool NPC::mau_hadir() const {
  bool wanted = true;
  if (const GameCalendar* cal = GameCalendar::instance.get()) {
    wanted = is_scheduled(static_cast<int>(cal->phase)) && !is_libur(cal->get_weekday()) &&
             cal->get_total_day() >= mulai_hari;
  }
  const EventKampung* ev = EventKampung::aktif();
  const GameMap* m = peta();
  const std::string event_map = m ? m->event_id : std::string{};
  const bool di_acara = ev && !npc_id.empty() && ev->hadir(npc_id);
  if (!event_map.empty()) {
    // An event field holds only the event's own crowd, whatever their schedules.
    wanted = ev && ev->id == event_map && di_acara;
  } else if (di_acara) {
    // He is among the event's crowd, so his ordinary placement stays empty and he is not in two
    // places at once.
    wanted = false;
  }
  // joko may have a work placement and an ordinary one. While he works only the first can show,
  // otherwise only the second, so the two never stand together. The work placement takes no
  // account of the schedule and days off decided above.
  if (npc_id == "joko") {
    const bool kerja = PadaroLevel2::joko_bekerja();
    if (hanya_saat_bangun) {
      wanted = kerja && !di_acara;
    } else if (kerja) {
      wanted = false;
    }
  }
  // Weather keeps villagers home only from ordinary outdoor maps; rooms and event fields are left
  // as decided.
  if (event_map.empty() && di_luar() && Cuaca::npc_di_rumah(npc_id)) wanted = false;
  if (!npc_id.empty() && !NpcData::tersedia(npc_id)) wanted = false;
  return wanted;
}

void NPC::perbarui_kehadiran(bool pakai_fade) {
  if (dikendalikan) return;
  const bool wanted = mau_hadir();
  // A change during a talk waits for the talk's end, which updates again.
  if (wanted == present || state == State::TALK) return;
  present = wanted;
  // The old fade must end before the new one starts. A fade-out left running would hide a villager
  // who has just come back.
  _stop_fade();
  if (wanted) {
    _muncul(pakai_fade);
  } else {
    _pergi(pakai_fade);
  }
}

void NPC::_gabung_grup(bool gabung) {
  if (gabung) {
    add_to_group(Character2D::GROUP);
    add_to_group(Interactable::GROUP);
  } else {
    remove_from_group(Character2D::GROUP);
    remove_from_group(Interactable::GROUP);
  }
}

void NPC::_muncul(bool pakai_fade) {
  // A villager brought in by a cutscene has no recorded home and appears where he stands.
  if (_home_set) set_position(_home);
  state = State::IDLE;
  // He has just been moved home, so a path from the old place no longer fits.
  _path.clear();
  _wp_target = nullptr;
  _resume = 0.0;
  _timer = start_delay;
  // Down is the fallback; terapkan_arah_awal replaces it for a standing villager with a set
  // direction.
  dir_index = DIR_DOWN;
  play_anim("idle");
  terapkan_arah_awal();
  show();
  _gabung_grup(true);
  set_physics_process(true);
  eng::Color c = modulate();
  // Without a tree there is no tween to run. Alpha is still set to 1, because an earlier fade-out
  // may have left it at 0.
  if (!pakai_fade || lama_fade <= 0.0 || !tree()) {
    c.a = 1.0f;
    set_modulate(c);
    return;
  }
  c.a = 0.0f;
  set_modulate(c);
  _fade_ke(1.0f, false);
}

void NPC::_pergi(bool pakai_fade) {
  // He leaves the groups when the fade starts, not when it ends, so a half-faded villager is no
  // longer found through them.
  _gabung_grup(false);
  set_physics_process(false);
  if (!pakai_fade || lama_fade <= 0.0 || !tree()) {
    hide();
    return;
  }
  play_anim("idle");
  _fade_ke(0.0f, true);
}

void NPC::_stop_fade() {
  if (eng::Tween* t = _fade.get()) t->kill();
  _fade = nullptr;
}

void NPC::_fade_ke(float alpha, bool lalu_sembunyi) {
  // Callers must have checked tree() first; it is used here without a test.
  eng::Tween* t = tree()->create_tween(this);
  // Starts from the current colour so that a tint survives and only alpha moves.
  eng::Color target = modulate();
  target.a = alpha;
  t->tween_property(static_cast<eng::CanvasItem*>(this), &eng::CanvasItem::modulate, &eng::CanvasItem::set_modulate,
                    target, lama_fade);
  if (lalu_sembunyi) {
    // The callback runs after the fade, so it holds a weak reference and checks it instead of
    // trusting a raw pointer.
    eng::WeakRef<NPC> self(this);
    t->tween_callback([self] {
      if (NPC* n = self.get()) n->hide();
    });
  }
  _fade = t;
}

// --- Setup ------------------------------------------------------------------------------------

void NPC::_enter_tree() {
  Character2D::_enter_tree();
  // A villager a cutscene brings stays under its control: no presence decision of its own.
  if (dikendalikan) return;
  add_to_group(Interactable::GROUP);
  terapkan_frames_alternatif();
  // Taken on the first entry only. Re-entering after a walk would otherwise make the current spot
  // the new home.
  if (!_home_set) {
    _home = position();
    _home_set = true;
  }
  _timer = start_delay;
  terapkan_arah_awal();
  set_physics_process(true);
  // The timers are drawn once, so leaving and re-entering the tree does not restart them. The
  // lower bound is cut to 0.3 of the minimum to let the first line come early: a minimum of 10 can
  // give 3.
  if (!_celotuk_siap) {
    _celotuk_siap = true;
    _celetuk_timer = eng::randf_range(jeda_celetuk_min * 0.3, jeda_celetuk_max);
    _gumam_timer = eng::randf_range(jeda_gumam_min * 0.3, jeda_gumam_max);
  }
  if (!celetukan.empty() || !jualan.empty() || (pakai_celetukan_data && NpcCelotuk::ada(id_celotuk()))) pasang_balon();
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    // The handle is tested so that a second entry does not connect the same signal twice.
    if (!_ikatan_fase) _ikatan_fase = cal->phase_changed.connect(*this, [this](Phase) { perbarui_kehadiran(true); });
    if (!_ikatan_hari) _ikatan_hari = cal->day_changed.connect(*this, [this](int) { perbarui_kehadiran(true); });
  }
  // The first decision is made on the spot: a map shows its villagers at once.
  const bool wanted = mau_hadir();
  if (wanted != present) {
    present = wanted;
    if (wanted) {
      _muncul(false);
    } else {
      _pergi(false);
    }
  }
}

void NPC::_exit_tree() {
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    cal->phase_changed.disconnect(_ikatan_fase);
    cal->day_changed.disconnect(_ikatan_hari);
  }
  // Clearing the handles lets the next _enter_tree connect again, as it does so only when they are
  // empty.
  _ikatan_fase = {};
  _ikatan_hari = {};
  _stop_fade();
}

// --- Cutscenes --------------------------------------------------------------------------------

void NPC::sembunyi_untuk_adegan() {
  // The tick still arrives but returns at once from here on, and calendar changes no longer bring
  // him back during the scene.
  dikendalikan = true;
  _gabung_grup(false);
  if (SpeechBubble* b = balon()) b->hide_now();
  play_anim("idle");
  _stop_fade();
  if (!tree() || lama_fade <= 0.0) {
    hide();
    return;
  }
  _fade_ke(0.0f, true);
}

void NPC::kembali_dari_adegan() {
  dikendalikan = false;
  // Forgetting the old presence makes the update below see a change for a wanted villager and run
  // _muncul in full: home, visible and back in his groups. Without it, a villager who was present
  // before the scene would stay hidden.
  present = false;
  terapkan_frames_alternatif();
  _stop_fade();
  perbarui_kehadiran(false);
}

// --- Look and facing --------------------------------------------------------------------------

void NPC::terapkan_frames_alternatif() {
  // Works one way: once the flag has brought in the other sheet, nothing here returns to the
  // first.
  if (frames_alternatif.empty() || flag_alternatif.empty() || !GameFlags::has(flag_alternatif)) return;
  eng::AnimatedSprite2D* s = sprite();
  if (!s) return;
  auto alt = eng::SpriteFrames::load(frames_alternatif);
  if (!alt || alt == s->sprite_frames()) return;
  s->set_sprite_frames(std::move(alt));
}

void NPC::terapkan_arah_awal() {
  // Only a standing villager has a starting direction; the others get theirs from walking and
  // stopping.
  if (behavior != Behavior::DIAM || arah_awal == NPCWaypoint::Face::TETAP) return;
  dir_index = NPCWaypoint::face_dir(arah_awal);
  play_anim("idle");
}

void NPC::face_toward(eng::Vector2 target_global) {
  // At work he keeps his working direction, even when a greeting asks him to turn towards the
  // player.
  if (hanya_saat_bangun) {
    terapkan_arah_awal();
    return;
  }
  Character2D::face_toward(target_global);
}

eng::Node2D* NPC::get_rute() const {
  if (rute_path.empty()) return nullptr;
  return get_node_as<eng::Node2D>(rute_path);
}

std::vector<NPCWaypoint*> NPC::get_waypoints() const {
  std::vector<NPCWaypoint*> out;
  eng::Node2D* rute = get_rute();
  if (!rute) return out;
  // Child order is the patrol order. Children that are not waypoints are skipped, so they do not
  // shift the indices.
  for (size_t i = 0; i < rute->child_count(); ++i) {
    if (auto* wp = dynamic_cast<NPCWaypoint*>(rute->child(i))) out.push_back(wp);
  }
  return out;
}

// --- Behaviour --------------------------------------------------------------------------------

double NPC::_jeda_acak() const { return eng::randf_range(idle_time_min, idle_time_max); }

void NPC::_physics_process(double delta) { tick_perilaku(delta); }

void NPC::tick_perilaku(double delta) {
  if (dikendalikan) return;
  update_ghost(delta);
  // The pause set by selesai_bicara. State is still TALK here, so chatter and walking wait until
  // it has run out.
  if (_resume > 0.0) {
    _resume -= delta;
    if (_resume > 0.0) return;
    _resume = 0.0;
    // The path is kept through a talk, so an interrupted walk goes on to the same target.
    if (_jalan_sebelum_bicara && !_path.empty()) {
      state = State::WALK;
    } else {
      state = State::IDLE;
      _path.clear();
      // Half the usual pause: idle times of 2 to 6 give 1 to 3 after a talk.
      _timer = _jeda_acak() * 0.5;
      terapkan_arah_awal();
    }
    // A phase that turned during the pause takes effect now.
    perbarui_kehadiran(true);
    return;
  }
  if (state != State::TALK) tick_celotuk(delta);
  switch (state) {
    case State::TALK:
      end_push();
      return;
    case State::IDLE:
      play_anim("idle");
      _timer -= delta;
      if (_timer <= 0.0) pilih_tujuan();
      return;
    case State::WALK:
      _ikuti_path(delta);
      return;
  }
}

// Called when the idle timer runs out. It must either start a walk or set the timer again, or the
// next tick would call it once more.
void NPC::pilih_tujuan() {
  _wp_target = nullptr;
  eng::Vector2 target;
  bool ada = false;
  switch (behavior) {
    case Behavior::DIAM:
      _timer = JEDA_PERIKSA;
      return;
    case Behavior::JALAN_ACAK:
      ada = titik_acak(target);
      break;
    case Behavior::PATROLI_BERURUTAN:
    case Behavior::WAYPOINT_ACAK: {
      const std::vector<NPCWaypoint*> wps = get_waypoints();
      const int n = static_cast<int>(wps.size());
      if (n == 0) {
        _timer = JEDA_PERIKSA;
        return;
      }
      if (behavior == Behavior::PATROLI_BERURUTAN) {
        // Wraps round at the end: with 3 points, index 2 is followed by 0.
        _wp_index = (_wp_index + 1) % n;
      } else {
        int i = static_cast<int>(eng::randi_range(0, n - 1));
        // The same point is not picked twice running when there is a choice. With 4 points and the
        // last at 2, a drawn 2 becomes 3, so 3 is twice as likely as 0 or 1.
        if (i == _wp_index && n > 1) i = (i + 1) % n;
        _wp_index = i;
      }
      _wp_index = std::clamp(_wp_index, 0, n - 1);
      _wp_target = wps[static_cast<size_t>(_wp_index)];
      target = wps[static_cast<size_t>(_wp_index)]->global_position();
      ada = true;
      break;
    }
  }
  // A patrol has already moved its index on, so the next try after JEDA_GAGAL aims at the
  // following point and one unreachable point does not hold up the round.
  if (!ada || !_pergi_ke(target)) {
    _wp_target = nullptr;
    _timer = JEDA_GAGAL;
    state = State::IDLE;
  }
}

bool NPC::titik_acak(eng::Vector2& out) {
  const auto* p = dynamic_cast<const eng::Node2D*>(parent());
  // _home is in the parent's coordinates, while the distance and standing checks use global ones.
  // Points are drawn around home, not the present spot, so he does not drift away over time.
  const eng::Vector2 home_global = p ? p->to_global(_home) : _home;
  const eng::Vector2 here = global_position();
  for (int i = 0; i < COBA_ACAK; ++i) {
    const double a = eng::randf() * 2.0 * M_PI;
    // The square root spreads points evenly over the area: a draw of 0.25 gives half the radius,
    // and a quarter of the disc lies within that. Without it they would crowd around home.
    const double r = std::sqrt(eng::randf()) * wander_radius;
    // The vertical part is halved to suit the isometric view: a radius of 100 reaches 100 sideways
    // but 50 up or down.
    const eng::Vector2 p = home_global + eng::Vector2(static_cast<float>(std::cos(a) * r),
                                                      static_cast<float>(std::sin(a) * r * 0.5));
    if ((p - here).length() > JARAK_ACAK_MIN && can_stand(p)) {
      out = p;
      return true;
    }
  }
  return false;
}

// Plans the way and switches to WALK only if there is one. With a walkable grid the path is worked
// out in the grid's coordinates and stored in global ones; without a grid he heads straight for
// the target.
bool NPC::_pergi_ke(eng::Vector2 target) {
  _path.clear();
  if (eng::MapRoot* area = walkable_area(); area && area->has_walkable_grid()) {
    const eng::WalkableGrid& g = area->walkable_grid();
    for (eng::Vector2 p : g.get_path(g.global_to_local(global_position()), g.global_to_local(target))) {
      _path.push_back(g.local_to_global(p));
    }
  } else {
    _path.push_back(target);
  }
  if (_path.empty()) return false;
  state = State::WALK;
  return true;
}

void NPC::_ikuti_path(double delta) {
  if (_path.empty()) {
    _tiba();
    return;
  }
  // Speed times time: 60 per second over a tick of 0.05 gives a step of 3.
  const float step = static_cast<float>(walk_speed * delta);
  const eng::Vector2 here = global_position();
  const eng::Vector2 next = _path.front();
  const eng::Vector2 d = next - here;
  // Within one step he lands exactly on the point, which avoids overshooting it and turning back.
  // The rest of the step is dropped, so a tick passes one path point at most.
  if (d.length() <= step) {
    // The point stays in the path while someone stands in the way, and the next tick tries again.
    if (is_blocked_by_character(next)) {
      push_against_character(delta);
      play_anim("walk");
      return;
    }
    end_push();
    set_global_position(next);
    _path.erase(_path.begin());
    if (_path.empty()) _tiba();
    return;
  }
  const eng::Vector2 move = d.normalized() * step;
  // Set before the blocked check, so he faces whoever he is pushing against.
  dir_index = dir_from_vector(move);
  if (is_blocked_by_character(here + move)) {
    push_against_character(delta);
    play_anim("walk");
    return;
  }
  end_push();
  set_global_position(here + move);
  play_anim("walk");
}

void NPC::_tiba() {
  state = State::IDLE;
  _timer = _jeda_acak();
  // A waypoint's own facing takes the place of arah_berhenti, which counts only for stops without
  // a waypoint. TETAP keeps the direction he arrived in.
  if (NPCWaypoint* wp = _wp_target.get()) {
    // Zero counts as a set wait and sends him on at the next tick.
    if (wp->wait_time >= 0.0) _timer = wp->wait_time;
    if (wp->face != NPCWaypoint::Face::TETAP) dir_index = NPCWaypoint::face_dir(wp->face);
  } else if (arah_berhenti != NPCWaypoint::Face::TETAP) {
    dir_index = NPCWaypoint::face_dir(arah_berhenti);
  }
  play_anim("idle");
  // Villagers often speak soon after they stop.
  if (_celetuk_timer > 1.5 && eng::randf() < 0.35) _celetuk_timer = eng::randf_range(0.4, 1.2);
}

// --- Talk -------------------------------------------------------------------------------------

void NPC::mulai_bicara() {
  // During the pause after a talk the state is TALK, not WALK, so a talk begun then keeps the
  // earlier answer instead of losing the walk.
  _jalan_sebelum_bicara = state == State::WALK || (_resume > 0.0 && _jalan_sebelum_bicara);
  _resume = 0.0;
  state = State::TALK;
  end_push();
  if (SpeechBubble* b = balon()) b->hide_now();
  talk_started.emit();
}

void NPC::selesai_bicara() {
  // A running pause means this talk has already ended, so a second call does nothing and the
  // signal is not sent twice.
  if (state != State::TALK || _resume > 0.0) return;
  // TALK has to be left for a moment, because perbarui_kehadiran ignores changes during a talk and
  // would drop the one that waited for this end.
  state = _jalan_sebelum_bicara ? State::WALK : State::IDLE;
  talk_finished.emit();
  perbarui_kehadiran(true);
  // He left in the update above, so there is no pause to serve.
  if (!present) return;
  // Still talking for the pause after the talk: no walking, no hammering, no new talk.
  state = State::TALK;
  // Must stay above zero. With a resume_delay of 0 the pause branch of tick_perilaku would not run
  // and he would stay in TALK for good.
  _resume = std::max(resume_delay, 1e-9);
}

// --- Bubble and interaction -------------------------------------------------------------------

SpeechBubble* NPC::balon() const { return dynamic_cast<SpeechBubble*>(find_child("SpeechBubble")); }

void NPC::pasang_balon() {
  // One bubble each: a second call changes nothing. Without a bubble, say and the chatter do
  // nothing.
  if (balon()) return;
  auto b = std::make_unique<SpeechBubble>();
  b->target = this;
  b->tinggi = tinggi_balon_px;
  add_child(std::move(b));
}

void NPC::say(const std::string& text, double durasi) {
  SpeechBubble* b = balon();
  if (!b) return;
  // boleh_bicara measures the gap between bubbles from this moment.
  waktu_balon_terakhir = static_cast<int64_t>(eng::Platform::ticks_msec());
  // Translated before the profile's values are filled in, as the finished text would no longer
  // match its translation entry.
  b->say(PlayerProfile::format(tr(text), npc_id), durasi);
}

// --- Chatter ----------------------------------------------------------------------------------

bool NPC::boleh_bicara() {
  if (static_cast<int64_t>(eng::Platform::ticks_msec()) - waktu_balon_terakhir < JEDA_ANTAR_NPC_MS) return false;
  if (DialogueBox::is_active()) return false;
  if (const SceneDirector* d = SceneDirector::instance.get(); d && d->playing) return false;
  if (const SceneRouter* r = SceneRouter::instance.get(); r && r->busy) return false;
  return !SoccerMinigame::is_open() && !FishingPanel::is_open() && !PadaroShop::instance.get() &&
         !DailyReportPanel::is_open();
}

void NPC::tick_celotuk(double delta) {
  if (!balon() || !present) return;
  // Villagers do not chatter at village events.
  if (const GameMap* m = peta(); m && !m->event_id.empty()) return;
  const std::string cid = id_celotuk();
  if (pakai_celetukan_data && NpcCelotuk::ada(cid)) {
    // The greeting goes before the other chatter: once it has spoken, the fresh time stamp makes
    // boleh_bicara hold the rest back.
    _langkah_sapa(cid, delta);
    _langkah_gumam(cid, delta);
  }
  if (!celetukan.empty()) _langkah_celetuk(delta);
}

void NPC::_langkah_celetuk(double delta) {
  _celetuk_timer -= delta;
  // The timer also runs while he walks, so a line that fell due on the way comes once he is idle.
  if (_celetuk_timer > 0.0 || state != State::IDLE) return;
  if (!boleh_bicara()) {
    // Something else has the floor: a short retry, not the full pause, and no line is used up.
    _celetuk_timer = eng::randf_range(1.0, 2.5);
    return;
  }
  if (_celetuk_kantong.empty()) {
    _celetuk_kantong = celetukan;
    eng::shuffle(_celetuk_kantong);
    // A new shuffle may start with the line said last. That line goes to the back; a list of one
    // has no other choice.
    if (_celetuk_kantong.size() > 1 && _celetuk_kantong.front() == _celetuk_akhir) {
      std::rotate(_celetuk_kantong.begin(), _celetuk_kantong.begin() + 1, _celetuk_kantong.end());
    }
  }
  _celetuk_akhir = _celetuk_kantong.front();
  _celetuk_kantong.erase(_celetuk_kantong.begin());
  say(_celetuk_akhir, 3.2);
  _celetuk_timer = eng::randf_range(jeda_celetuk_min, jeda_celetuk_max);
}

void NPC::_langkah_gumam(const std::string& cid, double delta) {
  _gumam_timer -= delta;
  if (_gumam_timer > 0.0 || state != State::IDLE) return;
  if (!boleh_bicara()) {
    _gumam_timer = eng::randf_range(2.0, 5.0);
    return;
  }
  std::vector<std::string> pool = NpcCelotuk::daftar(cid, "umum");
  if (const GameCalendar* cal = GameCalendar::instance.get()) {
    for (std::string& s : NpcCelotuk::daftar(cid, NpcData::FASE_KUNCI[static_cast<int>(cal->phase)])) pool.push_back(std::move(s));
  }
  // Set before the empty check, so a villager with nothing to say is asked again after a full
  // pause and not on every tick.
  _gumam_timer = eng::randf_range(jeda_gumam_min, jeda_gumam_max);
  if (pool.empty()) return;
  say(KantongBaris::ambil("gumam|" + npc_id, pool), 3.0);
}

void NPC::_langkah_sapa(const std::string& cid, double delta) {
  _sapa_cooldown = std::max(0.0, _sapa_cooldown - delta);
  const eng::SceneTree* t = tree();
  const auto* p = t ? dynamic_cast<const eng::Node2D*>(t->get_first_node_in_group(Player::GROUP)) : nullptr;
  if (!p) return;
  const double d = iso_distance(global_position(), p->global_position());
  // He must go well beyond the greeting distance before a new approach counts. With sapa_jarak 100
  // that is past 160, so a player hovering around 100 does not trigger a draw again and again.
  if (d > 1.6 * sapa_jarak) {
    _sapa_dekat = false;
    return;
  }
  if (d > sapa_jarak || _sapa_dekat) return;
  // Each approach gives one chance.
  _sapa_dekat = true;
  // A refusal here uses up the approach but does not start the cooldown.
  if (_sapa_cooldown > 0.0 || state == State::TALK || eng::randf() > peluang_sapa || !boleh_bicara()) return;
  std::vector<std::string> pool = NpcCelotuk::daftar(cid, "sapa");
  if (Relationship::get_poin(npc_id) >= NpcCelotuk::AKRAB_POIN) {
    std::vector<std::string> akrab = NpcCelotuk::daftar(cid, "sapa_akrab");
    // Close friends still hear an ordinary greeting about four times in ten, and whenever the
    // sapa_akrab list is empty.
    if (!akrab.empty() && eng::randf() < 0.6) pool = std::move(akrab);
  }
  if (pool.empty()) return;
  _sapa_cooldown = jeda_sapa;
  // A walking villager greets without turning or stopping.
  if (state == State::IDLE) face_toward(p->global_position());
  say(KantongBaris::ambil("sapa|" + npc_id, pool), 3.0);
}

bool NPC::can_interact(Player& player) {
  // The pause after a talk counts as TALK too, so the same key press cannot open the next one
  // straight away.
  if (!has_dialogue() || state == State::TALK) return false;
  return iso_distance(global_position(), player.global_position()) <= interact_radius;
}

std::string NPC::get_interact_label() const {
  if (!interact_label.empty()) return interact_label;
  return trf("Sapa %s", display_name);
}

}  // namespace padaro
