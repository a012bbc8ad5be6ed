/*
 * Chooses the first special scene that fits the current map and plays it as a coroutine, step by
 * step. Router and calendar signals request a deferred check(), which asks _pilihan() for a scene
 * and spawns play(). play() takes control from the player, hides the residents, runs the steps
 * with actors of its own and then puts everything back. Figures are held through references that
 * are tested at each use, because a node can disappear while a step is suspended. After a scene
 * its map is held, so no other scene starts there until the map changes or lepas_tahan() is
 * called.
 */
#include "story/scene_director.hpp"

#include <algorithm>
#include <cmath>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/music_player.hpp"
#include "core/player_profile.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/camera2d.hpp"
#include "engine/color_rect.hpp"
#include "engine/deferred.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/map_build_context.hpp"
#include "engine/resources.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite_frames.hpp"
#include "engine/text_format.hpp"
#include "engine/tiled_map.hpp"
#include "engine/tween.hpp"
#include "engine/viewport.hpp"
#include "stall/padaro_shop.hpp"
#include "story/cutscene_marker.hpp"
#include "story/event_kampung.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "weather/cuaca.hpp"
#include "world/game_map.hpp"
#include "world/pedestrians.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

constexpr std::string_view AREA = "SceneDirector";
// Longer than LAMA_PUDAR_ORANG, so the passers-by finish fading before the first step. If it were
// shorter, the hide() that ends their fade could arrive after a very short scene has already shown
// them again.
constexpr double JEDA_AWAL = 0.8;
constexpr double LAMA_PUDAR_ORANG = 0.6;
constexpr double LAMA_KAMERA_KEMBALI = 0.5;
constexpr const char* AWALAN_WARGA = "scenes/npc/";
constexpr const char* FLAG_PEMBUKA = "intro_warisan";

// The villager of an object template "scenes/npc/<id>.tj", read as a map placement of it at the
// origin would be, so it carries the same id, name, looks and talk as the villager on the maps.
std::unique_ptr<NPC> dari_template(const std::string& path) {
  const std::string tj = path + ".tj";
  if (!eng::Resources::exists(tj)) return nullptr;
  // The map text is read under the name "scenes/maps/adegan.tmj", so "../../" climbs out of
  // scenes/maps: "../../scenes/npc/x.tj" resolves to "scenes/npc/x.tj".
  const nlohmann::json objek = {{"id", 1}, {"template", "../../" + tj}, {"x", 0}, {"y", 0}};
  const nlohmann::json lapis = {{"name", "NPC"}, {"type", "objectgroup"}, {"objects", nlohmann::json::array({objek})}};
  // A map around it only as much as the reader asks for (nothing builds it or loads its picture);
  // the reader logs what it finds wrong with the template.
  const nlohmann::json tanah = {{"name", "Walkable"}, {"type", "tilelayer"}, {"width", 1}, {"height", 1}, {"data", {1}}};
  const nlohmann::json gambar = {{"name", "BaseMap"}, {"type", "imagelayer"}, {"image", "base.jpg"}};
  const nlohmann::json peta = {{"width", 1}, {"height", 1}, {"tilewidth", 32}, {"tileheight", 32},
                               {"layers", nlohmann::json::array({gambar, tanah, lapis})}};
  const eng::TiledMapData data = eng::TiledMap::read_map_text(peta.dump(), "scenes/maps/adegan.tmj");
  for (const eng::TiledObject& o : data.objects) {
    if (o.class_name != "NPC") continue;
    eng::MapBuildContext ctx(data);
    auto npc = std::make_unique<NPC>(o.name.empty() ? std::string("NPC") : o.name);
    NPC::apply_settings(*npc, o, ctx);
    for (const std::string& w : ctx.warnings()) eng::log::warn(AREA, w);
    return npc;
  }
  eng::log::warn(AREA, tj + ": not a villager template");
  return nullptr;
}

