// The map router: loading maps with the player, door transfers behind the fade (map_changed
// while black, transfer_finished after the fade in, one transfer at a time), the door sound's
// black wait, and the village-event and level-2 redirections.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/color_rect.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/deferred.hpp"
#include "engine/log.hpp"
#include "engine/render_context.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/sprite2d.hpp"
#include "engine/task.hpp"
#include "engine/viewport.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_kampung.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;
using eng::Vector2;
using test_support::PetaUji;

namespace {

// A silent mono WAV of the given length.
std::string wav(double seconds) {
  const uint32_t rate = 22050, frames = static_cast<uint32_t>(seconds * rate), bytes = frames * 2;
  std::string out = "RIFF";
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); };
  u32(36 + bytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(bytes);
  out.append(bytes, '\0');
  return out;
}

class RouterTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    data.emplace();
    EventKampung::reset();
    register_map_classes();
    PetaUji satu;
    satu.grid.assign(10, std::string(20, '.'));
    satu.spawns = {{"Awal", 100, 100}, {"Pintu", 500, 200, "KIRI"}};
    satu.pintu = {{"KeDua", 600, 200, "dua", "DariSatu", 80, false}};
    test_support::tulis_peta(*data, "satu", satu);
    PetaUji dua;
    dua.grid.assign(10, std::string(20, '.'));
    dua.spawns = {{"DariSatu", 300, 150, "ATAS"}};
    test_support::tulis_peta(*data, "dua", dua);

    calendar = root()->make_child<GameCalendar>();
    world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<Player>();
    router = root()->make_child<SceneRouter>();
    router->setup(world, player);
    router->map_changed.connect([this](GameMap* m) {
      events.push_back("map:" + m->name() + (router->fade_alpha() == 1.0f ? ":hitam" : ":terang") +
                       (router->busy ? ":busy" : "") + (player->can_control ? "" : ":terkunci"));
    });
    router->transfer_finished.connect([this](GameMap* m) {
      events.push_back("selesai:" + m->name() + (router->fade_alpha() == 0.0f ? ":terang" : ":hitam") +
                       (router->busy ? ":busy" : "") + (player->can_control ? "" : ":terkunci"));
    });
  }
  void TearDown() override {
    EventKampung::reset();
    data.reset();
    TestGame::TearDown();
  }

  std::optional<test_support::TempDataRoot> data;
  GameCalendar* calendar = nullptr;
  eng::Node2D* world = nullptr;
  Player* player = nullptr;
  SceneRouter* router = nullptr;
  std::vector<std::string> events;
};

TEST_F(RouterTest, LoadMapPlacesThePlayerAndReplacesTheOldMap) {
  ASSERT_TRUE(router->load_map("scenes/maps/satu", "Pintu"));
  GameMap* satu = router->current_map();
  ASSERT_NE(satu, nullptr);
  EXPECT_EQ(player->parent(), satu);
  EXPECT_EQ(player->global_position(), Vector2(500, 200));
  EXPECT_EQ(player->dir_index, 4);
  EXPECT_EQ(events, std::vector<std::string>{"map:satu:terang"});
  std::optional<SceneRouter::TitikSimpan> t = router->titik_simpan();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->map, "scenes/maps/satu");
  EXPECT_EQ(t->pos, Vector2(500, 200));

  eng::NodeRef<GameMap> old(satu);
  eng::log::Capture log;
  ASSERT_TRUE(router->load_map("scenes/maps/dua", "Salah"));  // unknown spawn: the first one
  EXPECT_TRUE(log.contains("SpawnPoint 'Salah' tidak ada"));
  EXPECT_EQ(world->child_count(), 1u);  // the old map left the world at once...
  EXPECT_EQ(tree().get_nodes_in_group(GameMap::GROUP).size(), 1u);
  step();
  EXPECT_FALSE(old);  // ...and was freed at the end of the frame
  EXPECT_EQ(player->global_position(), Vector2(300, 150));
}

