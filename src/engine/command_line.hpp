#pragma once
// The executable's options. Unknown options are errors, so a typo never starts the game in a
// mode the player did not ask for.
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Shot {
  int frame = 0;
  std::string path;
};

struct CommandLine {
  bool help = false;
  bool headless = false;
  std::string scene;            // --scene PATH
  std::string demo;             // --demo NAME
  std::string script;           // --script FILE
  std::vector<Shot> shots;      // --shot FRAME:OUT.png
  std::vector<std::string> features;  // --feature TAG
  std::optional<int> frames;    // --frames N: quit after N frames

  // Empty and error set on a bad command line.
  static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string* error);
  static const char* usage();
};

}  // namespace eng