// A villager scene as placed on maps: a registered one, else its object template, else the
// villager table's row under "scenes/npc/<id>" dressed in the villager's own sprite sheet.
std::unique_ptr<NPC> buat_warga(const std::string& path) {
  if (eng::SceneRegistry::has(path)) {
    std::unique_ptr<eng::Node> node = eng::SceneRegistry::build(path);
    // Ownership moves only once the cast has succeeded. Any other kind of node is destroyed with
    // `node`, and a registered path does not fall through to the template or the table.
    if (auto* npc = dynamic_cast<NPC*>(node.get())) {
      node.release();
      return std::unique_ptr<NPC>(npc);
    }
    return nullptr;
  }
  if (!path.starts_with(AWALAN_WARGA)) return nullptr;
  // "scenes/npc/x" gives the id "x". It is checked before it becomes part of a file name here and
  // in dari_template().
  const std::string id = path.substr(std::string_view(AWALAN_WARGA).size());
  if (!eng::Resources::is_safe_name(id)) return nullptr;
  if (std::unique_ptr<NPC> npc = dari_template(path)) return npc;
  if (!NpcData::has(id)) return nullptr;
  auto npc = std::make_unique<NPC>(id);
  npc->npc_id = id;
  npc->display_name = NpcData::get_npc(id).get_string("nama", npc->display_name);
  npc->behavior = NPC::Behavior::DIAM;
  npc->frames = "assets/characters/" + id + "/" + id + "_frames";
  // Without a sprite sheet the villager is still returned, only without a sprite child.
  if (auto sheet = eng::SpriteFrames::load(npc->frames)) {
    auto sprite = std::make_unique<eng::AnimatedSprite2D>(Character2D::SPRITE_NAME);
    sprite->set_sprite_frames(std::move(sheet));
    sprite->set_centered(true);
    sprite->set_offset({0, -96});  // feet at the bottom centre, as on the maps
    npc->add_child(std::move(sprite));
  }
  return npc;
}

// Tells whether playing the scene would set the intro flag. play() always sets the scene's id as a
// flag but sets kunci() only when `sekali` is on, hence the paired test; a SET_FLAG step is the
// third way.
bool langkah_set_pembuka(const SpecialScene& scene) {
  if (scene.id == FLAG_PEMBUKA || (scene.sekali && scene.kunci() == FLAG_PEMBUKA)) return true;
  return std::any_of(scene.langkah.begin(), scene.langkah.end(), [](const SceneStep& st) {
    return st.tipe == SceneStep::Tipe::SET_FLAG && st.teks == FLAG_PEMBUKA;
  });
}

}  // namespace

std::vector<SpecialScene> SceneDirector::muat_folder(std::string_view folder) {
  std::string dir(folder);
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  std::vector<std::string> names = eng::Resources::list_dir(dir);
  std::sort(names.begin(), names.end());
  std::vector<SpecialScene> out;
  for (const std::string& name : names) {
    if (!name.ends_with(".json")) continue;
    const std::string path = dir + "/" + name;
    std::optional<nlohmann::json> j = eng::Resources::load_json(path);
    if (!j) continue;  // the loader has logged why
    std::vector<std::string> warnings;
    std::optional<SpecialScene> s = SpecialScene::dari_json(*j, path, warnings);
    // Logged before the test for a record, so a rejected file still shows its field warnings.
    for (const std::string& w : warnings) eng::log::warn(AREA, w);
    if (!s) {
      eng::log::warn(AREA, path + ": not a special-scene record (no \"id\"); skipped");
      continue;
    }
    out.push_back(std::move(*s));
  }
  // Highest priority first. Being stable, the sort keeps file name order among equals: a.json (5),
  // b.json (5) and c.json (9) become c, a, b.
  std::stable_sort(out.begin(), out.end(),
                   [](const SpecialScene& a, const SpecialScene& b) { return a.prioritas > b.prioritas; });
  return out;
}

void SceneDirector::_exit_tree() {
  // Another director may have taken over the instance by now; only the own registration is
  // withdrawn.
  if (instance.get() == this) instance.reset();
  if (!playing) return;
  // The game scene goes mid-scene (back to the title): the screen after it must not stay
  // behind the scene's black fade or under its music.
  playing = false;
  MusicPlayer::lepas(KUNCI_MUSIK);
  // A fade that stops the mouse is taken as the sign that the screen is still black; play() uses
  // the same test at its end.
  if (SceneRouter* router = SceneRouter::instance.get();
      router && router->fade->mouse_filter() == eng::MouseFilter::STOP) {
    router->set_fade_now(false);
  }
}

void SceneDirector::_ready() {
  scenes = muat_folder(FOLDER);
  if (SceneRouter* router = SceneRouter::instance.get()) {
    router->map_changed.connect(*this, [this](GameMap*) { _minta_check(); });
    router->transfer_finished.connect(*this, [this](GameMap*) { _minta_check(); });
  }
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    cal->phase_changed.connect(*this, [this](Phase) { _minta_check(); });
    cal->day_changed.connect(*this, [this](int) { _minta_check(); });
  }
  // The signals report only later changes, so the map, phase and day already in place need a check
  // of their own.
  _minta_check();
}

void SceneDirector::_minta_check() {
  // After the code that changed the map, phase or day has finished.
  eng::call_deferred([this] { check(); }, lifetime());
}

bool SceneDirector::_dunia_sibuk(const SceneRouter& router) {
  if (router.busy || DialogueBox::is_active() || PadaroShop::instance.get()) return true;
  // A player without control is in the middle of something (the bed's black fade moves the
  // clock and gives control back later): a scene started now would be cut into by it.
  const Player* player = router.player();
  return player && !player->can_control;
}

