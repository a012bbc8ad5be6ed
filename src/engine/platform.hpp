#pragma once
// Queries about the machine the game runs on: OS, build kind, feature tags, locale, processors,
// wall-clock time with the local UTC offset, and a monotonic real-time clock. Everything here
// can be replaced by a Fake so that tests see the same machine everywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Platform {
 public:
  // "Linux", "Windows", "macOS", "Android" or "Web".
  static std::string os_name();
  static bool is_debug_build();
  // "debug" in debug builds, "pc" / "mobile" / "web" by platform, the lower-case OS name, and
  // every tag added with add_feature (such as "dev" from the command line).
  static bool has_feature(std::string_view tag);
  // With a fake installed the tag goes to the fake, so tests never leak tags into each other.
  static void add_feature(std::string tag);
  // Language and region such as "id_ID" from LC_ALL, LC_MESSAGES or LANG, without the
  // encoding; "en" when none is set.
  static std::string locale();
  static int processor_count();
  // Seconds since 1970 UTC.
  static int64_t unix_time();
  // Local time minus UTC in minutes (420 in Western Indonesia).
  static int utc_offset_minutes();
  // Real time since program start, unaffected by Engine::time_scale.
  static uint64_t ticks_msec();
  static uint64_t ticks_usec();
  // Holds the real-time clock at a given reading until held again or released (nullopt).
  // Headless runs step it by their fixed frame, so a scripted swipe has the same speed on
  // every machine. An installed fake still wins.
  static void hold_clock(std::optional<uint64_t> usec);
  // A short buzz of a handheld device; nothing on the desktop. A fake records it.
  static void vibrate(int milliseconds);

  // A fixed machine for tests. It is read live: a test may advance ticks_usec or unix_time.
  struct Fake {
    std::string os = "Linux";
    bool debug = false;
    std::vector<std::string> features;
    std::string locale = "id_ID";
    int processors = 4;
    int64_t unix_time = 1767225600;  // 2026-01-01 00:00 UTC
    int utc_offset_minutes = 420;
    uint64_t ticks_usec = 0;
    std::vector<int> vibrations;  // milliseconds, in order
  };
  // nullptr restores the real platform. The caller keeps the fake alive while installed.
  static void install_fake(Fake* fake);
  static Fake* fake();
};

}  // namespace eng
