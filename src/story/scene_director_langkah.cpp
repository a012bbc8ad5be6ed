// The steps a special scene runs (SceneDirector::jalankan_langkah): the cast coming, walking,
// hopping and leaving, dialogues and their effects, gifts, flags and messages, fades, the text
// card, the change of map inside a scene, the opening illustration, the phase and minigames.
#include <algorithm>

#include "activities/kuli_minigame.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "drinks/tutor_minuman.hpp"
#include "engine/camera2d.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/engine.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "minigames/mei_minigame.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/quest_bantu.hpp"
#include "shops/gear_shop_panel.hpp"
#include "stall/padaro_level2.hpp"
#include "story/cutscene_marker.hpp"
#include "story/efek_dialog.hpp"
#include "story/intro_ilustrasi.hpp"
#include "story/scene_director.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_waypoint.hpp"
#include "villagers/relationship.hpp"
#include "widgets/info_kartu.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

using Tipe = SceneStep::Tipe;

constexpr std::string_view AREA = "SceneDirector";
constexpr eng::Color WARNA_KARTU{0.95f, 0.93f, 0.85f};
// The order carries meaning: an entry's index is cast straight to KuliMinigame::Mode in mode_kuli,
// so this list and that enum must stay in the same order.
constexpr const char* KULI[] = {"kuli_pasir", "kuli_karung", "kuli_bata"};

// Finds the key's index in KULI and uses it as the mode's number, so "kuli_karung" gives 1. A key
// that is not listed falls back to PASIR, so a misspelt record still starts a game.
KuliMinigame::Mode mode_kuli(std::string_view kunci) {
  for (int i = 0; i < 3; ++i) {
    if (kunci == KULI[i]) return static_cast<KuliMinigame::Mode>(i);
  }
  return KuliMinigame::Mode::PASIR;
}

// Takes the text by value because it lowers it in place, so "Malam" and "malam" read alike. Empty
// or unknown text means PAGI.
Phase fase_dari(std::string teks) {
  std::transform(teks.begin(), teks.end(), teks.begin(), [](unsigned char c) { return std::tolower(c); });
  if (teks == "siang") return Phase::SIANG;
  if (teks == "malam") return Phase::MALAM;
  return Phase::PAGI;
}

}  // namespace

