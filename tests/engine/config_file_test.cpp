/*
 * Checks a settings store of sections, keys and typed values that is kept as TOML text. Some tests
 * set values, write them out, parse the text into a fresh object and compare the two. Others hand
 * over bad values, text or file names, and expect a false return and a known state afterwards
 * instead of an exception. Tests that touch the disk first create a TempUserDir, because load and
 * save take names relative to the user directory it sets up.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/config_file.hpp"
#include "engine/user_data.hpp"
#include "support/temp_user_dir.hpp"

using eng::Array;
using eng::ConfigFile;
using eng::Dictionary;
using eng::Variant;
using test_support::TempUserDir;

namespace {

// Writes the settings out as text and reads them into a fresh file.
ConfigFile reparsed(const ConfigFile& cfg) {
  // The checks here are EXPECT, since ASSERT cannot be used in a function that returns a value.
  // After a failed parse the caller therefore still gets an object, and its own comparisons fail
  // as well.
  ConfigFile back;
  EXPECT_TRUE(back.parse(cfg.to_text())) << back.last_error() << "\n" << cfg.to_text();
  return back;
}

}  // namespace

TEST(ConfigFile, TypedValuesRoundTrip) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Rows sit where a text form easily loses something: 3.0 must not return as the integer 3, 0.1
  // and 1/3 need enough digits to restore the same bits, and 5e-324 is the smallest positive
  // double.
  const struct {
    const char* key;
    Variant value;
  } cases[] = {
      {"yes", true},
      {"no", false},
      {"zero", 0},
      {"int_max", std::numeric_limits<int64_t>::max()},
      {"int_min", std::numeric_limits<int64_t>::min()},
      {"tenth", 0.1},
      {"third", 1.0 / 3.0},
      {"whole_float", 3.0},
      {"tiny", 5e-324},
      {"huge", -1.7976931348623157e308},
      {"negative_zero", -0.0},
      {"infinity", std::numeric_limits<double>::infinity()},
      {"nan", nan},
      {"text", "bahasa"},
      {"empty_text", ""},
      {"list", Array{1, 2.5, "tiga", false}},
      {"nested_list", Array{Array{1, 2}, Array{}, Array{Array{"x"}}}},
  };
  ConfigFile cfg;
  for (const auto& c : cases) ASSERT_TRUE(cfg.set_value("nilai", c.key, c.value)) << c.key;
  ConfigFile back = reparsed(cfg);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Variant got = back.get_value("nilai", c.key);
    // The type is asserted first, so the as_float calls below run on a result known to be a float.
    ASSERT_EQ(got.type(), c.value.type()) << got.to_debug_string();
    if (c.value.is_float()) {
      // NaN is unequal to itself, so it can only be tested for being NaN.
      if (std::isnan(c.value.as_float())) {
        EXPECT_TRUE(std::isnan(got.as_float()));
      } else {
        // Bits are compared because -0.0 == 0.0 holds, and a lost sign would pass unnoticed.
        EXPECT_EQ(std::bit_cast<uint64_t>(got.as_float()),
                  std::bit_cast<uint64_t>(c.value.as_float()));
      }
    } else {
      EXPECT_EQ(got, c.value);
    }
  }
  EXPECT_EQ(back.get_value("nilai", "missing", 7), Variant(7));
  EXPECT_EQ(back.get_value("missing", "yes", "def"), Variant("def"));
}

TEST(ConfigFile, HostileTextRoundTripsExactly) {
  // Each text would change the meaning of the file if written without quoting or escaping. The
  // entry with a NUL gives its length, 4 + 1 + 7 = 12, because a bare literal would stop at the
  // NUL.
  const std::vector<std::string> texts = {
      "plain",
      "",
      "with space",
      "quote \" and 'single'",
      "back\\slash \\n not a newline",
      "line\nbreak",
      "crlf\r\nline",
      "tab\tinside",
      "[section]",
      "]]",
      "[[array]]",
      "key = value",
      "# not a comment",
      "a.b.c",
      "\"\"\"triple\"\"\"",
      "'''literal'''",
      "control \x01\x1F\x7F",
      std::string("nul \0 inside", 12),
      "unicode: é ✓ 日本語 مرحبا 🐟",
      "trailing space ",
  };
  ConfigFile cfg;
  for (size_t i = 0; i < texts.size(); ++i) {
    // The same text as a section, as a key and as a value.
    ASSERT_TRUE(cfg.set_value(texts[i], texts[i], texts[i])) << i;
    ASSERT_TRUE(cfg.set_value("values", "k" + std::to_string(i), texts[i])) << i;
  }
  ConfigFile back = reparsed(cfg);
  EXPECT_EQ(back.sections(), cfg.sections());
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(back.has_section(texts[i]));
    EXPECT_EQ(back.section_keys(texts[i]), std::vector<std::string>{texts[i]});
    EXPECT_EQ(back.get_value(texts[i], texts[i]), Variant(texts[i]));
    EXPECT_EQ(back.get_value("values", "k" + std::to_string(i)), Variant(texts[i]));
  }
  // Text the class wrote itself must come out unchanged after a parse, so loading and saving again
  // does not alter a file.
  EXPECT_EQ(back.to_text(), cfg.to_text());
}

TEST(ConfigFile, RefusesValuesThatAreNotSettings) {
  // Arrays are checked through to their elements, so one bad element refuses the whole array.
  // "\xC3\x28" is invalid because C3 announces a continuation byte and 28 is not one; FF never
  // occurs in UTF-8.
  const struct {
    const char* name;
    Variant value;
  } cases[] = {
      {"nil", nullptr},
      {"dictionary", Dictionary{{"a", 1}}},
      {"vector2", eng::Vector2(1, 2)},
      {"color", eng::Color(1, 0, 0)},
      {"dictionary in array", Array{1, Dictionary{}}},
      {"invalid utf-8", std::string("\xC3\x28")},
      {"invalid utf-8 in array", Array{std::string("\xFF")}},
  };
  ConfigFile cfg;
  ASSERT_TRUE(cfg.set_value("s", "k", 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(cfg.set_value("s", "k", c.value));
    // The section does not exist yet, and a refused value must not leave it behind empty.
    EXPECT_FALSE(cfg.set_value("baru", "k", c.value));
    EXPECT_EQ(cfg.get_value("s", "k"), Variant(1)) << "a refused value changes nothing";
    EXPECT_FALSE(cfg.has_section("baru"));
  }
  // Section and key names must be valid UTF-8 too, even when the value is fine.
  EXPECT_FALSE(cfg.set_value(std::string("\xFF"), "k", 1));
  EXPECT_FALSE(cfg.set_value("s", std::string("\xFF"), 1));
}

TEST(ConfigFile, ReadModifyWriteKeepsEverythingElse) {
  TempUserDir dir;
  // Besides plain settings, this holds a key outside any section, a nested table and a date, which
  // have to survive edits made elsewhere in the file.
  const std::string original =
      "# settings\n"
      "versi = 2\n"
      "[audio]\n"
      "master = 0.8\n"
      "bgm = -6.5\n"
      "[tampilan]\n"
      "layar_penuh = true\n"
      "bahasa = \"id\"\n"
      "[tampilan.lanjut]\n"
      "skala = 2\n"
      "[kontrol]\n"
      "tombol = [\"w\", \"a\", \"s\", \"d\"]\n"
      "kapan = 2024-05-01T10:00:00Z\n";
  ASSERT_TRUE(eng::UserData::write_bytes_atomic(
      "pengaturan.toml",
      {reinterpret_cast<const uint8_t*>(original.data()), original.size()}));

  ConfigFile cfg;
  ASSERT_TRUE(cfg.load("pengaturan.toml")) << cfg.last_error();
  // Sections come back by name and not in file order. Neither the top-level versi nor the nested
  // tampilan.lanjut appears in the list.
  EXPECT_EQ(cfg.sections(), (std::vector<std::string>{"audio", "kontrol", "tampilan"}));
  // A date does not read as a setting, so the caller's default is returned, yet the entry itself
  // stays in the file.
  EXPECT_EQ(cfg.get_value("kontrol", "kapan", "tak terbaca"), Variant("tak terbaca"));
  EXPECT_TRUE(cfg.set_value("audio", "master", 0.5));
  EXPECT_TRUE(cfg.set_value("audio", "sfx", 1));
  EXPECT_TRUE(cfg.set_value("baru", "k", "v"));
  EXPECT_TRUE(cfg.erase_section_key("tampilan", "bahasa"));
  // The return value tells whether there was a key to erase, so a second try gives false.
  EXPECT_FALSE(cfg.erase_section_key("tampilan", "bahasa"));
  ASSERT_TRUE(cfg.save("pengaturan.toml")) << cfg.last_error();

  ConfigFile back;
  ASSERT_TRUE(back.load("pengaturan.toml")) << back.last_error();
  EXPECT_EQ(back.get_value("audio", "master"), Variant(0.5));
  EXPECT_EQ(back.get_value("audio", "bgm"), Variant(-6.5));
  EXPECT_EQ(back.get_value("audio", "sfx"), Variant(1));
  EXPECT_EQ(back.get_value("tampilan", "layar_penuh"), Variant(true));
  EXPECT_FALSE(back.has_section_key("tampilan", "bahasa"));
  EXPECT_EQ(back.get_value("kontrol", "tombol"), Variant(Array{"w", "a", "s", "d"}));
  EXPECT_EQ(back.get_value("baru", "k"), Variant("v"));
  // What the game does not read survives too.
  EXPECT_NE(back.to_text().find("versi = 2"), std::string::npos);
  EXPECT_NE(back.to_text().find("skala = 2"), std::string::npos);
  EXPECT_NE(back.to_text().find("2024-05-01T10:00:00Z"), std::string::npos);
}

TEST(ConfigFile, ErasingTheLastKeyRemovesTheSection) {
  ConfigFile cfg;
  ASSERT_TRUE(cfg.set_value("a", "x", 1));
  ASSERT_TRUE(cfg.set_value("a", "y", 2));
  EXPECT_EQ(cfg.section_keys("a"), (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(cfg.erase_section_key("a", "x"));
  EXPECT_TRUE(cfg.has_section("a"));
  EXPECT_TRUE(cfg.erase_section_key("a", "y"));
  EXPECT_FALSE(cfg.has_section("a"));
  EXPECT_TRUE(cfg.sections().empty());
}

TEST(ConfigFile, MalformedTextFailsCleanly) {
  // Some rows aim at limits and not at grammar. The 100000 open brackets would exhaust the stack
  // of a parser that recursed without a depth limit, the 20-digit number is beyond int64, and the
  // last row is a valid comment line refused for its size alone, 3 bytes over the maximum. The NUL
  // row passes its length, 11, to keep the bytes after the NUL.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"unclosed section", "[audio\nmaster = 1\n"},
      {"missing value", "[a]\nx =\n"},
      {"missing key", "[a]\n= 1\n"},
      {"duplicate key", "[a]\nx = 1\nx = 2\n"},
      {"duplicate section", "[a]\nx = 1\n[a]\ny = 2\n"},
      {"unclosed string", "[a]\nx = \"abc\n"},
      {"bad escape", "[a]\nx = \"\\q\"\n"},
      {"invalid utf-8", "[a]\nx = \"\xC3\x28\"\n"},
      {"nul byte", std::string("[a]\nx = 1\0\n", 11)},
      {"deep nesting", "x = " + std::string(100000, '[')},
      {"number overflow", "[a]\nx = 99999999999999999999\n"},
      {"too large", "# " + std::string(ConfigFile::MAX_TEXT_BYTES, 'x') + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigFile cfg;
    // An old value is put in first, so the empty result below shows that a failed parse drops
    // earlier content too.
    ASSERT_TRUE(cfg.set_value("lama", "k", 1));
    EXPECT_FALSE(cfg.parse(c.text));
    EXPECT_FALSE(cfg.last_error().empty());
    EXPECT_TRUE(cfg.sections().empty()) << "a failed load leaves the file empty";
  }
}

TEST(ConfigFile, LoadAndSaveFailuresAreValues) {
  TempUserDir dir;
  ConfigFile cfg;
  EXPECT_FALSE(cfg.load("tidak_ada.toml"));
  EXPECT_FALSE(cfg.last_error().empty());
  EXPECT_FALSE(cfg.load_file(dir.path() / "tidak_ada.toml"));
  ASSERT_TRUE(cfg.set_value("a", "x", 1));
  // A name that climbs out of the user directory is refused.
  EXPECT_FALSE(cfg.save("../keluar.toml"));
  // The armed failure is spent on a single write: the first save returns false and leaves no file
  // under the final name, and the same save then succeeds.
  eng::UserData::fail_next_write(eng::UserData::FailStep::RENAME);
  EXPECT_FALSE(cfg.save("pengaturan.toml"));
  EXPECT_FALSE(eng::UserData::exists("pengaturan.toml"));
  ASSERT_TRUE(cfg.save("pengaturan.toml"));
  ConfigFile back;
  // load_file takes a full path where load takes a name, and both reach the file that save wrote.
  EXPECT_TRUE(back.load_file(dir.path() / "pengaturan.toml")) << back.last_error();
  EXPECT_EQ(back.get_value("a", "x"), Variant(1));
}
