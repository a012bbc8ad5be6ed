/*
 * Acts as a map door that opens the stall over the paused world. Each frame the door picks its
 * label, and interact starts a coroutine that fades out, builds or resumes the stall, waits until
 * it is closed or put aside, and gives control back. That coroutine runs on the router when there
 * is one and uses none of the door's members, holding router, player and stall through references
 * that turn null when the node goes. The router's busy flag is up during the main fades and down
 * while the stall is played.
 */
#include "stall/shop_entrance.hpp"

#include <array>
#include <memory>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "engine/canvas_item.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/log.hpp"
#include "engine/map_build_context.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/tiled_map.hpp"
#include "engine/tween.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/padaro_tutorial.hpp"
#include "widgets/info_kartu.hpp"
#include "villagers/speech_bubble.hpp"
#include "world/character2d.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

// The world stands still and the HUD goes while the stall is up.
void atur_dunia(eng::SceneTree& tree, bool jalan) {
  // Only the router's world is stopped, not the router, which still has to run the fades.
  if (SceneRouter* r = SceneRouter::instance.get()) {
    if (eng::Node* w = r->world()) w->set_process_mode(jalan ? eng::ProcessMode::INHERIT : eng::ProcessMode::DISABLED);
  }
  for (eng::Node* n : tree.get_nodes_in_group("hud")) {
    if (auto* l = dynamic_cast<eng::CanvasLayer*>(n)) {
      l->set_visible(jalan);
    } else if (auto* c = dynamic_cast<eng::CanvasItem*>(n)) {
      c->set_visible(jalan);
    }
  }
}

// Without a router this finishes at once, so a visit also works with no fades. The reference
// parameter is fine because the caller awaits the task while its own NodeRef is alive.
eng::Task<> gelap(const eng::NodeRef<SceneRouter>& router) {
  if (SceneRouter* r = router.get()) co_await r->fade_out();
}

eng::Task<> terang(const eng::NodeRef<SceneRouter>& router) {
  if (SceneRouter* r = router.get()) co_await r->fade_in();
}

void set_busy(const eng::NodeRef<SceneRouter>& router, bool busy) {
  if (SceneRouter* r = router.get()) r->busy = busy;
}

}  // namespace

// The two stall properties are removed from a copy before the base class reads it, then taken from
// the untouched original. A missing property keeps the door's present value.
void ShopEntrance::apply_settings(ShopEntrance& d, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  eng::TiledObject base = o;
  for (const char* k : {"shop_scene", "label_tutup"}) base.properties.erase(eng::Variant(k));
  MapDoor::apply_settings(d, base, ctx);
  d.shop_scene = ctx.prop_string(o, "shop_scene", d.shop_scene);
  d.label_tutup = ctx.prop_string(o, "label_tutup", d.label_tutup);
}

void ShopEntrance::_enter_tree() {
  // Saves the map's label as the open one before _process begins to overwrite label.
  _label_buka = label;
  MapDoor::_enter_tree();
}

// Without a calendar, or in the PAGI phase, the answer is no; otherwise it is no only while the
// phase key equals the one stored in fase_tutup.
bool ShopEntrance::bisa_buka() {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal || cal->phase == Phase::PAGI) return false;
  return PadaroState::fase_tutup != PadaroState::kunci_fase();
}

void ShopEntrance::_process(double delta) {
  // A stall put aside comes first, whatever the phase. The reference binds to a temporary string,
  // whose life it extends to the end of the function.
  const std::string& want = PadaroShop::ada_jeda() ? std::string(LABEL_LANJUT)
                            : bisa_buka()          ? _label_buka
                                                   : label_tutup;
  if (label != want) label = want;
  MapDoor::_process(delta);
}

// Refuses during a router transition or while a stall instance exists, so a second visit can't
// start on top of the first.
bool ShopEntrance::can_interact(Player& player) {
  const SceneRouter* router = SceneRouter::instance.get();
  if ((router && router->busy) || PadaroShop::instance.get()) return false;
  return Character2D::jarak_titik(*this, player) <= interact_radius;
}

// True from the end of the intro until the lesson is marked done, or whenever a repeat was asked
// for.
bool ShopEntrance::perlu_tutorial() {
  return (GameFlags::has("intro_selesai") && !GameFlags::has("tutor_warung")) || GameFlags::has("tutor_ulang");
}

void ShopEntrance::interact(Player& player) {
  eng::SceneTree* t = tree();
  if (!t) return;
  // The door goes with its map; the router stays and runs while the world is paused.
  eng::Object* owner = SceneRouter::instance.get();
  if (!owner) owner = this;
  // perlu_tutorial is evaluated before the coroutine starts, which matters because the coroutine
  // erases "tutor_ulang" early on.
  eng::spawn(*owner, jalankan_warung(*t, shop_scene, perlu_tutorial(), &player));
}