// Takes the step by value: the coroutine stays suspended over many frames, and a reference could
// outlive the caller's record. The raw pointers fetched at the top are for use before the first
// wait; after a wait, figures are reached through a NodeRef that is asked again, since the map may
// have been freed meanwhile.
eng::Task<> SceneDirector::jalankan_langkah(SceneStep step) {
  if (debug) {
    eng::log::info(AREA, std::string("[adegan] ") + SceneStep::nama_tipe(step.tipe) + " " + step.kunci_npc + " " +
                             step.titik_tujuan + " " + step.file_dialog);
  }
  SceneRouter* router = SceneRouter::instance.get();
  Player* pemain = _pemain();
  const float skala = pemain ? pemain->size_factor() : 1.0f;
  NPC* npc = aktor(step.kunci_npc);
  const eng::NodeRef<Character2D> ref_npc(npc);

  switch (step.tipe) {
    case Tipe::NPC_DATANG: {
      const eng::NodeRef<Character2D> baru(_bawa_aktor(step, true));
      // No actor could be brought in, so the step ends here and the scene goes on with its next
      // one.
      if (!baru) co_return;
      co_await _pudar(baru, 1.0f, 0.3);
      co_await _jalan(baru, _titik(step.titik_tujuan, step.offset_tujuan), step.kecepatan);
      // The walk can end because the figure was freed, so the reference is asked again before the
      // arrival pose is applied. The player is also looked up afresh.
      if (Character2D* c = baru.get()) _tiba(*c, step, _pemain());
      break;
    }
    case Tipe::DIALOG:
      co_await _langkah_dialog(step);
      break;
    case Tipe::NPC_PERGI: {
      if (!npc) co_return;
      // With no marker named, the way out is measured from the actor itself and not from the
      // player, which is why the scale is applied here and not left to _titik. An actor at (600,
      // 300) with the default offset (-110, 10) and scale 0.5 leaves toward (545, 305).
      const eng::Vector2 tujuan = step.titik_tujuan.empty() ? npc->global_position() + step.offset_tujuan * skala
                                                            : _titik(step.titik_tujuan, {});
      co_await _jalan(ref_npc, tujuan, step.kecepatan);
      co_await _pudar(ref_npc, 0.0f, 0.4);
      // The actor is released only after walking off and fading, or it would vanish in mid-step.
      // The reference holds a Character2D, so the NPC is recovered by a cast, which gives null if
      // the figure has gone.
      _lepas_aktor(dynamic_cast<NPC*>(ref_npc.get()));
      break;
    }
    case Tipe::TUNGGU:
      co_await eng::wait_seconds(std::max(step.detik, 0.0));
      break;
    case Tipe::HADAP:
      // Both turn toward each other, so the step needs both and does nothing when one is absent.
      if (npc && pemain) {
        npc->face_toward(pemain->global_position());
        pemain->face_toward(npc->global_position());
      }
      break;
    case Tipe::BERI_BARANG:
      if (!step.id.empty()) Inventory::add(step.id, step.jumlah);
      break;
    case Tipe::TAMBAH_RELASI:
      if (!step.id.empty()) Relationship::tambah(step.id, step.jumlah);
      break;
    case Tipe::SET_FLAG:
      co_await _set_flag(step);
      break;
    case Tipe::KIRIM_SMS:
      if (SmsInbox* inbox = SmsInbox::instance.get()) inbox->send(step.teks, step.isi_sms);
      break;
    case Tipe::NPC_JALAN:
      if (!npc) co_return;
      co_await _jalan(ref_npc, _titik(step.titik_tujuan, step.offset_tujuan), step.kecepatan);
      if (Character2D* c = ref_npc.get()) _tiba(*c, step, _pemain());
      break;
    case Tipe::PEMAIN_PINDAH: {
      if (!pemain || !router) co_return;
      const eng::NodeRef<Player> p(pemain);
      // The jump happens behind the black screen. Setting the position before this wait would show
      // the player leaping across the map.
      co_await router->fade_out();
      if (Player* q = p.get()) {
        q->set_global_position(_titik(step.titik_tujuan, step.offset_tujuan));
        // Without the reset the camera would still be gliding from the old place when the picture
        // returns.
        if (eng::Camera2D* cam = q->camera()) cam->reset_smoothing();
        _tiba(*q, step, _aktor_pertama());
      }
      co_await router->fade_in();
      break;
    }
    case Tipe::PEMAIN_JALAN: {
      if (!pemain) co_return;
      const eng::NodeRef<Character2D> p(pemain);
      co_await _jalan(p, _titik(step.titik_tujuan, step.offset_tujuan), step.kecepatan);
      if (Character2D* c = p.get()) _tiba(*c, step, _aktor_pertama());
      break;
    }
    case Tipe::HADAP_ARAH:
      if (Character2D* c = _karakter(step)) {
        // Clamped before the cast, because a step built in code has not passed the range check of
        // the record reader. TETAP names no direction of its own, so it is shown as facing down.
        const auto arah = static_cast<NPCWaypoint::Face>(std::clamp(step.arah, 0, 4));
        c->dir_index = arah == NPCWaypoint::Face::TETAP ? Character2D::DIR_DOWN : NPCWaypoint::face_dir(arah);
        c->play_anim("idle");
      }
      break;
    case Tipe::EMOTE:
      if (Character2D* c = _karakter(step)) {
        c->emote(step.teks, step.detik);
        // Waits as long as the emote was asked to last, so the next step begins after it. A
        // negative time counts as no wait.
        co_await eng::wait_seconds(std::max(step.detik, 0.0));
      }
      break;
    case Tipe::SFX:
      if (!step.teks.empty()) Sfx::play(pemain ? static_cast<eng::Node*>(pemain) : this, step.teks);
      break;
    case Tipe::FADE_HITAM:
      if (router) co_await router->fade_out();
      break;
    case Tipe::FADE_TERANG:
      if (router) co_await router->fade_in();
      break;
    case Tipe::PINDAH_MAP:
      co_await _pindah_map(step);
      break;
    case Tipe::TEKS_LAYAR:
      co_await _kartu_teks(step.teks, step.detik);
      break;
    case Tipe::ILUSTRASI_INTRO:
      _ilustrasi_dilewati = co_await IntroIlustrasi::mainkan(*tree());
      break;
    case Tipe::SET_FASE:
      if (GameCalendar* cal = GameCalendar::instance.get()) cal->set_phase(fase_dari(step.teks));
      break;
    case Tipe::POPUP_INFO:
      co_await InfoKartu::tampilkan(*tree(), step.id, step.teks);
      break;
    case Tipe::MINIGAME:
      co_await _langkah_minigame(step);
      break;
    case Tipe::LONCAT: {
      Character2D* c = _karakter(step);
      // A hop may also be an actor's entrance: when nobody stands under the key and the step names
      // a villager scene, the actor is brought in here, without the alternate scene that
      // NPC_DATANG allows. This comes before the destination is worked out, since an offset counts
      // from where the actor now stands.
      if (!c && !step.untuk_pemain && !step.npc_scene.empty()) c = _bawa_aktor(step, false);
      if (!c) co_return;
      const eng::Vector2 tujuan = step.titik_tujuan.empty() ? c->global_position() + step.offset_tujuan * skala
                                                            : _titik(step.titik_tujuan, {});
      // Makes the figure fully visible at once, where NPC_DATANG fades it up over 0.3 seconds.
      // Only alpha changes, so a tint on the figure survives.
      eng::Color warna = c->modulate();
      warna.a = 1.0f;
      c->set_modulate(warna);
      if (!step.teks.empty()) Sfx::play(c, step.teks);
      const eng::NodeRef<Character2D> ref(c);
      co_await _loncat(ref, tujuan, step.detik);
      // Started without waiting, the hop runs on by itself: nobody waits to see it land.
      if (Character2D* d = ref.get(); d && !step.tanpa_menunggu) _tiba(*d, step, _pemain());
      break;
    }
    case Tipe::NPC_HILANG:
      if (!npc) co_return;
      // Unlike NPC_PERGI the actor fades where it stands, over at least 0.3 seconds even when the
      // record says 0.
      co_await _pudar(ref_npc, 0.0f, std::max(step.detik, 0.3));
      _lepas_aktor(dynamic_cast<NPC*>(ref_npc.get()));
      break;
  }
}