// Returns the scene to start now, or null. `sibuk` is raised only for a busy world, which makes
// check() poll; a running scene, a village event, rain, no map or a held map come first and return
// without it, so they wait for the next signal instead. The pointer leads into `scenes`.
const SpecialScene* SceneDirector::_pilihan(bool& sibuk) const {
  sibuk = false;
  if (playing) return nullptr;
  if (EventKampung::aktif()) return nullptr;
  if (Cuaca::hujan()) return nullptr;
  const SceneRouter* router = SceneRouter::instance.get();
  if (!router || !router->current_map()) return nullptr;
  // The hold compares map objects, not paths, so the same place built anew counts as another map.
  if (_tahan_sampai_pindah && _peta_tahan.get() == router->current_map()) return nullptr;
  if (_dunia_sibuk(*router)) {
    sibuk = true;
    return nullptr;
  }
  const std::string& path = router->current_map()->scene_path();
  if (EventKampung::cutscene_ditahan(path)) return nullptr;
  // `scenes` is sorted by priority, so the first match is the most important one.
  for (const SpecialScene& scene : scenes) {
    if (scene.cocok(path)) return &scene;
  }
  return nullptr;
}

void SceneDirector::check() {
  const SceneRouter* router = SceneRouter::instance.get();
  // The hold ends once another map is current. While a scene plays it is left alone, since play()
  // sets a fresh hold on the map where the scene ends.
  if (_tahan_sampai_pindah && router && router->current_map() && _peta_tahan.get() != router->current_map() &&
      !playing) {
    lepas_tahan();
  }
  bool sibuk = false;
  const SpecialScene* scene = _pilihan(sibuk);
  // One retry waits at a time. Without the flag each signal during a busy spell would start its
  // own polling loop.
  if (sibuk && !_retry_menunggu) {
    _retry_menunggu = true;
    eng::spawn(*this, _coba_lagi());
  }
  // play() takes the scene by value, so the coroutine keeps its own copy across its waits and does
  // not depend on the `scenes` list.
  if (scene) eng::spawn(*this, play(*scene));
}

// Makes the same choice as check() without starting anything. It also answers false while the
// world is busy, even if an intro scene would follow later.
bool SceneDirector::punya_pembuka() const {
  bool sibuk = false;
  const SpecialScene* scene = _pilihan(sibuk);
  return scene && langkah_set_pembuka(*scene);
}

eng::Task<> SceneDirector::_coba_lagi() {
  co_await eng::wait_seconds(JEDA_ULANG);
  // Must be cleared before check(), which otherwise could not arm the next retry while the world
  // stays busy.
  _retry_menunggu = false;
  check();
}

void SceneDirector::lepas_tahan() {
  _tahan_sampai_pindah = false;
  _peta_tahan.reset();
}

void SceneDirector::_tahan_di_peta_ini() {
  const SceneRouter* router = SceneRouter::instance.get();
  _tahan_sampai_pindah = true;
  _peta_tahan = router ? router->current_map() : nullptr;
}

// --- Playback ----------------------------------------------------------------------------------

