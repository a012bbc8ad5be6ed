#include "main/main.hpp"

#include <algorithm>
#include <cmath>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/game_speed.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/box_container.hpp"
#include "engine/camera2d.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/control.hpp"
#include "engine/deferred.hpp"
#include "engine/gui.hpp"
#include "engine/log.hpp"
#include "engine/node2d.hpp"
#include "engine/platform.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "hud/interact_button.hpp"
#include "hud/kolom_kiri_lipat.hpp"
#include "hud/kolom_kiri_sembunyi.hpp"
#include "hud/malam_notif.hpp"
#include "hud/simpan_notif.hpp"
#include "hud/money_hud.hpp"
#include "hud/speed_button.hpp"
#include "hud/status_hud.hpp"
#include "hud/stok_notif.hpp"
#include "hud/touch_joystick.hpp"
#include "items/inventory_button.hpp"
#include "phone/order_online.hpp"
#include "phone/phone_button.hpp"
#include "phone/sms_acak.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "quests/quest_tracker.hpp"
#include "save/muat_peta_simpanan.hpp"
#include "save/save_game.hpp"
#include "settings/settings_button.hpp"
#include "shell/dev_panel.hpp"
#include "shell/login_harian_panel.hpp"
#include "shell/tutorial_director.hpp"
#include "shell/tutorial_guide.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/tagihan.hpp"
#include "story/event_director.hpp"
#include "story/scene_director.hpp"
#include "weather/weather_fx.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

Main::Main() : eng::Node("Main") {}

void Main::set_skala_hud(double skala) {
  skala = std::clamp(skala, 0.8, 2.0);
  _skala_hud = std::round(skala / 0.05) * 0.05;
  _sesuaikan_hud();
}

std::unique_ptr<Main> Main::build() {
  auto main = std::make_unique<Main>();
  main->make_child<eng::Node2D>("World");
  auto* player = main->make_child<Player>();
  player->set_name("Player");
  auto* hud = main->make_child<eng::CanvasLayer>("HUD");
  hud->set_layer(LAYER_HUD);
  hud->make_child<StatusHud>()->set_name("StatusHUD");
  hud->make_child<InteractButton>()->set_name("InteractButton");
  // The one dialogue window: doors, the bed and villagers all speak through it.
  main->make_child<DialogueBox>();
  return main;
}

void Main::_ready() {
  // 1. A stall shift left closed for a while belongs to the game before this one.
  PadaroShop::buang_jeda();

  auto* hud = dynamic_cast<eng::CanvasLayer*>(find_child("HUD"));
  if (hud) {
    hud->add_to_group("hud");  // 2. full-screen scenes hide it
    _bangun_hud(hud);          // 3., 4.
  }
  _tambah_direktur();  // 5.

  // 6., 7. A game started directly uses the scene's own gender.
  if (!SaveGame::from_title) PlayerProfile::gender = jenis_kelamin_pemain;
  auto* player = dynamic_cast<Player*>(find_child("Player"));
  if (player) player->apply_gender();

  // 8. Before the jobs below are connected, so none runs for the restored day.
  if (SaveGame::from_title) SaveGame::pulihkan_kalender();

  // 9., 10. The router's map_changed fires here, before the autosave is connected.
  if (SceneRouter* router = SceneRouter::instance.get()) {
    router->setup(find_child("World"), player);
    _muat_peta_awal();
    // 11. The opening scene starts from black — but only when there is an opening to play, or
    // the game would stay black with input blocked for good.
    if (SaveGame::from_title && !GameFlags::has("intro_warisan")) {
      SceneDirector* director = SceneDirector::instance.get();
      if (director && director->punya_pembuka()) {
        router->set_fade_now(true);
      } else {
        eng::log::warn("Main", "no opening scene to play; the game starts without the black opening");
      }
    }
  }

  // 12. The daily-login panel, now and at every new day.
  if (SaveGame::from_title) {
    eng::spawn(*this, LoginHarianPanel::tampilkan_jika_perlu(*tree()));
    if (GameCalendar* cal = GameCalendar::instance.get()) {
      cal->day_changed.connect(*this, [this](int) {
        eng::spawn(*this, LoginHarianPanel::tampilkan_jika_perlu(*tree()));
      });
    }
  }

  _sambung_tugas_harian();  // 13.

  tree()->close_requested.connect(*this, [this] { _minta_simpan_otomatis(); });
  tree()->app_paused.connect(*this, [this] { _minta_simpan_otomatis(true); });
}

