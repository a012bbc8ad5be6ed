#pragma once
// Diagnostics for developers: one line per message, "Area: message". Info goes to stdout,
// warnings and errors to stderr, unless a sink takes them (tests capture lines this way).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { INFO, WARNING, ERROR };

void info(std::string_view area, std::string_view msg);
void warn(std::string_view area, std::string_view msg);
void error(std::string_view area, std::string_view msg);

using Sink = std::function<void(Level, std::string_view line)>;
// nullptr restores the default console output.
void set_sink(Sink sink);

// Collects every line logged during its lifetime instead of printing it, then puts the
// previous sink back. Not meant to be nested across threads.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<std::string>& lines() const { return _lines; }
  const std::vector<Level>& levels() const { return _levels; }  // parallel to lines()
  size_t count(Level level) const;
  // Some line contains part.
  bool contains(std::string_view part) const;
  void clear();

 private:
  std::vector<std::string> _lines;
  std::vector<Level> _levels;
  Sink _previous;
};

}  // namespace eng::log