eng::Task<> SceneDirector::play(SpecialScene scene) {
  playing = true;
  // The music entry stays until lepas() is called with the same key, at the end of play() or in
  // _exit_tree() when the scene is cut off.
  MusicPlayer::tumpuk(KUNCI_MUSIK, scene.musik.empty() ? std::nullopt : std::optional<std::string>(scene.musik));
  eng::Camera2D* cam = _kamera();
  // The offset from before the scene serves twice: _target_kamera() adds its shift to it, and the
  // camera glides back to it at the end.
  _offset_dasar = cam ? cam->offset() : eng::Vector2{};
  _pembicara_lalu.reset();
  // Connected once, at the first scene that finds a dialogue box, and kept for later ones. That is
  // why the handler tests `playing`: ordinary talks between scenes must not turn anyone.
  if (DialogueBox* box = DialogueBox::instance.get(); box && !_ikatan_pembicara) {
    _ikatan_pembicara = box->speaker_berubah.connect(*this, [this](const std::string& nama, const std::string& baris) {
      if (playing) _pembicara_berubah(nama, baris);
    });
  }
  if (Player* p = _pemain()) {
    p->can_control = false;
    p->dikendalikan = true;
    p->end_push();
    p->play_anim("idle");
  }
  // The flags are set before the first wait, so a scene that is broken off halfway already counts
  // as played. The flag with AKHIRAN_HARI stores the total day number, or 0 without a calendar.
  if (scene.sekali) GameFlags::set_flag(scene.kunci());
  GameFlags::set_flag(scene.id);
  const GameCalendar* cal = GameCalendar::instance.get();
  GameFlags::set_flag(scene.id + SpecialScene::AKHIRAN_HARI, cal ? cal->get_total_day() : 0);
  _aktor.clear();
  _sembunyikan_orang();

  co_await eng::wait_seconds(JEDA_AWAL);
  // Reset for each scene, so that a skip in an earlier one does not drop this scene's steps marked
  // `lewati_saat_skip`.
  _ilustrasi_dilewati = false;
  for (const SceneStep& step : scene.langkah) {
    if (step.lewati_saat_skip && _ilustrasi_dilewati) continue;
    const bool cewek = PlayerProfile::gender == PlayerProfile::Gender::CEWEK;
    // 1 keeps a step for CEWEK, 2 for everyone else; any other value plays for both.
    if ((step.untuk_gender == 1 && !cewek) || (step.untuk_gender == 2 && cewek)) continue;
    // A step that is not waited for runs beside the ones after it, and the end of the loop does
    // not wait for it either. Its figure may be removed meanwhile, which is why _jalan() and
    // _loncat() fetch it again after each frame.
    if (step.tanpa_menunggu) {
      eng::spawn(*this, jalankan_langkah(step));
    } else {
      co_await jalankan_langkah(step);
    }
  }

  // The actors go before the residents return, so a villager is not seen twice. The player's
  // footing is checked afterwards, since a step may have left them where they cannot stand.
  _hapus_semua_aktor();
  _kembalikan_orang();
  _pastikan_berdiri();
  if (eng::Camera2D* c = _kamera()) {
    eng::Tween* t = tree()->create_tween(c);
    t->tween_property(c, &eng::Camera2D::offset, &eng::Camera2D::set_offset, _offset_dasar, LAMA_KAMERA_KEMBALI);
  }
  // A record without a fade-in, or a fade-in skipped with the illustration, must not leave the
  // player behind a black screen that takes every tap.
  if (SceneRouter* router = SceneRouter::instance.get();
      router && router->fade->mouse_filter() == eng::MouseFilter::STOP) {
    eng::log::info(AREA, "scene '" + scene.id + "' ended behind the fade; fading in");
    co_await router->fade_in();
  }
  // Looked up again, because the player found at the start may be gone after all the waits.
  if (Player* p = _pemain()) {
    p->dikendalikan = false;
    p->can_control = true;
  }
  playing = false;
  // Must precede the check requested below; without the hold another matching scene could start on
  // this map straight away.
  _tahan_di_peta_ini();
  MusicPlayer::lepas(KUNCI_MUSIK);
  _minta_check();
}

Player* SceneDirector::_pemain() const {
  const SceneRouter* router = SceneRouter::instance.get();
  return router ? router->player() : nullptr;
}

GameMap* SceneDirector::_peta() const {
  const SceneRouter* router = SceneRouter::instance.get();
  return router ? router->current_map() : nullptr;
}

eng::Camera2D* SceneDirector::_kamera() const {
  const Player* p = _pemain();
  return p ? p->camera() : nullptr;
}

NPC* SceneDirector::aktor(std::string_view kunci) const {
  for (const auto& [k, ref] : _aktor) {
    if (k == kunci) return ref.get();
  }
  return nullptr;
}

// Gives the earliest arrival still alive, because _bawa_aktor() appends new actors at the end.
Character2D* SceneDirector::_aktor_pertama() const {
  for (const auto& [k, ref] : _aktor) {
    if (NPC* n = ref.get()) return n;
  }
  return nullptr;
}

Character2D* SceneDirector::_karakter(const SceneStep& step) const {
  if (step.untuk_pemain) return _pemain();
  return aktor(step.kunci_npc);
}

void SceneDirector::_sembunyikan_orang() {
  GameMap* map = _peta();
  if (!map || !tree()) return;
  for (eng::Node* node : tree()->get_nodes_in_group(Interactable::GROUP)) {
    auto* npc = dynamic_cast<NPC*>(node);
    // Residents who are already away are not recorded, or _kembalikan_orang() would call back
    // someone the scene never hid. Figures under a scene's control are passed over too.
    if (!npc || !npc->present || npc->dikendalikan || !map->is_ancestor_of(npc)) continue;
    npc->sembunyi_untuk_adegan();
    _warga_sembunyi.emplace_back(npc);
  }
  for (size_t i = 0; i < map->child_count(); ++i) {
    auto* lewat = dynamic_cast<Pedestrians*>(map->child(i));
    // A group that was hidden before the scene stays out of the list, so the end of the scene does
    // not reveal it.
    if (!lewat || !lewat->is_visible()) continue;
    eng::Tween* t = tree()->create_tween(lewat);
    eng::Color bening = lewat->modulate();
    bening.a = 0.0f;
    t->tween_property(static_cast<eng::CanvasItem*>(lewat), &eng::CanvasItem::modulate,
                      &eng::CanvasItem::set_modulate, bening, LAMA_PUDAR_ORANG);
    eng::WeakRef<Pedestrians> ref(lewat);
    t->tween_callback([ref] {
      if (Pedestrians* l = ref.get()) l->hide();
    });
    _lewat_sembunyi.emplace_back(lewat);
  }
}

