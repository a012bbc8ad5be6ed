/*
 * Answers questions about the machine from the real system, or from the installed fake, whose
 * fields then win. The global fake pointer is consulted at the time of each query, so a change to
 * the fake shows at once. Added feature tags live in separate lists for the fake and the real
 * platform. The clock has one more source, a held reading, which ranks below the fake and above
 * the steady clock.
 */
#include "engine/platform.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace eng {

namespace {

Platform::Fake* g_fake = nullptr;
std::vector<std::string> g_features;  // added on the real platform
std::optional<uint64_t> g_held_usec;
// Initialised before main, so ticks count from program start.
const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

std::string real_os_name() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__EMSCRIPTEN__)
  return "Web";
#elif defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "macOS";
#else
  // Also the answer for a system that none of the tests above match.
  return "Linux";
#endif
}

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    // Touches ASCII letters only, whatever the C locale: "macOS" becomes "macos".
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

const char* platform_class(std::string_view os) {
  // "iOS" can come only from a fake, as real_os_name does not return it.
  if (os == "Android" || os == "iOS") return "mobile";
  if (os == "Web") return "web";
  return "pc";
}

std::string real_locale() {
  // The order is the POSIX precedence: the first variable with a usable value wins.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string s(value);
    // "id_ID.UTF-8" becomes "id_ID" and "de_DE@euro" becomes "de_DE"; without either mark the
    // whole value stays.
    s = s.substr(0, s.find_first_of(".@"));
    // "C" and "POSIX" say nothing about the user's language.
    if (s.empty() || s == "C" || s == "POSIX") continue;
    return s;
  }
  return "en";
}

int real_utc_offset_minutes() {
  std::time_t now = std::time(nullptr);
#if defined(_WIN32)
  std::tm local{};
  if (localtime_s(&local, &now) != 0) return 0;
  // Reads the local fields as if they were UTC, so the difference is the offset: 19:00 local at
  // 12:00 UTC gives 25200 / 60 = 420.
  std::time_t as_utc = _mkgmtime(&local);
  return static_cast<int>((as_utc - now) / 60);
#else
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
#endif
}

}  // namespace

std::string Platform::os_name() { return g_fake ? g_fake->os : real_os_name(); }

bool Platform::is_debug_build() {
  if (g_fake) return g_fake->debug;
#ifdef PADARO_DEBUG_BUILD
  return true;
#else
  return false;
#endif
}

bool Platform::has_feature(std::string_view tag) {
  if (tag.empty()) return false;
  // When this fails the search goes on, so a "debug" tag added by hand still counts in other
  // builds.
  if (tag == "debug" && is_debug_build()) return true;
  std::string os = os_name();
  if (tag == platform_class(os) || tag == lower_ascii(os)) return true;
  const auto& added = g_fake ? g_fake->features : g_features;
  return std::find(added.begin(), added.end(), tag) != added.end();
}

void Platform::add_feature(std::string tag) {
  auto& added = g_fake ? g_fake->features : g_features;
  if (std::find(added.begin(), added.end(), tag) == added.end()) added.push_back(std::move(tag));
}

std::string Platform::locale() { return g_fake ? g_fake->locale : real_locale(); }

int Platform::processor_count() {
  if (g_fake) return g_fake->processors;
  // hardware_concurrency may return 0 when the count is unknown.
  return std::max(1u, std::thread::hardware_concurrency());
}

int64_t Platform::unix_time() {
  if (g_fake) return g_fake->unix_time;
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int Platform::utc_offset_minutes() {
  return g_fake ? g_fake->utc_offset_minutes : real_utc_offset_minutes();
}

uint64_t Platform::ticks_usec() {
  if (g_fake) return g_fake->ticks_usec;
  // A held reading is returned as it is, so time stands still until the next hold_clock call.
  if (g_held_usec) return *g_held_usec;
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<microseconds>(steady_clock::now() - g_start).count());
}

uint64_t Platform::ticks_msec() { return ticks_usec() / 1000; }

void Platform::hold_clock(std::optional<uint64_t> usec) { g_held_usec = usec; }

void Platform::install_fake(Fake* fake) { g_fake = fake; }

Platform::Fake* Platform::fake() { return g_fake; }

void Platform::vibrate(int milliseconds) {
  if (Fake* f = fake()) f->vibrations.push_back(milliseconds);
}

}  // namespace eng
