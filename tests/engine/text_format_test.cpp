/*
 * Covers text building for display: printf-like format and formatv, placeholder filling with fill,
 * and the UTF-8 helpers. Most tests walk a table of inputs and expected strings, and print the
 * input when a case fails. A common rule runs through the format and fill tables: what cannot be
 * replaced stays in the text as written, and inserted data is not scanned again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/text_format.hpp"
#include "engine/utf8_text.hpp"

using namespace eng;

TEST(TextFormat, Directives) {
  struct Case {
    const char* fmt;
    Array args;
    const char* expected;
  };
  // Numbers worth knowing: %d cuts toward zero, so -3.9 gives -3 and -0.5 gives 0. With %.1f, 1.25
  // is an exact tie and goes to the even digit, 1.2, while 0.05 is stored slightly above its
  // decimal value and gives 0.1. A result that rounds to zero loses its minus sign, as -0.04
  // shows.
  const Case cases[] = {
      {"Halo %s!", {"Budi"}, "Halo Budi!"},
      {"%s|%s|%s|%s", {7, 2.5, true, Variant()}, "7|2.5|true|null"},
      {"%s %s %s", {2.0, 0.1 + 0.2, -1e-5}, "2.0 0.3 -1e-05"},
      {"%s", {Array{1, "a"}}, "[1, \"a\"]"},
      {"Rp %d", {int64_t{1500000}}, "Rp 1500000"},
      {"%d %d %d", {3.9, -3.9, -0.5}, "3 -3 0"},
      {"%02d:%02d", {7, 5}, "07:05"},
      {"%04d-%02d-%02d", {2026, 1, 9}, "2026-01-09"},
      {"%3d|%-3d|%03d", {5, 5, -5}, "  5|5  |-05"},
      {"%+d %+d", {5, -5}, "+5 -5"},
      {"%02d", {123}, "123"},
      {"%.1f kg", {1.25}, "1.2 kg"},
      {"%.1f", {0.05}, "0.1"},
      {"%.2f kg", {2}, "2.00 kg"},
      {"%.0f|%f", {2.5, 1.5}, "2|1.500000"},
      {"%.1f", {-0.04}, "0.0"},
      {"%06.2f", {-3.14159}, "-03.14"},
      {"%08x%08x", {255, int64_t{0xdeadbeef}}, "000000ffdeadbeef"},
      {"%X", {255}, "FF"},
      {"%d", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
      {"100%%", {}, "100%"},
      {"%5s|%-5s|", {"ab", "ab"}, "   ab|ab   |"},
      {"%4s|", {"é"}, "   é|"},  // width counts code points
      {"%s dan %s", {"a", "b", "c"}, "a dan b"},  // extra args ignored
  };
  for (const Case& c : cases) EXPECT_EQ(format(c.fmt, c.args), c.expected) << c.fmt;
}

TEST(TextFormat, BadInputLeavesDirectivesAndNeverInterpretsData) {
  struct Case {
    const char* fmt;
    Array args;
    const char* expected;
  };
  // Infinity has no integer form, so %d refuses it and stays, while %.1f accepts NaN and prints
  // it.
  const Case cases[] = {
      {"%s dan %s", {"a"}, "a dan %s"},               // too few
      {"%d %s", {}, "%d %s"},
      {"%d|%s", {"x", "y"}, "%d|y"},                  // wrong type uses the argument up
      {"%.1f|%d", {"x", 2}, "%.1f|2"},
      {"%d", {true}, "%d"},
      {"%d", {std::numeric_limits<double>::infinity()}, "%d"},
      {"%.1f %s", {std::numeric_limits<double>::quiet_NaN(), 1}, "nan 1"},
      {"%q %n %s", {"a"}, "%q %n a"},                 // unknown: kept, no argument used
      {"50% off %s", {"x"}, "50% off x"},
      {"end %", {1}, "end %"},
      {"%5", {1}, "%5"},
      {"%999999999999d", {1}, "%999999999999d"},      // absurd width refused
      {"%.99f", {1.0}, "%.99f"},
      {"%s", {"%s %n %d %%"}, "%s %n %d %%"},         // data is never a format
      {"%s|%s", {"{x}", "%1$s"}, "{x}|%1$s"},
  };
  for (const Case& c : cases) EXPECT_EQ(format(c.fmt, c.args), c.expected) << c.fmt;
}

TEST(TextFormat, FormatvBuildsTheArguments) {
  size_t count = 3;
  std::string name = "Sari";
  // The arguments mix a std::string, a size_t, an unsigned and a double, so formatv has to convert
  // them all to what format takes.
  EXPECT_EQ(formatv("%s: %d/%d (%.1f%%)", name, count, 4u, 75.0), "Sari: 3/4 (75.0%)");
  EXPECT_EQ(formatv("tanpa"), "tanpa");
}

TEST(TextFormat, FillReplacesKnownPlaceholdersOnce) {
  // The entry "x" holds its own placeholder: if output were scanned again, "{x}" would never
  // finish. The integer key 1 must not match the text "{1}".
  Dictionary values{{"nama", "Budi"},  {"harga", 15000}, {"berat", 1.5},
                    {"jahat", "{nama} %s"}, {"x", "{x}"}, {1, "int key"}};
  struct Case {
    const char* text;
    const char* expected;
  };
  // An opening brace that starts no known name is plain text and does not swallow a later
  // placeholder: in "{a {nama}" the first brace stays and {nama} is still replaced.
  const Case cases[] = {
      {"Halo {nama}!", "Halo Budi!"},
      {"{nama} bayar Rp{harga} untuk {berat} kg", "Budi bayar Rp15000 untuk 1.5 kg"},
      {"{tidak_ada} {nama}", "{tidak_ada} Budi"},
      {"{jahat}", "{nama} %s"},  // values are not expanded again
      {"{x}{x}", "{x}{x}"},
      {"{1}", "{1}"},            // only string keys name placeholders
      {"{} {", "{} {"},
      {"{{nama}}", "{Budi}"},
      {"{a {nama}", "{a Budi"},
      {"tanpa", "tanpa"},
      {"}{nama", "}{nama"},
  };
  for (const Case& c : cases) EXPECT_EQ(fill(c.text, values), c.expected) << c.text;
}

TEST(Utf8Text, CountsTruncatesAndRepairs) {
  const std::string mixed = "Kopi ★ 珈琲 مرحبا";  // 1-, 3- and 2-byte code points
  EXPECT_TRUE(utf8_is_valid(mixed));
  // Four letters, a space, the star, a space, two Han characters, a space and five Arabic letters
  // make 15. The limits below count the same way, so 6 ends right after the star.
  EXPECT_EQ(utf8_length(mixed), 15u);
  EXPECT_EQ(utf8_truncate(mixed, 6), "Kopi ★");
  EXPECT_EQ(utf8_truncate(mixed, 8), "Kopi ★ 珈");
  EXPECT_EQ(utf8_truncate(mixed, 100), mixed);
  EXPECT_EQ(utf8_truncate(mixed, 0), "");

  const std::string R = "\xEF\xBF\xBD";  // U+FFFD
  // The first literal is split in two because "\xffb" would be read as one hex escape.
  const std::string bad[] = {
      "a\xff" "b",
      "\xe2\x98",      // cut in the middle of ★
      "\xc0\xaf",      // overlong '/'
      "\xed\xa0\x80",  // a surrogate
  };
  for (const std::string& b : bad) {
    EXPECT_FALSE(utf8_is_valid(b));
    std::string fixed = utf8_repair(b);
    EXPECT_TRUE(utf8_is_valid(fixed));
    EXPECT_NE(fixed.find(R), std::string::npos);
    // Damaged text must have the same length before and after repair, so a length limit means the
    // same for both.
    EXPECT_EQ(utf8_length(b), utf8_length(fixed));
  }
  EXPECT_EQ(utf8_repair("a\xff" "b"), "a" + R + "b");
  // The text is shorter than the limit, so nothing is cut, yet the broken tail is still replaced:
  // truncating repairs too.
  EXPECT_EQ(utf8_truncate("\xe2\x98\x85\xe2\x98", 5), "★" + R);

  // Only ASCII letters change case, so the accented letter keeps its own.
  EXPECT_EQ(ascii_to_lower("ÉCLAIR Kopi"), "Éclair kopi");
  EXPECT_EQ(ascii_to_upper("éclair kopi"), "éCLAIR KOPI");
}