void SceneDirector::_kembalikan_orang() {
  for (const eng::NodeRef<NPC>& ref : _warga_sembunyi) {
    if (NPC* npc = ref.get()) npc->kembali_dari_adegan();
  }
  for (const eng::NodeRef<eng::Node2D>& ref : _lewat_sembunyi) {
    eng::Node2D* lewat = ref.get();
    if (!lewat || !tree()) continue;
    // Shown first while still transparent, so that the rise to alpha 1 can be seen as a fade-in.
    lewat->show();
    eng::Tween* t = tree()->create_tween(lewat);
    eng::Color penuh = lewat->modulate();
    penuh.a = 1.0f;
    t->tween_property(static_cast<eng::CanvasItem*>(lewat), &eng::CanvasItem::modulate,
                      &eng::CanvasItem::set_modulate, penuh, LAMA_PUDAR_ORANG);
  }
  _warga_sembunyi.clear();
  _lewat_sembunyi.clear();
}

void SceneDirector::_lepas_aktor(NPC* npc) {
  if (!npc) return;
  // The entry goes at once, so aktor() no longer finds the figure, while the node itself is only
  // queued for freeing and hidden until then. Dead references are swept out in the same pass.
  std::erase_if(_aktor, [npc](const auto& e) { return e.second.get() == npc || !e.second; });
  npc->hide();
  npc->queue_free();
}

void SceneDirector::_hapus_semua_aktor() {
  for (auto& [k, ref] : _aktor) {
    if (NPC* npc = ref.get()) {
      npc->hide();
      npc->queue_free();
    }
  }
  _aktor.clear();
}

// Searches below the INDUK node if the map has one, else the whole map. An empty name finds
// nothing, so callers can pass an optional name unchecked; with duplicate names the first found
// wins.
CutsceneMarker* SceneDirector::_cari_marker(std::string_view nama) const {
  GameMap* map = _peta();
  if (!map || nama.empty()) return nullptr;
  const eng::Node* induk = map->find_child(CutsceneMarker::INDUK);
  if (!induk) induk = map;
  for (CutsceneMarker* m : induk->find_descendants<CutsceneMarker>()) {
    if (m->name() == nama) return m;
  }
  return nullptr;
}

// A marker's position wins and the offset is then ignored. With no name, or a name that is not on
// the map, the point is relative to the player and scaled with their size: offset {100, 0} at a
// factor of 0.5 lands 50 to the right. Without a player the offset itself is the position.
eng::Vector2 SceneDirector::_titik(std::string_view nama, eng::Vector2 offset) const {
  if (!nama.empty()) {
    if (const CutsceneMarker* m = _cari_marker(nama)) return m->global_position();
    eng::log::warn(AREA, eng::formatv("Adegan: titik '%s' tidak ada di map (taruh CutsceneMarker di node TitikAdegan)",
                                      std::string(nama)));
  }
  const Player* p = _pemain();
  if (!p) return offset;
  return p->global_position() + offset * p->size_factor();
}

NPC* SceneDirector::_bawa_aktor(const SceneStep& step, bool boleh_alt) {
  std::string path = step.npc_scene;
  const GameCalendar* cal = GameCalendar::instance.get();
  // `hari_alt` is a set of weekday bits, bit n for get_weekday() == n. The value 33 (binary
  // 100001) means days 0 and 5: 33 >> 5 is 1, so day 5 takes the alternative, while 33 >> 1 is 16,
  // so day 1 does not.
  if (boleh_alt && cal && !step.npc_scene_alt.empty() && ((step.hari_alt >> cal->get_weekday()) & 1)) {
    path = step.npc_scene_alt;
  }
  if (path.empty()) return nullptr;
  GameMap* map = _peta();
  if (!map) return nullptr;
  std::unique_ptr<NPC> baru = buat_warga(path);
  if (!baru) {
    eng::log::warn(AREA, "Adegan: villager scene not found: " + path);
    return nullptr;
  }
  if (!baru->npc_id.empty() && tree()) {
    // The actor stands in for the resident villager.
    for (eng::Node* node : tree()->get_nodes_in_group(Interactable::GROUP)) {
      auto* npc = dynamic_cast<NPC*>(node);
      // Skipping controlled figures keeps an actor already on stage from being hidden as a
      // resident. Those hidden here join the same list and return at the end of the scene.
      if (!npc || npc->npc_id != baru->npc_id || !npc->present || npc->dikendalikan || !map->is_ancestor_of(npc)) {
        continue;
      }
      npc->sembunyi_untuk_adegan();
      _warga_sembunyi.emplace_back(npc);
    }
  }
  // Set before the figure enters the tree, so that a scan for residents cannot mistake it for one.
  baru->dikendalikan = true;
  eng::Node* induk = map->find_child("NPC");
  NPC* npc = (induk ? induk : map)->add_child(std::move(baru));
  // Placed after add_child(), because a global position depends on the parent's transform.
  npc->set_global_position(_titik(step.titik_muncul, step.offset_muncul));
  npc->set_walkable_area(map);
  map->rescale(*npc);
  // The actor enters fully transparent and stays unseen until its alpha is raised, as _pudar() can
  // do.
  eng::Color bening = npc->modulate();
  bening.a = 0.0f;
  npc->set_modulate(bening);
  // Keeps one entry per key, so aktor() answers with the newest figure.
  std::erase_if(_aktor, [&](const auto& e) { return e.first == step.kunci_npc || !e.second; });
  _aktor.emplace_back(step.kunci_npc, npc);
  if (!npc->npc_id.empty()) Relationship::kenalan(npc->npc_id);
  return npc;
}

