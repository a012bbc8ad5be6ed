// Padaro Simulator: parses the command line, sets up the engine services and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/command_line.hpp"
#include "engine/platform.hpp"
#include "engine/runner.hpp"
#include "engine/translation_server.hpp"
#include "main/game_scenes.hpp"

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
  return eng::run(*cl, config);
}