TEST_F(RouterTest, MissingMapKeepsTheOldOne) {
  ASSERT_TRUE(router->load_map("scenes/maps/satu", ""));
  events.clear();
  eng::log::Capture log;
  EXPECT_FALSE(router->load_map("scenes/maps/tidak_ada", ""));
  EXPECT_TRUE(log.contains("Router: map tidak ditemukan: scenes/maps/tidak_ada"));
  EXPECT_EQ(router->current_map()->name(), "satu");
  EXPECT_EQ(player->parent(), router->current_map());
  EXPECT_TRUE(events.empty());

  // A transfer to it still fades back and hands control back, finishing on the old map.
  eng::spawn(*router, router->transfer("scenes/maps/tidak_ada"));
  run_seconds(1.5);
  EXPECT_EQ(events, std::vector<std::string>{"selesai:satu:terang"});
  EXPECT_TRUE(player->can_control);
}

TEST_F(RouterTest, TransferSwapsWhileBlackAndFinishesAfterTheFadeIn) {
  ASSERT_TRUE(router->load_map("scenes/maps/satu", "Awal"));
  events.clear();
  eng::spawn(*router, router->transfer("scenes/maps/dua", "DariSatu", "", true));
  EXPECT_TRUE(router->busy);
  EXPECT_FALSE(player->can_control);
  EXPECT_EQ(router->fade->mouse_filter(), eng::MouseFilter::STOP);

  // A second request while busy changes nothing.
  eng::spawn(*router, router->transfer("scenes/maps/satu", "Awal"));
  run_seconds(0.2);
  EXPECT_GT(router->fade_alpha(), 0.2f);
  EXPECT_LT(router->fade_alpha(), 1.0f);
  run_seconds(0.3);  // 0.35 s of fade, then the swap
  EXPECT_EQ(events, std::vector<std::string>{"map:dua:hitam:busy:terkunci"});
  run_seconds(0.15);  // the black wait of 0.35 s has not ended
  EXPECT_EQ(router->fade_alpha(), 1.0f);
  EXPECT_EQ(events.size(), 1u);
  run_seconds(0.6);
  EXPECT_EQ(events, (std::vector<std::string>{"map:dua:hitam:busy:terkunci", "selesai:dua:terang"}));
  EXPECT_EQ(router->fade->mouse_filter(), eng::MouseFilter::IGNORE);
  EXPECT_EQ(router->current_map()->name(), "dua");
  EXPECT_EQ(player->dir_index, 6);
}

// The new map's villager and prop sheets start decoding while the screen is black, those placed
// as the map arrives or at the end of that frame too; what does not show is left for later.
TEST_F(RouterTest, TransferDecodesTheNewMapsSheetsWhileBlack) {
  std::unique_ptr<eng::RenderContext> context = eng::RenderContext::create_headless(64, 64);
  ASSERT_TRUE(context);
  eng::Viewport viewport(tree(), context.get());
  ASSERT_TRUE(router->load_map("scenes/maps/satu", "Awal"));
  auto frames = std::make_shared<eng::SpriteFrames>();
  frames->add_animation("jalan").frames = {{"assets/uji/jalan_a.png", {}}, {"assets/uji/jalan_b.png", {}}};
  frames->add_animation("tidur").frames = {{"assets/uji/tidur.png", {}}};
  router->map_changed.connect([&](GameMap* m) {
    m->make_child<eng::Sprite2D>("Gerobak")->set_texture_path("assets/uji/gerobak.png");
    auto* warga = m->make_child<eng::AnimatedSprite2D>("Warga");
    warga->set_sprite_frames(frames);
    warga->set_animation("jalan");
    auto* tersembunyi = m->make_child<eng::Sprite2D>("Tersembunyi");
    tersembunyi->set_texture_path("assets/uji/tersembunyi.png");
    tersembunyi->hide();
    eng::call_deferred([m] { m->make_child<eng::Sprite2D>("Nanti")->set_texture_path("assets/uji/nanti.png"); });
  });
  eng::spawn(*router, router->transfer("scenes/maps/dua", "DariSatu", "", true));
  run_seconds(0.5);
  ASSERT_EQ(router->current_map()->name(), "dua");
  EXPECT_EQ(router->fade_alpha(), 1.0f);
  const std::pair<const char*, bool> cases[] = {{"assets/uji/gerobak.png", true},
                                                {"assets/uji/jalan_a.png", true},
                                                {"assets/uji/jalan_b.png", true},
                                                {"assets/uji/nanti.png", true},
                                                {"assets/uji/tidur.png", false},
                                                {"assets/uji/tersembunyi.png", false}};
  // Asked for: decoding still, or already made while the screen is held black.
  for (const auto& [path, asked] : cases) {
    EXPECT_EQ(context->is_prefetched(path) || context->is_loaded(path), asked) << path;
  }
  run_seconds(1.0);
  EXPECT_FALSE(router->busy);
}

