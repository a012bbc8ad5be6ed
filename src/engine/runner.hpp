#pragma once
// The frame loop of the executable: a window (or the headless software screen), the tree, the
// viewport that draws it, scripted input and screenshots.
#include <string>

#include "engine/command_line.hpp"

namespace eng {

struct RunConfig {
  std::string title = "Padaro Simulator";
  std::string first_scene;  // opened when the command line names none
};

// Runs until the tree quits, the script ends in a headless run, or --frames is reached.
// Returns the process exit code.
int run(const CommandLine& cl, const RunConfig& config);

}  // namespace eng