// Follows the walkable grid when there is one and goes straight to the target when there is no
// grid or no path. The figure is passed as a reference and fetched anew after each frame, since it
// may be freed during the walk.
eng::Task<> SceneDirector::_jalan(eng::NodeRef<Character2D> siapa, eng::Vector2 tujuan, double kecepatan) {
  Character2D* c = siapa.get();
  if (!c) co_return;
  std::vector<eng::Vector2> jalur;
  const eng::MapRoot* area = c->walkable_area();
  if (!area) area = _peta();
  if (area && area->has_walkable_grid()) {
    const eng::WalkableGrid& g = area->walkable_grid();
    for (eng::Vector2 p : g.get_path(g.global_to_local(c->global_position()), g.global_to_local(tujuan))) {
      jalur.push_back(g.local_to_global(p));
    }
    // The path may end a little off the target, so the exact point is added when it is more than 2
    // units away and walkable. For a target that is not walkable the walk ends at the last path
    // point.
    if (!jalur.empty() && jalur.back().distance_to(tujuan) > 2.0f && g.is_walkable_global(tujuan)) {
      jalur.push_back(tujuan);
    }
  }
  if (jalur.empty()) jalur.push_back(tujuan);
  // Walking keeps to the real clock: the speed-up does not hurry the cast.
  double lalu = tree()->real_time();
  for (const eng::Vector2 titik : jalur) {
    while (true) {
      c = siapa.get();
      if (!c) co_return;
      const eng::Vector2 beda = titik - c->global_position();
      // Within 3 units a point counts as reached, so a walk can end that far from its target.
      if (beda.length() <= 3.0f) break;
      co_await eng::next_frame();
      c = siapa.get();
      if (!c) co_return;
      const double kini = tree()->real_time();
      // A long frame counts as 0.1 s at most. At speed 200 a pause of 0.5 s moves the figure 20
      // units instead of letting it leap 100.
      const double dt = std::clamp(kini - lalu, 0.0, 0.1);
      lalu = kini;
      const eng::Vector2 sisa = titik - c->global_position();
      c->dir_index = Character2D::dir_from_vector(sisa);
      c->play_anim("walk");
      const float langkah = static_cast<float>(kecepatan * dt);
      const float panjang = sisa.length();
      // A step that would overshoot lands on the point, which prevents jittering around it and
      // also avoids dividing by a zero length. Otherwise a step of 4 with 50 to go covers 4/50 of
      // the remaining vector.
      c->set_global_position(panjang <= langkah ? titik : c->global_position() + sisa * (langkah / panjang));
    }
  }
  if ((c = siapa.get())) c->play_anim("idle");
}

eng::Task<> SceneDirector::_loncat(eng::NodeRef<Character2D> siapa, eng::Vector2 tujuan, double detik) {
  Character2D* c = siapa.get();
  if (!c) co_return;
  const eng::Vector2 awal = c->global_position();
  // The arc is 35% of the distance, kept between 46 and 170: a jump of 100 gives 46, one of 300
  // gives 105 and one of 600 gives 170.
  const float tinggi = std::clamp(0.35f * awal.distance_to(tujuan), 46.0f, 170.0f);
  c->play_anim("idle");
  eng::AnimatedSprite2D* sprite = c->sprite();
  const eng::Vector2 dasar = sprite ? sprite->offset() : eng::Vector2{};
  // The lower limit keeps the division below away from zero. Unlike a walk, the jump is timed by
  // game time.
  const double lama = std::max(detik, 0.1);
  const double mulai = tree()->game_time();
  while (true) {
    co_await eng::next_frame();
    c = siapa.get();
    if (!c) co_return;
    const float t = static_cast<float>(std::min(1.0, (tree()->game_time() - mulai) / lama));
    c->set_global_position(awal + (tujuan - awal) * t);
    // The node moves in a straight line and only the sprite rises, up being negative y. The factor
    // 4t(1-t) is 0 at both ends and 1 halfway; for a height of 105 it lifts 78.75 at t = 0.25.
    if ((sprite = c->sprite())) sprite->set_offset({dasar.x, dasar.y - tinggi * 4.0f * t * (1.0f - t)});
    if (t >= 1.0f) break;
  }
  if ((sprite = c->sprite())) sprite->set_offset(dasar);
}