// Plays one dialogue file to its end, then applies the effect its ending left in the box's
// last_action. A missing box or an unreadable file ends the step quietly, and the scene continues.
eng::Task<> SceneDirector::_langkah_dialog(SceneStep step) {
  if (step.file_dialog.empty()) co_return;
  co_await _tunggu_kamera();
  // Only this dialogue's own ending counts: another line still open is let finish first, and
  // the previous ending is cleared, so a refused start never applies old effects again.
  while (DialogueBox::is_active()) co_await eng::next_frame();
  const eng::NodeRef<DialogueBox> box(DialogueBox::instance.get());
  if (!box) co_return;
  std::optional<DialogueData> data = DialogueParser::load_file(step.file_dialog);
  if (!data) co_return;
  // Looked up only now, after the waits above, so the pointer is current. With no actor under the
  // key the speaker's name is passed empty.
  const NPC* npc = aktor(step.kunci_npc);
  std::string pembicara = npc ? npc->display_name : std::string();
  box->last_action.clear();
  co_await box->start(std::move(data), std::move(pembicara));
  if (!box) co_return;
  // Copied out of the box, because the effects below take time and the box could be freed while
  // they run.
  const std::string aksi = box->last_action;
  co_await EfekDialog::terapkan(*tree(), aksi);
  // The shop opens after the effects are done, and the step lasts until it returns, so the scene's
  // next step does not start over an open panel.
  if (aksi == "beli_pancing") co_await GearShopPanel::buka(*tree(), GearShopPanel::JUDUL);
}

// The step's text picks the game: the drinks tutorial, a "kuli_" job, or else a name handed to
// MeiMinigame. Each result becomes a number of stars, and the tutorial leaves it at 0.
eng::Task<> SceneDirector::_langkah_minigame(SceneStep step) {
  // The game before still counts as open until its frame ends; it would answer 0 at once.
  while (MeiMinigame::is_open() || KuliMinigame::is_open()) co_await eng::next_frame();
  int bintang = 0;
  if (step.teks == "tutor_minuman") {
    co_await TutorMinuman::jalankan(*tree());
  } else if (step.teks.starts_with("kuli_")) {
    const int persen = co_await KuliMinigame::kerja_quest(*tree(), mode_kuli(step.teks));
    // A negative percentage is not converted but counts as 0 stars, so it can never earn the
    // relationship point below.
    bintang = persen < 0 ? 0 : QuestBantu::bintang_dari_persen(persen);
  } else {
    bintang = co_await MeiMinigame::mainkan(*tree(), step.teks);
  }
  // The reward is fixed at one point for three stars or more; the step's own amount plays no part
  // here.
  if (bintang >= 3 && !step.id.empty()) Relationship::tambah(step.id, 1);
}

// Setting a flag is normally instant. Only the flag that completes the stall's second level, set
// while the player is on that very map, also rebuilds the map behind a fade. The flag is stored
// first, so it already holds when the map is refreshed.
eng::Task<> SceneDirector::_set_flag(SceneStep step) {
  if (step.teks.empty()) co_return;
  GameFlags::set_flag(step.teks);
  SceneRouter* router = SceneRouter::instance.get();
  const GameMap* map = _peta();
  if (step.teks != PadaroLevel2::FLAG_SELESAI || !router || !map || map->scene_path() != PadaroLevel2::MAP_PADARO) {
    co_return;
  }
  const eng::NodeRef<SceneRouter> r(router);
  co_await router->fade_out();
  PadaroLevel2::segarkan_map();
  // The refreshed map is a new one: its cast and its villagers are not this scene's.
  _aktor.clear();
  _sembunyikan_orang();
  co_await eng::wait_seconds(0.3);
  if (r) co_await r->fade_in();
}