// A map nobody has seen yet (a door's, under the black, or the game's first) is not drawn until
// its pictures are textures, made in the frames before: the frame after the last one is made
// draws it unseen, the next one shows it; a fade in shows it at once, and one swapped in sight
// draws at once. Arrival code sees it as ever meanwhile.
TEST_F(RouterTest, ANewMapIsDrawnOnceItsPicturesAreMade) {
  std::unique_ptr<eng::RenderContext> context = eng::RenderContext::create_headless(64, 64);
  ASSERT_TRUE(context);
  context->set_decodes_in_order(true);
  eng::Viewport viewport(tree(), context.get());
  eng::SdlCanvas canvas(static_cast<eng::SdlRenderer&>(*context));
  int drawn = 0;
  std::vector<bool> seen_on_arrival;
  router->map_changed.connect([&](GameMap* m) {
    auto* warga = m->make_child<eng::Node2D>("Warga");
    warga->set_draw_callback([&drawn](eng::Canvas&) { ++drawn; });
    seen_on_arrival.push_back(warga->is_visible_in_tree());
  });
  auto draw = [&] {
    canvas.clear(eng::Color(0, 0, 0, 1));
    viewport.draw(canvas);
    context->present();
  };
  const std::string satu = "assets/maps/satu/base.jpg", dua = "assets/maps/dua/base.jpg";

  // The game's first map: the screen shows nothing of it until its picture is made.
  ASSERT_TRUE(router->load_map("scenes/maps/satu", "Awal"));
  EXPECT_TRUE(router->holding());
  EXPECT_TRUE(context->is_prefetched(satu));
  EXPECT_EQ(router->current_map()->global_rect().size, Vector2(640, 320));  // its size, before it is made
  auto black = [&] {
    const std::optional<eng::Image> shot = context->read_output();
    for (int y = 0; shot && y < shot->height(); ++y) {
      for (int x = 0; x < shot->width(); ++x) {
        if (shot->get_pixel(x, y) != eng::Color(0, 0, 0, 1)) return false;
      }
    }
    return bool(shot);
  };
  draw();
  step();  // made
  EXPECT_FALSE(context->is_prefetched(satu));
  draw();
  EXPECT_EQ(drawn, 0);
  step();  // drawn once unseen, its first drawing done a frame before it shows
  draw();
  EXPECT_TRUE(router->holding());
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(black());
  step();
  draw();
  EXPECT_FALSE(router->holding());
  EXPECT_EQ(drawn, 2);
  EXPECT_FALSE(black());

  // A door: held only under the black, drawn from the frame after the picture is made.
  eng::spawn(*router, router->transfer("scenes/maps/dua", "DariSatu", "", true));
  int load_frame = -1, first_drawn = -1;
  for (int f = 0; f < 90 && router->busy; ++f) {
    step();
    if (load_frame < 0 && router->current_map()->name() == "dua") load_frame = f;
    const int before = drawn;
    draw();
    if (router->holding()) {
      EXPECT_EQ(router->fade_alpha(), 1.0f) << f;
    }
    if (load_frame >= 0 && first_drawn < 0 && drawn > before) first_drawn = f;
  }
  ASSERT_GE(load_frame, 0);
  EXPECT_EQ(first_drawn, load_frame + 2);
  EXPECT_FALSE(router->busy);

  // A fade in shows the map at once, made or not.
  router->set_fade_now(true);
  ASSERT_TRUE(router->load_map("scenes/maps/satu", "Awal"));
  EXPECT_TRUE(router->holding());
  eng::spawn(*router, router->fade_in());
  const int before = drawn;
  draw();
  EXPECT_EQ(drawn, before + 1);

  // A map swapped in sight (the stall rebuilt in place) draws at once: no black frame.
  step(30);
  ASSERT_EQ(router->fade_alpha(), 0.0f);
  ASSERT_TRUE(router->load_map("scenes/maps/dua", "DariSatu"));
  EXPECT_FALSE(router->holding());
  draw();
  EXPECT_EQ(drawn, before + 2);
  EXPECT_EQ(seen_on_arrival, std::vector<bool>(4, true));
}

