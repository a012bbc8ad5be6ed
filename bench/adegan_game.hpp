#pragma once
// The game scene as the program opens it, for benches of what opens over the game.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string_view>

#include "core/game_flags.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "frame_loop.hpp"
#include "main/game_scenes.hpp"
#include "main/main.hpp"
#include "temp_folder.hpp"
#include "world/scene_router.hpp"

namespace padaro_bench {

// The game scene on padaro in the morning, as a screen of the shell opens over it, in a scratch
// user folder and with the log kept quiet while it lasts.
struct AdeganGame {
  static constexpr double FRAME = 1.0 / 60.0;

  bench_support::Folder folder;
  std::unique_ptr<eng::SdlRenderer> screen = eng::SdlRenderer::create_software(1280, 720);
  std::optional<eng::SceneTree> tree;
  std::optional<eng::Viewport> viewport;

  AdeganGame() { eng::log::set_sink([](eng::log::Level, std::string_view) {}); }
  ~AdeganGame() {
    viewport.reset();
    tree.reset();
    eng::log::set_sink(nullptr);
  }

  bool siapkan(benchmark::State& state) {
    if (!screen) {
      state.SkipWithError("no software renderer");
      return false;
    }
    tree.emplace();
    viewport.emplace(*tree, screen.get());
    padaro::register_game_scenes();
    padaro::add_run_nodes(*tree);
    padaro::GameFlags::set_flag("intro_warisan");
    tree->change_scene(padaro::Main::SCENE);
    langkah(60);
    // Until the first map's pictures are ready and the game shows, as before anything opens.
    for (int i = 0; i < 600 && holding(); ++i) langkah(1);
    return true;
  }
  static bool holding() {
    const padaro::SceneRouter* router = padaro::SceneRouter::instance.get();
    return router && router->holding();
  }
  void langkah(int n) {
    for (int i = 0; i < n; ++i) tree->step(FRAME);
  }
  void ukur(benchmark::State& state) { ukur_frame(state, *screen, *tree, *viewport, FRAME, [](int) {}); }
};

}  // namespace padaro_bench