// Settles which way a figure looks on arrival. A marker with a direction of its own decides first
// (a negative one means none); otherwise the figure turns to its partner if the step asks for it
// and the partner is someone else.
void SceneDirector::_tiba(Character2D& siapa, const SceneStep& step, Character2D* lawan) {
  if (const CutsceneMarker* m = _cari_marker(step.titik_tujuan); m && m->get_face_dir() >= 0) {
    siapa.dir_index = m->get_face_dir();
    siapa.play_anim("idle");
    return;
  }
  if (step.hadap_lawan && lawan && lawan != &siapa) siapa.face_toward(lawan->global_position());
}

eng::Task<> SceneDirector::_pudar(eng::NodeRef<Character2D> siapa, float alpha, double detik) {
  Character2D* c = siapa.get();
  if (!c || !tree()) co_return;
  eng::Tween* t = tree()->create_tween(c);
  eng::Color warna = c->modulate();
  warna.a = alpha;
  t->tween_property(static_cast<eng::CanvasItem*>(c), &eng::CanvasItem::modulate, &eng::CanvasItem::set_modulate,
                    warna, detik);
  // The tween dies with its figure; the wait does not depend on it.
  co_await eng::wait_seconds(detik);
}

// Searches outward in rings 8 units apart, up to 632, with 16 directions per ring and the vertical
// part flattened to 0.6: the first ring tries (8, 0) and, at 90 degrees, (0, 4.8). The first free
// spot wins, so the player is moved little. If none is free they stay where they are.
void SceneDirector::_pastikan_berdiri() {
  Player* p = _pemain();
  if (!p) return;
  const eng::Vector2 asal = p->global_position();
  if (p->can_stand(asal)) return;
  for (int r = 8; r <= 632; r += 8) {
    for (int k = 0; k < 16; ++k) {
      const double sudut = k * 22.5 * M_PI / 180.0;
      const eng::Vector2 calon = asal + eng::Vector2{static_cast<float>(r * std::cos(sudut)),
                                                     static_cast<float>(0.6 * r * std::sin(sudut))};
      if (!p->can_stand(calon)) continue;
      p->set_global_position(calon);
      if (eng::Camera2D* cam = p->camera()) cam->reset_smoothing();
      return;
    }
  }
}

// --- Camera --------------------------------------------------------------------------------------

eng::Vector2 SceneDirector::_jepit_kamera(eng::Camera2D& cam, eng::Vector2 offset) const {
  const eng::Viewport* vp = cam.viewport();
  const eng::Vector2 layar = vp ? vp->size() : eng::Viewport::DEFAULT_SIZE;
  const eng::Vector2 zoom = cam.zoom();
  // Half of what the camera sees in world units: a view 1280 wide at zoom 2 shows 640, so 320. The
  // minimum zoom prevents a division by zero.
  const eng::Vector2 separuh{layar.x / std::max(zoom.x, 0.01f) / 2.0f, layar.y / std::max(zoom.y, 0.01f) / 2.0f};
  const eng::Vector2 pos = cam.global_position();
  auto jepit = [](float pusat, float bawah, float atas) {
    // The limits cross when the area is narrower than the view, and std::clamp requires them in
    // order. With limits 0 and 400 and a half width of 320 they become 320 and 80, and the result
    // is 200, the middle of the area.
    if (atas < bawah) return (bawah + atas) / 2.0f;
    return std::clamp(pusat, bawah, atas);
  };
  const float x = jepit(pos.x + offset.x, static_cast<float>(cam.limit_left()) + separuh.x,
                        static_cast<float>(cam.limit_right()) - separuh.x);
  const float y = jepit(pos.y + offset.y, static_cast<float>(cam.limit_top()) + separuh.y,
                        static_cast<float>(cam.limit_bottom()) - separuh.y);
  // Clamping works on the view's centre; subtracting the camera position turns it back into an
  // offset.
  return eng::Vector2{x, y} - pos;
}