eng::Task<> ShopEntrance::jalankan_warung(eng::SceneTree& tree, std::string scene_path, bool tutorial, Player* p,
                                          bool tutorial_minuman) {
  eng::NodeRef<SceneRouter> router(SceneRouter::instance.get());
  eng::NodeRef<Player> player(p);
  set_busy(router, true);
  if (Player* pl = player.get()) pl->can_control = false;
  // Cleared at the start so that finding it after the stall closes means it was set during this
  // visit.
  GameFlags::flags.erase(eng::Variant("tutor_ulang"));

  bool ulang = true;
  while (ulang) {
    ulang = false;
    co_await gelap(router);
    eng::NodeRef<PadaroShop> shop;
    // A lesson skips this branch and gets a newly built stall, even when another one is put aside.
    if (!tutorial && PadaroShop::ada_jeda()) {
      shop = PadaroShop::sedang_jeda.get();
      atur_dunia(tree, false);
      shop->terapkan_lanjut();
    } else {
      std::unique_ptr<eng::Node> node = eng::SceneRegistry::build(scene_path);
      auto* as_shop = dynamic_cast<PadaroShop*>(node.get());
      if (!as_shop) {
        // Nothing to show: the visit is undone and the player walks on.
        eng::log::error("ShopEntrance", "'" + scene_path + "' is no stall scene");
        atur_dunia(tree, true);
        co_await terang(router);
        break;
      }
      // Both switches must be set before add_child, whose setup decides tutorial_gagal, read right
      // after it.
      as_shop->tutorial = tutorial;
      as_shop->tutorial_minuman = tutorial && tutorial_minuman;
      node.release();
      shop = tree.root()->add_child(std::unique_ptr<PadaroShop>(as_shop));
      if (as_shop->tutorial_gagal) {
        // The lesson could not be laid out from the loaded content: the stall closes before it
        // shows (its sandbox puts the real stall back), the player is told, and walks on.
        PadaroTutorial::ditolak = true;
        as_shop->queue_free();
        atur_dunia(tree, true);
        co_await terang(router);
        set_busy(router, false);
        co_await InfoKartu::tampilkan(tree, PadaroTutorial::JUDUL_TOLAK, PadaroTutorial::PESAN_TOLAK);
        // Leaving the loop here skips the "tutor_warung" flag, so a refused lesson isn't recorded
        // as done.
        tutorial = false;
        break;
      }
      atur_dunia(tree, false);
    }
    co_await terang(router);
    set_busy(router, false);

    // Closed or put aside; a freed stall counts as closed.
    enum class Hasil { NONE, TUTUP, JEDA } hasil = Hasil::NONE;
    if (PadaroShop* s = shop.get()) {
      // The first signal wins. The handlers write to a local of this coroutine, so they are
      // disconnected once the wait is over if the stall still exists.
      auto c1 = s->closed.connect([&hasil] { if (hasil == Hasil::NONE) hasil = Hasil::TUTUP; });
      auto c2 = s->dijeda.connect([&hasil] { if (hasil == Hasil::NONE) hasil = Hasil::JEDA; });
      while (hasil == Hasil::NONE && shop.get()) co_await eng::next_frame();
      if (PadaroShop* s2 = shop.get()) {
        s2->closed.disconnect(c1);
        s2->dijeda.disconnect(c2);
      }
    }
    set_busy(router, true);
    co_await gelap(router);
    // The stall is set aside while the screen is dark and is not freed; the next visit without a
    // lesson resumes it through sedang_jeda.
    if (hasil == Hasil::JEDA && shop.get()) {
      shop->terapkan_jeda();
      atur_dunia(tree, true);
      co_await terang(router);
      break;
    }
    if (PadaroShop* s = shop.get()) s->queue_free();
    atur_dunia(tree, true);
    co_await terang(router);
    if (tutorial) GameFlags::set_flag("tutor_warung");
    // A repeat asked for inside the stall runs the loop once more as a lesson, without returning
    // control to the player in between.
    if (GameFlags::has("tutor_ulang")) {
      GameFlags::flags.erase(eng::Variant("tutor_ulang"));
      tutorial = true;
      ulang = true;
    }
  }

  set_busy(router, false);
  if (Player* pl = player.get()) {
    pl->can_control = true;
    // After a lesson the remark is held back and ucap_habis stays set here, so a later normal
    // visit can still use it.
    if (PadaroState::ucap_habis && !tutorial) {
      PadaroState::ucap_habis = false;
      ucap_stok_habis(*pl);
    }
  }
}

void ShopEntrance::ucap_stok_habis(Player& player) {
  static constexpr std::array<const char*, 3> UCAPAN{"Dagangan ludes semua! Waktunya belanja stok ke Pasar.",
                                                    "Habis terjual! Saatnya restock di Pasar.",
                                                    "Wah, stok sudah kosong. Ke Pasar dulu, ah!"};
  auto b = std::make_unique<SpeechBubble>("UcapStokHabis");
  b->target = &player;
  b->tinggi = 190.0f;
  SpeechBubble* balon = player.add_child(std::move(b));
  // The range includes both ends, so 0 to 2 matches the three phrases; change it along with the
  // array.
  balon->say(tr(UCAPAN[static_cast<size_t>(eng::randi_range(0, 2))]), 4.0);
  if (eng::SceneTree* t = player.tree()) {
    eng::NodeRef<SpeechBubble> ref(balon);
    eng::Tween* tw = t->create_tween(balon);
    tw->tween_interval(5.0);
    // The bubble may be gone before the five seconds are up, so the callback checks a NodeRef
    // instead of a bare pointer.
    tw->tween_callback([ref] {
      if (SpeechBubble* x = ref.get()) x->queue_free();
    });
  }
}

}  // namespace padaro
