// A street map at night in the rain with the ambience and lamps, drawn by the software
// SdlCanvas at 1280×720: the frame the weather and lighting add to. Compare its median with
// BM_PlainSdlFrame (canvas_bench.cpp) from the same run. The villagers' variant adds six
// villagers walking about the street, one of them with a speech bubble up; the locator's first
// query reads the village's stored maps once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/game_calendar.hpp"
#include "engine/log.hpp"
#include "engine/map_builder.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/sprite2d.hpp"
#include "engine/sprite_frames.hpp"
#include "engine/viewport.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/speech_bubble.hpp"
#include "weather/ambient_fx.hpp"
#include "weather/cuaca.hpp"
#include "weather/day_night_cycle.hpp"
#include "weather/time_light.hpp"
#include "weather/weather_fx.hpp"
#include "weather/world_classes.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct NightStreet {
  std::unique_ptr<eng::SdlRenderer> screen = eng::SdlRenderer::create_software(1280, 720);
  eng::SceneTree tree;
  eng::Viewport viewport{tree, screen.get()};

  explicit NightStreet(bool warga = false) {
    eng::log::set_sink([](eng::log::Level, std::string_view) {});
    padaro::register_world_classes();
    padaro::Cuaca::paksa_aktif = true;
    padaro::Cuaca::paksa = padaro::Cuaca::Jenis::HUJAN;
    padaro::GameCalendar* cal = padaro::GameCalendar::pastikan(tree);
    cal->pasang_tanggal({.phase = padaro::Phase::MALAM});

    eng::MapBuildResult built = eng::MapBuilder::build("scenes/maps/jalan2");
    std::unique_ptr<eng::Node2D> map = built.root ? std::unique_ptr<eng::Node2D>(std::move(built.root))
                                                  : std::make_unique<eng::Node2D>("Peta");
    map->add_to_group("game_map");
    eng::Rect2 rect(0, 0, 1280, 720);
    if (auto* m = dynamic_cast<eng::MapRoot*>(map.get()); m && m->base_map()) {
      rect = eng::Rect2(m->base_map()->position(), m->base_map()->get_rect().size);
    }
    eng::Node2D* root = tree.root()->add_child(std::move(map));
    if (!root->find_child("DayNightCycle")) root->add_child(std::make_unique<padaro::DayNightCycle>());
    // Jalan 2 brings its own lamps; a map without any gets a row of them.
    const int extra_lamps = root->find_descendant<padaro::TimeLight>() ? 0 : 8;
    for (int i = 0; i < extra_lamps; ++i) {
      auto* lamp = root->add_child(std::make_unique<padaro::TimeLight>());
      lamp->set_position({80.0f + 150.0f * static_cast<float>(i), 300.0f + 40.0f * static_cast<float>(i % 3)});
    }
    auto ambience = std::make_unique<padaro::AmbientFX>();
    ambience->setup(rect, padaro::AmbientFX::Mode::LUAR);
    root->add_child(std::move(ambience));
    if (warga) {
      // The rain-proof villagers are out in the rain; all six wander, the first one talks.
      const char* ids[] = {"bu_lala", "kang_cecep", "pak_yanto", "bu_lala", "kang_cecep", "pak_yanto"};
      for (int i = 0; i < 6; ++i) {
        auto n = std::make_unique<padaro::NPC>(std::string("Warga") + std::to_string(i));
        n->npc_id = ids[i];
        n->start_delay = 0.1;
        n->idle_time_min = n->idle_time_max = 0.2;
        n->frames = std::string("assets/characters/") + ids[i] + "/" + ids[i] + "_frames";
        if (auto sheet = eng::SpriteFrames::load(n->frames)) {
          auto sp = std::make_unique<eng::AnimatedSprite2D>(padaro::Character2D::SPRITE_NAME);
          sp->set_sprite_frames(std::move(sheet));
          sp->set_offset({0, -96});
          n->add_child(std::move(sp));
        }
        n->set_position({400.0f + 250.0f * static_cast<float>(i), 880.0f});
        padaro::NPC* npc = root->add_child(std::move(n));
        if (i == 0) npc->say("Hujan-hujan begini enaknya makan bakso, ya!", 1e9);
      }
    }
    tree.root()->add_child(std::make_unique<padaro::WeatherFX>());
    for (int i = 0; i < 120; ++i) tree.step(FRAME);  // rain faded in, lamps lit
  }
  ~NightStreet() {
    padaro::Cuaca::reset();
    eng::log::set_sink(nullptr);
  }
};

void jalankan(benchmark::State& state, bool warga) {
  NightStreet s(warga);
  if (!s.screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  eng::SdlCanvas canvas(*s.screen);
  for (auto _ : state) {
    s.tree.step(FRAME);
    canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
    s.viewport.draw(canvas);
    s.screen->present();
  }
  state.counters["items"] = static_cast<double>(s.viewport.drawn_item_count());
}
void BM_NightRainStreetFrame(benchmark::State& state) { jalankan(state, false); }
BENCHMARK(BM_NightRainStreetFrame)->Unit(benchmark::kMillisecond);

void BM_NightRainStreetVillagersFrame(benchmark::State& state) { jalankan(state, true); }
BENCHMARK(BM_NightRainStreetVillagersFrame)->Unit(benchmark::kMillisecond);

// The locator's first query: the index from the eighteen stored maps, then one answer.
void BM_NpcLocatorFirstQuery(benchmark::State& state) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  for (auto _ : state) {
    padaro::NpcLocator::reset();
    benchmark::DoNotOptimize(padaro::NpcLocator::lokasi_jadwal("bu_lala", 0, 0));
  }
  padaro::NpcLocator::reset();
  eng::log::set_sink(nullptr);
}
BENCHMARK(BM_NpcLocatorFirstQuery)->Unit(benchmark::kMillisecond);

}  // namespace