TEST_F(RouterTest, ADoorSoundKeepsTheScreenBlackForItsLength) {
  data->write("assets/sfx/pintu_lama.wav", wav(1.2));
  ASSERT_TRUE(router->load_map("scenes/maps/satu", "Awal"));
  events.clear();
  eng::spawn(*router, router->transfer("scenes/maps/dua", "DariSatu", "pintu_lama"));
  run_seconds(0.4);
  ASSERT_EQ(events.size(), 1u);
  run_seconds(1.1);  // 1.1 s after the swap: still black
  EXPECT_EQ(router->fade_alpha(), 1.0f);
  EXPECT_EQ(events.size(), 1u);
  run_seconds(0.5);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(RouterTest, AwaitingCallerMayGoWhileTheTransferGoesOn) {
  ASSERT_TRUE(router->load_map("scenes/maps/satu", "Awal"));
  // A door on the old map starts the transfer and is freed with its map halfway.
  auto* door = dynamic_cast<eng::Node2D*>(router->current_map()->get_node("Doors/KeDua"));
  ASSERT_NE(door, nullptr);
  eng::spawn(*door, router->transfer("scenes/maps/dua", "DariSatu", "", true));
  run_seconds(1.5);
  EXPECT_FALSE(router->busy);
  EXPECT_TRUE(player->can_control);
  EXPECT_EQ(router->current_map()->name(), "dua");
}

TEST_F(RouterTest, InteractingWithADoorTransfersThePlayer) {
  ASSERT_TRUE(router->load_map("scenes/maps/satu", "Pintu"));  // 100 px left of the door
  player->set_global_position({560, 200});
  tap_key(eng::Key::E);
  EXPECT_TRUE(router->busy);
  run_seconds(1.5);
  EXPECT_EQ(router->current_map()->name(), "dua");
  EXPECT_EQ(player->global_position(), Vector2(300, 150));
}

TEST_F(RouterTest, FadesCanBeSupersededWithoutHanging) {
  eng::spawn(*router, router->fade_out());
  run_seconds(0.1);
  bool done = false;
  auto fade_in_then = [](SceneRouter* r, bool* flag) -> eng::Task<> {
    co_await r->fade_in();
    *flag = true;
  };
  eng::spawn(*router, fade_in_then(router, &done));
  run_seconds(0.5);
  EXPECT_TRUE(done);
  EXPECT_EQ(router->fade_alpha(), 0.0f);
  router->set_fade_now(true);
  EXPECT_EQ(router->fade_alpha(), 1.0f);
  EXPECT_EQ(router->fade->mouse_filter(), eng::MouseFilter::STOP);
}

TEST_F(RouterTest, VillageEventLoadsItsMapInPlaceOfTheField) {
  EventKampung e;
  e.id = "uji";
  e.musim = 0;
  e.hari = 1;
  e.map_asli = "scenes/maps/satu";
  e.map_event = "scenes/maps/dua";
  EventKampung::set_records({e});
  ASSERT_TRUE(router->load_map("scenes/maps/satu", ""));
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/dua");
  EXPECT_EQ(router->titik_simpan()->map, "scenes/maps/dua");  // a save during the event keeps it

  calendar->set_phase(Phase::MALAM);  // over, and nobody came: the field is itself again
  ASSERT_TRUE(router->load_map("scenes/maps/satu", ""));
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/satu");
}

TEST_F(RouterTest, LevelTwoStallKeepsTheStallMapsPath) {
  test_support::tulis_peta(*data, "padaro", PetaUji{});
  PetaUji lv2;
  lv2.spawns = {{"Awal", 40, 40}};
  test_support::tulis_peta(*data, "padaro_lv2", lv2);
  PadaroState::peralatan[PadaroLevel2::ALAT] = 1;
  eng::log::Capture log;  // the stall map has no spawn point here
  GameFlags::set_flag(PadaroLevel2::FLAG_BELI);
  ASSERT_TRUE(router->load_map(PadaroLevel2::MAP_PADARO, ""));  // still being built
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/padaro");

  GameFlags::set_flag(PadaroLevel2::FLAG_SELESAI);
  ASSERT_TRUE(router->load_map(PadaroLevel2::MAP_PADARO, ""));
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/padaro_lv2");
  EXPECT_EQ(router->current_map()->scene_path(), "scenes/maps/padaro");
  EXPECT_EQ(router->titik_simpan()->map, "scenes/maps/padaro");
}

}  // namespace
