#pragma once
// The frame loop of the executable: a window (or the headless software screen), the tree, the
// viewport that draws it, scripted input and screenshots.
#include <functional>
#include <string>

#include "engine/command_line.hpp"

namespace eng {

class SceneTree;

struct RunConfig {
  std::string title = "Padaro Simulator";
  std::string first_scene;  // opened when the command line names none
  // Called once the tree exists, before the first scene: nodes that live for the whole run
  // (under the root, beside the scenes) are made here.
  std::function<void(SceneTree&)> on_tree_ready;
};

// Runs until the tree quits, the script ends in a headless run, or --frames is reached.
// Returns the process exit code.
int run(const CommandLine& cl, const RunConfig& config);

}  // namespace eng