// Changes the map in the middle of a scene, behind black: the cast is forgotten, the new map
// loaded, the player locked again and the new villagers hidden before the picture returns.
eng::Task<> SceneDirector::_pindah_map(SceneStep step) {
  SceneRouter* router = SceneRouter::instance.get();
  if (step.map_tujuan.empty() || !router) co_return;
  const eng::NodeRef<SceneRouter> r(router);
  co_await router->fade_out();
  if (!r) co_return;
  // The old map takes its cast and its hidden people with it.
  _aktor.clear();
  _warga_sembunyi.clear();
  _lewat_sembunyi.clear();
  // A failed load is logged but does not end the step. The lines below still run, so the screen is
  // lit again and does not stay black.
  if (!r->load_map(step.map_tujuan, step.spawn_tujuan)) {
    eng::log::warn(AREA, "Adegan: map tidak bisa dimuat: " + step.map_tujuan);
  }
  // The player is looked up again after the load and put back under the scene's control, or input
  // could move them while the remaining steps play.
  if (Player* p = _pemain()) {
    p->can_control = false;
    p->dikendalikan = true;
  }
  _sembunyikan_orang();
  co_await eng::wait_seconds(0.3);
  // The card appears while the screen is still black. _kartu_teks sees that and leaves the fade
  // alone, so the fade-in below is the only one.
  if (!step.teks.empty()) co_await _kartu_teks(step.teks, step.detik);
  if (r) co_await r->fade_in();
}

// Shows a text on black, holds it, fades it and removes it. The layer is a child of the director
// and not of the map, so it does not depend on the map's life.
eng::Task<> SceneDirector::_kartu_teks(std::string teks, double detik) {
  auto* layer = make_child<eng::CanvasLayer>("KartuTeks");
  layer->set_layer(LAYER_TEKS);
  auto* label = layer->make_child<eng::Label>("Teks");
  label->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  label->set_offset(eng::Side::LEFT, 140.0f);
  label->set_offset(eng::Side::RIGHT, -140.0f);
  label->set_text(tr(teks));
  label->set_horizontal_alignment(eng::HAlign::CENTER);
  label->set_vertical_alignment(eng::VAlign::CENTER);
  label->set_autowrap_mode(eng::AutowrapMode::WORD);
  label->add_theme_font_size_override("font_size", 28);
  label->add_theme_color_override("font_color", WARNA_KARTU);
  // Ignoring the mouse lets a click pass through the full-screen label and reach the director as
  // unhandled input, which is what the skip mark listens to.
  label->set_mouse_filter(eng::MouseFilter::IGNORE);
  label->set_modulate(eng::Color(1, 1, 1, 0));
  const eng::NodeRef<eng::Label> ref(label);

  eng::NodeRef<SceneRouter> router(SceneRouter::instance.get());
  // Remembers whether this card darkened the screen itself. If the fade already stood above 0.9,
  // the caller wanted black and the card must not light the screen at its end.
  const bool gelapkan = router && router->fade_alpha() <= 0.9f;
  if (gelapkan) co_await router->fade_out();
  if (ref) {
    eng::Tween* t = tree()->create_tween(ref.get());
    t->tween_property(static_cast<eng::CanvasItem*>(ref.get()), &eng::CanvasItem::modulate,
                      &eng::CanvasItem::set_modulate, eng::Color(1, 1, 1, 1), 0.8);
  }
  // Held on the real clock, so the speed-up does not cut the card short; a tap ends it.
  _tanda_lewati = false;
  // The extra 0.8 seconds cover the text's fade-in, so the requested time counts from full
  // visibility. A record with 3 seconds holds 3.8, and one with 0 holds 1.8.
  const double tahan = std::max(detik, 1.0) + 0.8;
  double lalu = tree()->real_time();
  for (double t = 0; t < tahan && !_tanda_lewati;) {
    co_await eng::next_frame();
    const double kini = tree()->real_time();
    t += kini - lalu;
    lalu = kini;
  }
  if (ref) {
    eng::Tween* t = tree()->create_tween(ref.get());
    t->tween_property(static_cast<eng::CanvasItem*>(ref.get()), &eng::CanvasItem::modulate,
                      &eng::CanvasItem::set_modulate, eng::Color(1, 1, 1, 0), 0.5);
  }
  // As long as the fade-out above; freeing the layer sooner would cut the text off.
  co_await eng::wait_seconds(0.5);
  layer->queue_free();
  if (gelapkan && router) co_await router->fade_in();
}

}  // namespace padaro