// Aims at the middle of the box around the player and all living actors. With the player at x 100
// and actors at 300 and 500 the middle is 300, a shift of 200. A longer shift than
// GESER_KAMERA_MAKS is shortened without changing its direction; with no actors only the base
// offset remains.
eng::Vector2 SceneDirector::_target_kamera(eng::Camera2D& cam, const Player& p) const {
  eng::Vector2 target = _offset_dasar;
  eng::Vector2 lo = p.global_position();
  eng::Vector2 hi = lo;
  bool ada = false;
  for (const auto& [k, ref] : _aktor) {
    const NPC* npc = ref.get();
    if (!npc) continue;
    ada = true;
    const eng::Vector2 q = npc->global_position();
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  if (ada) {
    eng::Vector2 geser = (lo + hi) / 2.0f - p.global_position();
    if (geser.length() > GESER_KAMERA_MAKS) geser = geser * (GESER_KAMERA_MAKS / geser.length());
    target = target + geser;
  }
  return _jepit_kamera(cam, target);
}

void SceneDirector::_process(double delta) {
  if (!playing) return;
  const Player* p = _pemain();
  eng::Camera2D* cam = _kamera();
  if (!p || !cam) return;
  const eng::Vector2 target = _target_kamera(*cam, *p);
  // The exponential makes the glide independent of the frame rate: one frame of 0.1 s covers about
  // 33% of the gap, and two of 0.05 s cover the same.
  const float k = static_cast<float>(1.0 - std::exp(-4.0 * delta));
  cam->set_offset(_jepit_kamera(*cam, cam->offset() + (target - cam->offset()) * k));
}

// Polls every 0.1 s until the camera is within 30 units of its target, for about 1.2 s at most, so
// a target that keeps moving cannot stall the scene. The movement itself comes from _process().
eng::Task<> SceneDirector::_tunggu_kamera() {
  for (double t = 0; t < 1.2; t += 0.1) {
    const Player* p = _pemain();
    eng::Camera2D* cam = _kamera();
    if (!p || !cam) co_return;
    if (cam->offset().distance_to(_target_kamera(*cam, *p)) <= 30.0f) co_return;
    co_await eng::wait_seconds(0.1);
  }
}

// --- Turning the cast ----------------------------------------------------------------------------

void SceneDirector::_pembicara_berubah(const std::string& nama, const std::string& baris) {
  Player* p = _pemain();
  Character2D* pembicara = nullptr;
  if (nama == DialogueBox::PEMAIN) {
    pembicara = p;
  } else {
    for (const auto& [k, ref] : _aktor) {
      if (NPC* npc = ref.get(); npc && npc->display_name == nama) {
        pembicara = npc;
        break;
      }
    }
  }
  // A name that matches nobody on stage turns no one and leaves the previous speaker remembered.
  if (!pembicara) return;
  std::vector<Character2D*> pemeran;
  if (p) pemeran.push_back(p);
  for (const auto& [k, ref] : _aktor) {
    if (NPC* npc = ref.get()) pemeran.push_back(npc);
  }
  for (Character2D* c : pemeran) {
    if (c != pembicara) c->face_toward(pembicara->global_position());
  }
  // Taking unsigned char matters, since std::tolower is undefined for negative values such as the
  // bytes of UTF-8 letters.
  auto kecil = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
  };
  const std::string baris_kecil = kecil(baris);
  Character2D* pendengar = nullptr;
  // The listener is sought in three stages: an actor whose name occurs in the line, regardless of
  // case ("PAK RT" matches "pak rt"), then the previous speaker, then the nearest figure. The
  // player is not matched by name here.
  for (Character2D* c : pemeran) {
    const auto* npc = dynamic_cast<NPC*>(c);
    if (c == pembicara || !npc || npc->display_name.empty()) continue;
    if (baris_kecil.find(kecil(npc->display_name)) != std::string::npos) {
      pendengar = c;
      break;
    }
  }
  if (!pendengar && _pembicara_lalu && _pembicara_lalu.get() != pembicara) pendengar = _pembicara_lalu.get();
  if (!pendengar) {
    float terdekat = 0.0f;
    for (Character2D* c : pemeran) {
      if (c == pembicara) continue;
      const float d = c->global_position().distance_to(pembicara->global_position());
      // The first candidate is taken without comparing, as `terdekat` holds no real distance yet.
      // A speaker alone on stage gets no listener and does not turn.
      if (!pendengar || d < terdekat) {
        pendengar = c;
        terdekat = d;
      }
    }
  }
  if (pendengar) {
    pembicara->face_toward(pendengar->global_position());
    pendengar->face_toward(pembicara->global_position());
  }
  // Stored last, because the choice above still needs the speaker before this one.
  _pembicara_lalu = pembicara;
}

// Only raises the mark, outside scenes as well. A wait for it has to begin by clearing it, or an
// earlier tap would count.
void SceneDirector::_unhandled_input(const eng::InputEvent& event) {
  // The text card's skip mark: any accept, mouse button or touch that nobody else took.
  if (event.is_action_pressed("ui_accept")) _tanda_lewati = true;
  if (const auto* m = event.as<eng::MouseButtonEvent>(); m && m->pressed) _tanda_lewati = true;
  if (const auto* t = event.as<eng::TouchEvent>(); t && t->pressed) _tanda_lewati = true;
}

}  // namespace padaro
