/*
 * Checks the clock, locale, feature tags and time zone offset that Platform reports, taken from an
 * installed fake, a held clock or the real environment. These settings are process-wide, so tests
 * that install a fake also take it out again, and EnvGuard restores environment variables. A fake
 * is read through its pointer at each call, which lets a test move time forward by changing a
 * field.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.hpp"

using namespace eng;

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
 public:
  // Only the first call for a name saves the old value; a second set of the same name would
  // otherwise save the test's own value as the original. A null value unsets the variable, which
  // is not the same as setting it to "".
  void set(const char* name, const char* value) {
    if (!_saved.count(name)) {
      const char* old = std::getenv(name);
      _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // Variables that did not exist are removed again instead of being left empty. The final tzset()
  // makes the C library take up the restored TZ, so that later tests do not keep this test's zone.
  ~EnvGuard() {
    for (auto& [name, value] : _saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    tzset();
  }

 private:
  // An empty optional means the variable was not set. The text is copied because the pointer from
  // getenv may not survive a later setenv.
  std::map<std::string, std::optional<std::string>> _saved;
};

}  // namespace

TEST(Platform, FakeIsReadLiveAndRemovable) {
  Platform::Fake fake;
  fake.os = "Android";
  fake.locale = "en_GB";
  fake.ticks_usec = 2'500'000;
  Platform::install_fake(&fake);
  EXPECT_EQ(Platform::fake(), &fake);
  EXPECT_EQ(Platform::os_name(), "Android");
  // The debug flag, processor count, Unix time and UTC offset were not set above, so these checks
  // pin the defaults of Fake that other tests may lean on.
  EXPECT_FALSE(Platform::is_debug_build());
  EXPECT_EQ(Platform::locale(), "en_GB");
  EXPECT_EQ(Platform::processor_count(), 4);
  EXPECT_EQ(Platform::unix_time(), 1767225600);
  EXPECT_EQ(Platform::utc_offset_minutes(), 420);
  EXPECT_EQ(Platform::ticks_msec(), 2500u);
  // 2,500,000 + 1,999 gives 2,501,999 microseconds; milliseconds are cut off and not rounded, so
  // 2501 is expected where rounding would give 2502.
  fake.ticks_usec += 1999;
  fake.unix_time += 60;
  EXPECT_EQ(Platform::ticks_usec(), 2'501'999u);
  EXPECT_EQ(Platform::ticks_msec(), 2501u);
  EXPECT_EQ(Platform::unix_time(), 1767225660);

  Platform::install_fake(nullptr);
  EXPECT_EQ(Platform::fake(), nullptr);
  EXPECT_EQ(Platform::os_name(), "Linux");
  EXPECT_GT(Platform::unix_time(), 1'700'000'000);
  EXPECT_GE(Platform::processor_count(), 1);
  uint64_t a = Platform::ticks_usec();
  // Two reads may fall into the same microsecond, so equal values are allowed and only going
  // backwards fails.
  EXPECT_GE(Platform::ticks_usec(), a);
}

// Headless runs hold the clock at their frame's time; a test's fake still wins, and letting go
// gives the running clock back.
TEST(Platform, AHeldClockReadsTheHeldTimeUntilReleased) {
  Platform::hold_clock(2'000'000);
  EXPECT_EQ(Platform::ticks_usec(), 2'000'000u);
  EXPECT_EQ(Platform::ticks_msec(), 2000u);
  Platform::hold_clock(2'016'666);
  EXPECT_EQ(Platform::ticks_msec(), 2016u);
  Platform::Fake fake;
  fake.ticks_usec = 7;
  Platform::install_fake(&fake);
  EXPECT_EQ(Platform::ticks_usec(), 7u);
  // Removing the fake brings back the held 2'016'666, so installing a fake covers the hold but
  // does not cancel it.
  Platform::install_fake(nullptr);
  EXPECT_EQ(Platform::ticks_usec(), 2'016'666u);
  // The hold is process-wide as well, and without this release later tests would read a clock that
  // stands still.
  Platform::hold_clock(std::nullopt);
  const uint64_t a = Platform::ticks_usec();
  EXPECT_GE(Platform::ticks_usec(), a);
  EXPECT_NE(a, 2'016'666u);
}

TEST(Platform, FeatureTagsFollowTheOs) {
  struct Case {
    const char* os;
    std::vector<const char*> has;
    std::vector<const char*> lacks;
  };
  const Case cases[] = {
      {"Linux", {"pc", "linux"}, {"mobile", "web", "Linux", "debug", "dev", ""}},
      {"Windows", {"pc", "windows"}, {"mobile", "web", "linux"}},
      {"macOS", {"pc", "macos"}, {"mobile", "web"}},
      {"Android", {"mobile", "android"}, {"pc", "web"}},
      {"Web", {"web"}, {"pc", "mobile"}},
  };
  for (const Case& c : cases) {
    Platform::Fake fake;
    fake.os = c.os;
    Platform::install_fake(&fake);
    for (const char* tag : c.has) EXPECT_TRUE(Platform::has_feature(tag)) << c.os << " " << tag;
    for (const char* tag : c.lacks) EXPECT_FALSE(Platform::has_feature(tag)) << c.os << " " << tag;
  }
  Platform::install_fake(nullptr);
}

TEST(Platform, DebugAndAddedFeaturesStayWithTheFake) {
  Platform::Fake fake;
  fake.debug = true;
  fake.features = {"web_android"};
  Platform::install_fake(&fake);
  EXPECT_TRUE(Platform::is_debug_build());
  EXPECT_TRUE(Platform::has_feature("debug"));
  EXPECT_TRUE(Platform::has_feature("web_android"));
  EXPECT_FALSE(Platform::has_feature("dev"));
  // While a fake is installed the new tag goes into its own list, which grows from 1 entry to 2,
  // and so it disappears together with the fake.
  Platform::add_feature("dev");
  EXPECT_TRUE(Platform::has_feature("dev"));
  EXPECT_EQ(fake.features.size(), 2u);

  Platform::install_fake(nullptr);
  EXPECT_FALSE(Platform::has_feature("dev"));  // did not leak into the real platform
#ifdef PADARO_DEBUG_BUILD
  EXPECT_TRUE(Platform::has_feature("debug"));
#else
  EXPECT_FALSE(Platform::has_feature("debug"));
#endif
}

TEST(Platform, LocaleFromEnvironment) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* expected;
  };
  // The variables are tried in the order LC_ALL, LC_MESSAGES, LANG. Empty values, "C" and "POSIX"
  // are passed over, also with an encoding as in "C.UTF-8", and what follows a dot or an @ is cut.
  // In the third row the empty LC_ALL is skipped and "ja_JP.eucJP" becomes "ja_JP". With nothing
  // usable the answer is "en".
  const Case cases[] = {
      {nullptr, nullptr, "id_ID.UTF-8", "id_ID"},
      {"en_US.UTF-8", "ja_JP.UTF-8", "id_ID.UTF-8", "en_US"},
      {"", "ja_JP.eucJP", "id_ID", "ja_JP"},
      {"C", nullptr, "de_DE@euro", "de_DE"},
      {"POSIX", "C.UTF-8", nullptr, "en"},
      {nullptr, nullptr, nullptr, "en"},
  };
  for (const Case& c : cases) {
    // Created anew for each row, so the old values are back before the next row sets its own.
    EnvGuard env;
    env.set("LC_ALL", c.lc_all);
    env.set("LC_MESSAGES", c.lc_messages);
    env.set("LANG", c.lang);
    EXPECT_EQ(Platform::locale(), c.expected) << (c.lang ? c.lang : "(none)");
  }
}

TEST(Platform, UtcOffsetHasTheRightSign) {
  EnvGuard env;
  env.set("TZ", "WIB-7");  // POSIX: seven hours east of UTC, no tz database needed
  tzset();
  EXPECT_EQ(Platform::utc_offset_minutes(), 420);
  // POSIX counts the offset westwards, so +3:30 lies behind UTC: -(3 * 60 + 30) = -210. The half
  // hour also catches code that handles whole hours only.
  env.set("TZ", "XST+3:30");
  tzset();
  EXPECT_EQ(Platform::utc_offset_minutes(), -210);
}