void Main::_bangun_hud(eng::CanvasLayer* hud) {
  hud->make_child<TouchJoystick>();
  hud->make_child<MoneyHud>();
  // The first days' objective banner, over the world at the top centre; it shows by its own rule.
  hud->make_child<TutorialGuide>();
  auto* skala = hud->make_child<eng::Control>("HudSkala");
  skala->set_mouse_filter(eng::MouseFilter::IGNORE);
  _hud_skala = skala;
  // The status display and the interact button move in, keeping their own layout.
  for (const char* name : {"StatusHUD", "InteractButton"}) {
    if (eng::Node* piece = hud->find_child(name)) piece->reparent(skala);
  }
  _sesuaikan_hud();
  tree()->screen_resized.connect(*this, [this](eng::Vector2) { _sesuaikan_hud(); });

  skala->make_child<InventoryButton>();
  auto* kolom = skala->make_child<eng::VBoxContainer>("KolomKiri");
  kolom->add_theme_constant_override("separation", 6);
  kolom->set_mouse_filter(eng::MouseFilter::IGNORE);
  kolom->set_anchors_preset(eng::LayoutPreset::TOP_LEFT);
  // Below the bag button, which holds the corner.
  constexpr float atas = InventoryButton::TEPI + InventoryButton::TINGGI + 6.0f;
  kolom->set_offsets(0, atas, 0, atas);
  kolom->make_child<KolomKiriSembunyi>();
  auto* lipat = kolom->make_child<KolomKiriLipat>();
  lipat->atas->make_child<SimpanNotif>();
  lipat->isi->make_child<MalamNotif>();
  lipat->isi->make_child<StokNotif>();
  skala->make_child<PhoneButton>();
  skala->make_child<SettingsButton>();
  skala->make_child<SpeedButton>();
  lipat->isi->make_child<QuestTracker>();
  skala->make_child<SmsInbox>();
}

void Main::_sesuaikan_hud() {
  if (!_hud_skala || !tree()) return;
  // Drawn skala times larger, yet anchored pieces keep to the edges of the visible area.
  eng::Vector2 screen = eng::Gui::of(*tree()).screen_size();
  float k = static_cast<float>(_skala_hud);
  _hud_skala->set_scale({k, k});
  _hud_skala->set_position({0, 0});
  _hud_skala->set_size(screen / k);
}

void Main::_tambah_direktur() {
  make_child<SceneDirector>();
  make_child<WeatherFX>();
  make_child<EventDirector>();
  make_child<GameSpeed>();
  make_child<TutorialDirector>();
  if (_hud_skala && (eng::Platform::is_debug_build() || eng::Platform::has_feature("dev"))) {
    _hud_skala->make_child<DevPanel>();
  }
}

void Main::_muat_peta_awal() {
  SceneRouter* router = SceneRouter::instance.get();
  // A saved map that no longer exists falls back to the start map and its spawn.
  if (muat_peta_simpanan(*router)) {
    SaveGame::pending_map.clear();
    return;
  }
  router->load_map(start_map, start_spawn);
}

void Main::_cek_quest() {
  const DailyQuest::Pesan pesan = DailyQuest::periksa_gagal();
  if (pesan.empty()) return;
  // Without an inbox the message is lost; the quest's own change stands.
  if (SmsInbox* inbox = SmsInbox::instance.get()) inbox->send("Papan Quest", pesan.teks, {}, {}, pesan.isi);
}

void Main::_tugas_awal() {
  _cek_quest();
  OrderOnline::kirim_jatuh_tempo();
  PadaroLevel2::harian();
  PesananNpc::periksa_kedaluwarsa();
}

void Main::_tugas_hari_baru() {
  OrderOnline::kirim_jatuh_tempo();
  PadaroLevel2::harian();
  _cek_quest();
  PesananNpc::harian();
  GameCalendar* c = GameCalendar::instance.get();
  if (c && PlayerProfile::terapkan_jadwal(c->get_weekday())) {
    if (auto* p = dynamic_cast<Player*>(tree()->get_first_node_in_group("player"))) p->apply_gender();
  }
  Tagihan::harian();
  SmsAcak::harian();
}

void Main::_sambung_tugas_harian() {
  GameCalendar* cal = GameCalendar::instance.get();
  // Once at start, at the end of this frame.
  eng::call_deferred([this] { _tugas_awal(); }, lifetime());
  if (cal) {
    // A date restored in play (a load in place) is a game starting again, not a new day: a
    // second run of the day's jobs would send its messages twice and draw its chances anew.
    cal->day_changed.connect(*this, [this](int) {
      const GameCalendar* c = GameCalendar::instance.get();
      if (c && c->sedang_memulihkan()) {
        eng::call_deferred([this] { _tugas_awal(); }, lifetime());
      } else {
        _tugas_hari_baru();
      }
    });
    cal->phase_changed.connect(*this, [this](Phase p) {
      const GameCalendar* c = GameCalendar::instance.get();
      if (c && c->sedang_memulihkan()) return;
      if (p == Phase::MALAM) _cek_quest();
      _minta_simpan_otomatis();
    });
  }
  if (SceneRouter* router = SceneRouter::instance.get()) {
    router->map_changed.connect(*this, [this](GameMap*) { _minta_simpan_otomatis(); });
  }
}

void Main::_minta_simpan_otomatis(bool tunggu) {
  if (!SaveGame::from_title) return;
  eng::call_deferred([tunggu] {
    SaveGame::simpan_otomatis();
    if (tunggu) SaveGame::tunggu_tulis();
  });
}

void register_main_scene() {
  eng::SceneRegistry::register_scene(Main::SCENE, [] { return std::unique_ptr<eng::Node>(Main::build()); });
}

}  // namespace padaro
