/*
 * Builds each message into one line and hands it to the current sink, or to the console when there
 * is none. One mutex guards the sink and keeps console lines whole; Capture swaps itself in as the
 * sink and puts the old one back when destroyed.
 */
#include "engine/log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace eng::log {

namespace {

std::mutex g_mutex;
Sink g_sink;

// Call with g_mutex held: a line is written in three pieces, which other threads could otherwise
// split.
void console(Level level, std::string_view line) {
  std::FILE* out = level == Level::INFO ? stdout : stderr;
  const char* prefix = level == Level::WARNING ? "WARNING: "
                       : level == Level::ERROR  ? "ERROR: "
                                                : "";
  std::fputs(prefix, out);
  // A string_view need not end in a null, so the length is passed along.
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  if (level != Level::INFO) std::fflush(out);
}

void emit(Level level, std::string_view area, std::string_view msg) {
  std::string line;
  line.reserve(area.size() + msg.size() + 2);
  if (!area.empty()) {
    line.append(area);
    line.append(": ");
  }
  line.append(msg);
  // A copy, so that set_sink can replace the global one while this call still runs.
  Sink sink;
  {
    std::lock_guard lock(g_mutex);
    sink = g_sink;
  }
  // Called outside the lock so that a sink may log itself.
  if (sink) {
    sink(level, line);
  } else {
    std::lock_guard lock(g_mutex);
    console(level, line);
  }
}

}  // namespace

void info(std::string_view area, std::string_view msg) { emit(Level::INFO, area, msg); }
void warn(std::string_view area, std::string_view msg) { emit(Level::WARNING, area, msg); }
void error(std::string_view area, std::string_view msg) { emit(Level::ERROR, area, msg); }

void set_sink(Sink sink) {
  std::lock_guard lock(g_mutex);
  g_sink = std::move(sink);
}

// The sink holds this object's address. Captures that overlap must end in reverse order, since
// each restores the sink it displaced.
Capture::Capture() {
  std::lock_guard lock(g_mutex);
  _previous = std::move(g_sink);
  g_sink = [this](Level level, std::string_view line) {
    _levels.push_back(level);
    _lines.emplace_back(line);
  };
}

Capture::~Capture() {
  std::lock_guard lock(g_mutex);
  g_sink = std::move(_previous);
}

size_t Capture::count(Level level) const {
  return static_cast<size_t>(std::count(_levels.begin(), _levels.end(), level));
}

bool Capture::contains(std::string_view part) const {
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

void Capture::clear() {
  _lines.clear();
  _levels.clear();
}

}  // namespace eng::log
