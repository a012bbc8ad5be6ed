/*
 * Gives each test a fresh scene tree over static services that are reset both before and after it.
 * Time moves only through step, which advances the fake clock and the tree together. Key events
 * wait in the tree's queue until such a step, while actions go straight to the input state. The
 * world helpers build on the same tree, which owns the nodes they return.
 */
#include "support/test_game.hpp"

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/game_speed.hpp"
#include "core/inventory.hpp"
#include "core/layar_penuh.hpp"
#include "core/player_profile.hpp"
#include "core/sfx.hpp"
#include "engine/audio_server.hpp"
#include "engine/audio_stream.hpp"
#include "engine/cpu_particles2d.hpp"
#include "engine/deferred.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/input_map.hpp"
#include "engine/map_builder.hpp"
#include "engine/node2d.hpp"
#include "engine/node_registry.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/theme.hpp"
#include "engine/translation_server.hpp"
#include "engine/viewport.hpp"
#include "items/buff_makanan.hpp"
#include "items/penyimpanan.hpp"
#include "minigames/mei_minigame.hpp"
#include "phone/order_online.hpp"
#include "quests/daily_quest.hpp"
#include "phone/sms_inbox.hpp"
#include "save/cloud_save.hpp"
#include "save/game_services_plugin.hpp"
#include "save/save_game.hpp"
#include "settings/audio_settings.hpp"
#include "settings/bahasa.hpp"
#include "settings/grafis_settings.hpp"
#include "settings/kontrol_settings.hpp"
#include "shell/info_awal.hpp"
#include "shell/login_harian.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "stall/padaro_tutorial.hpp"
#include "stall/review_warung.hpp"
#include "story/event_director.hpp"
#include "story/event_kampung.hpp"
#include "villagers/kantong_baris.hpp"
#include "villagers/relationship.hpp"
#include "weather/cuaca.hpp"
#include "weather/world_classes.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro_test {

// Static state outlives a test within one process, so a service left out of this list would carry
// its values into the next test.
void reset_all_services() {
  eng::Engine::time_scale = 1.0;
  eng::Engine::_reset_counters();
  eng::InputMap::load_defaults();
  eng::Input::reset();
  eng::clear_deferred();
  eng::TranslationServer::clear();
  eng::AudioServer::reset();
  eng::AudioStream::clear_cache();
  eng::NodeRegistry::reset();
  eng::CpuParticles2D::set_amount_scale(1.0f);
  eng::Theme::reset_default();
  padaro::Sfx::reset();
  padaro::Cuaca::reset();
  padaro::EventKampung::reset();
  padaro::PadaroState::reset();
  padaro::PadaroTutorial::ditolak = false;
  padaro::DailyReport::reset();
  padaro::DailyReport::senyap = false;
  padaro::GameFlags::reset();
  padaro::Inventory::reset();
  padaro::PlayerProfile::reset();
  padaro::Relationship::reset();
  padaro::KantongBaris::reset();
  padaro::SaveGame::reset();
  padaro::CloudSave::reset();
  padaro::GameServicesPlugin::kosongkan();
  padaro::GameSpeed::reset();
  padaro::LayarPenuh::reset();
  // Empties the optional seed, so a seed set by one minigame test does not reach later tests.
  padaro::MeiMinigame::benih_uji.reset();
  padaro::ReviewWarung::reset();
  padaro::BuffMakanan::reset();
  padaro::OrderOnline::reset();
  padaro::Penyimpanan::reset();
  padaro::SmsInbox::reset();
  padaro::AudioSettings::reset();
  padaro::Bahasa::reset();
  padaro::GrafisSettings::reset();
  padaro::KontrolSettings::reset();
  // A plain static flag with no reset call beside it; left true, it would still be true in the
  // next test.
  padaro::InfoAwal::sudah_tampil = false;
  padaro::LoginHarian::reset();
  padaro::EventDirector::berjalan = false;
  padaro::DailyQuest::dev_paksa.clear();
}

void TestGame::SetUp() {
  // Also run here, not just in TearDown, because code outside this fixture may have changed the
  // same statics.
  reset_all_services();
  eng::Platform::install_fake(&platform);
  eng::seed_global(SEED);
  // The temporary folder comes before the tree, so anything the tree's nodes write goes there.
  _user_dir.emplace();
  _tree = std::make_unique<eng::SceneTree>();
}

void TestGame::TearDown() {
  // The tree goes first, while its nodes can still reach the fake platform and the temporary
  // folder. Deferred calls are cleared next, including those queued as the nodes were destroyed.
  _tree.reset();
  eng::clear_deferred();
  _user_dir.reset();
  // The fake is a member of this fixture, so the platform must let go of the pointer before the
  // fixture is destroyed.
  eng::Platform::install_fake(nullptr);
  reset_all_services();
}

void TestGame::step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the tree, so nodes see the new time within the frame. The cast drops
    // fractions: a frame of 1/60 s adds 16666 µs, and 60 of them add 999960. A dt of 0 runs a
    // frame with the clock standing still.
    platform.ticks_usec += static_cast<uint64_t>(dt * 1e6);
    _tree->step(dt);
  }
}

void TestGame::run_seconds(double seconds, double dt) {
  // Part of a frame counts as a whole one: 0.04 s at 1/60 runs 3 frames. The small margin stops
  // rounding in the summed t from adding an extra frame when seconds is a multiple of dt.
  for (double t = 0; t + 1e-9 < seconds; t += dt) step(1, dt);
}

std::optional<eng::Image> TestGame::draw_frame(eng::SdlRenderer& screen) {
  eng::Viewport viewport(*_tree, &screen);
  eng::SdlCanvas canvas(screen);
  canvas.clear(eng::Color(0, 0, 0, 1));
  viewport.draw(canvas);
  return screen.read_output();
}

void TestGame::push(eng::InputEvent event) { _tree->push_input(std::move(event)); }

void TestGame::press_key(eng::Key key) { push(eng::KeyEvent{.key = key, .pressed = true}); }
void TestGame::release_key(eng::Key key) { push(eng::KeyEvent{.key = key, .pressed = false}); }

void TestGame::tap_key(eng::Key key) {
  press_key(key);
  // The frame between the two events lets the tree handle the press while the key is still down.
  step();
  release_key(key);
  step();
}

void TestGame::press_action(const std::string& action, float strength) {
  // Changes the action state at once, with no event queued and no frame run.
  eng::Input::action_press(action, strength);
}
void TestGame::release_action(const std::string& action) { eng::Input::action_release(action); }

padaro::SceneRouter* TestGame::siapkan_dunia() {
  eng::MapBuilder::register_scenes();
  padaro::register_map_classes();
  padaro::register_world_classes();
  padaro::GameCalendar::pastikan(tree());
  return root()->make_child<padaro::SceneRouter>();
}

padaro::SceneRouter* TestGame::siapkan_dunia_dan_pemain() {
  padaro::SceneRouter* router = siapkan_dunia();
  auto* world = root()->make_child<eng::Node2D>("World");
  // The router keeps working with nodes owned by the tree, so the pointers are good only until
  // TearDown destroys it.
  router->setup(world, root()->make_child<padaro::Player>());
  return router;
}

}  // namespace padaro_test
