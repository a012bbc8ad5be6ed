/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the help
 * text. An option with a value takes the next argument, and the first bad option ends the parse.
 * When repeated, --shot and --feature add up, while the other options with a value keep the last
 * one.
 */
#include "engine/command_line.hpp"

#include <charconv>

namespace eng {

namespace {
// Reads a whole number of 0 or more that fills the entire string: "12x", "-1", the empty string
// and a number too large for int all give nothing.
std::optional<int> to_int(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}
}  // namespace

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              std::string* error) {
  CommandLine cl;
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::optional<CommandLine>();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      // An empty argument counts as missing. Otherwise the index moves on, so the loop does not
      // read the value again as an option.
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--scene") {
      if (!value(&cl.scene)) return fail("--scene needs a scene path");
    } else if (a == "--demo") {
      if (!value(&cl.demo)) return fail("--demo needs a name");
    } else if (a == "--script") {
      if (!value(&cl.script)) return fail("--script needs a file");
    } else if (a == "--feature") {
      if (!value(&v)) return fail("--feature needs a tag");
      cl.features.push_back(v);
    } else if (a == "--frames") {
      if (!value(&v) || !to_int(v)) return fail("--frames needs a whole number");
      cl.frames = to_int(v);
    } else if (a == "--shot") {
      if (!value(&v)) return fail("--shot needs FRAME:OUT.png");
      // Splits at the first colon: "120:out/a.png" is frame 120 and "out/a.png". Without a colon
      // the frame stays empty and the test below stops there, before npos + 1 could wrap to 0.
      size_t colon = v.find(':');
      auto frame = colon == std::string::npos ? std::nullopt : to_int(v.substr(0, colon));
      if (!frame || colon + 1 >= v.size()) return fail("--shot needs FRAME:OUT.png, got '" + v + "'");
      cl.shots.push_back({*frame, v.substr(colon + 1)});
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  return cl;
}

const char* CommandLine::usage() {
  return "usage: padaro [options]\n"
         "  --headless            run without a window (offscreen video, no sound device)\n"
         "  --scene PATH          start the scene at PATH (e.g. scenes/main)\n"
         "  --demo NAME           start a demo scene\n"
         "  --script FILE         play the timed inputs in FILE\n"
         "  --shot FRAME:OUT.png  save the screen at FRAME (repeatable)\n"
         "  --frames N            quit after N frames\n"
         "  --feature TAG         switch a feature on (e.g. dev)\n"
         "  --help                show this text\n";
}

}  // namespace eng
