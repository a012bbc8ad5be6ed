// Padaro Simulator: parses the command line, sets up the engine services and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/command_line.hpp"
#include "engine/platform.hpp"
#include "engine/runner.hpp"
#include "engine/translation_server.hpp"
#include "main/game_scenes.hpp"
#include "save/save_game.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = eng::CommandLine::parse(args, &error);
  if (!cl) {
    std::fprintf(stderr, "padaro: %s\n%s", error.c_str(), eng::CommandLine::usage());
    return 2;
  }
  if (cl->help) {
    std::fputs(eng::CommandLine::usage(), stdout);
    return 0;
  }
  for (const std::string& f : cl->features) eng::Platform::add_feature(f);
  eng::TranslationServer::add_catalog_file("en", "assets/i18n/en.po");
  padaro::register_game_scenes();
  eng::RunConfig config;
  config.first_scene = padaro::first_scene();
  config.on_tree_ready = padaro::add_run_nodes;
  // The window's game writes its autosaves beside the frame; a headless run takes each result
  // at the next frame, so that its screenshots and files come out the same every run.
  padaro::SaveGame::atur_mode_tulis(cl->headless ? padaro::SaveGame::ModeTulis::LATAR_TERTIB
                                                 : padaro::SaveGame::ModeTulis::LATAR);
  const int code = eng::run(*cl, config);
  // Quitting waits for the last autosave, and tells its callers (the daily login's record).
  padaro::SaveGame::selesaikan_tulis();
  return code;
}
