/*
 * Checks the PO parser and the translation lookup built on it. The PoCatalog tests parse small
 * texts written in place and compare the entries found, the lines of the reported errors and the
 * number of entries kept. The TranslationServer tests load such texts or files under a locale
 * name, switch the locale and read results through tr and tr_n. The server keeps its locale,
 * catalogues and listeners in static state, so its fixture clears them around each test. Several
 * tests write temporary files, or capture the log to check the warnings.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/po_catalog.hpp"
#include "engine/translation_server.hpp"

using namespace eng;

namespace {

// Keeps the order and any repeats of the errors, so comparing the result also checks that one
// fault is reported once.
std::vector<int> error_lines(const PoCatalog& c) {
  std::vector<int> lines;
  for (const PoError& e : c.errors()) lines.push_back(e.line);
  return lines;
}

// Separates "no usable entry" (nullopt) from a found text; for a plural entry the result is its
// first form.
std::optional<std::string> lookup(const PoCatalog& c, std::string_view id,
                                  std::string_view ctx = {}) {
  const PoEntry* e = c.find(id, ctx);
  if (!e) return std::nullopt;
  return e->msgstr.at(0);
}

}  // namespace

TEST(PoCatalog, ReadsEntries) {
  struct Case {
    const char* name;
    const char* po;
    const char* msgid;
    const char* context;
    // nullopt means that find must return null, as it does for fuzzy, obsolete and untranslated
    // entries.
    std::optional<std::string> msgstr;
  };
  // The raw string in the "escapes" case hands the backslashes to the parser unchanged: \101 is
  // octal 65, "A", and \x42 is hex 66, "B", so the text ends in "AB".
  const Case cases[] = {
      {"plain", "msgid \"Halo\"\nmsgstr \"Hello\"\n", "Halo", "", "Hello"},
      {"continuation", "msgid \"\"\n\"Halo \"\n  \"dunia\"\nmsgstr \"Hello \"\n\"world\"\n",
       "Halo dunia", "", "Hello world"},
      {"escapes", R"(msgid "Baris\nDua \"kutip\" \\ \ttab"
msgstr "Line\nTwo \"quote\" \\ \ttab \101\x42")",
       "Baris\nDua \"kutip\" \\ \ttab", "", "Line\nTwo \"quote\" \\ \ttab AB"},
      {"fuzzy ignored", "#, fuzzy\nmsgid \"A\"\nmsgstr \"B\"\n", "A", "", std::nullopt},
      {"fuzzy among flags", "#, c-format, fuzzy\nmsgid \"A\"\nmsgstr \"B\"\n", "A", "",
       std::nullopt},
      {"fuzzy does not spill over",
       "#, fuzzy\nmsgid \"A\"\nmsgstr \"B\"\nmsgid \"C\"\nmsgstr \"D\"\n", "C", "", "D"},
      {"flags belong to the next entry",
       "msgid \"A\"\nmsgstr \"B\"\n#, fuzzy\nmsgid \"C\"\nmsgstr \"D\"\n", "A", "", "B"},
      {"flags belong to the next entry (2)",
       "msgid \"A\"\nmsgstr \"B\"\n#, fuzzy\nmsgid \"C\"\nmsgstr \"D\"\n", "C", "",
       std::nullopt},
      {"empty msgstr is untranslated", "msgid \"A\"\nmsgstr \"\"\n", "A", "", std::nullopt},
      {"comments", "# translator\n#. extracted\n#: src/ui/menu.cpp:12\n#~ msgid \"Lama\"\n"
                   "msgid \"A\"\nmsgstr \"B\"\n",
       "A", "", "B"},
      {"obsolete entry is not read", "#~ msgid \"Lama\"\n#~ msgstr \"Old\"\n", "Lama", "",
       std::nullopt},
      {"CRLF and BOM", "\xEF\xBB\xBFmsgid \"A\"\r\nmsgstr \"B\"\r\n", "A", "", "B"},
      {"context keys the entry", "msgctxt \"menu\"\nmsgid \"Buka\"\nmsgstr \"Open\"\n\n"
                                 "msgid \"Buka\"\nmsgstr \"Unlock\"\n",
       "Buka", "menu", "Open"},
      {"no context", "msgctxt \"menu\"\nmsgid \"Buka\"\nmsgstr \"Open\"\n\n"
                     "msgid \"Buka\"\nmsgstr \"Unlock\"\n",
       "Buka", "", "Unlock"},
      {"context only entry", "msgctxt \"menu\"\nmsgid \"Buka\"\nmsgstr \"Open\"\n", "Buka", "",
       std::nullopt},
      {"UTF-8 kept", "msgid \"Sate ★\"\nmsgstr \"Satay ★\"\n", "Sate ★", "", "Satay ★"},
  };
  for (const Case& c : cases) {
    PoCatalog cat = PoCatalog::parse(c.po);
    // The message operands are evaluated only when the check fails, so errors()[0] is not touched
    // on an empty list.
    EXPECT_TRUE(cat.errors().empty()) << c.name << ": line " << cat.errors()[0].line << " "
                                      << cat.errors()[0].message;
    EXPECT_EQ(lookup(cat, c.msgid, c.context), c.msgstr) << c.name;
  }
}

TEST(PoCatalog, HeaderAndPluralForms) {
  PoCatalog cat = PoCatalog::parse(R"(# header comment
#, fuzzy
msgid ""
msgstr ""
"Language: en\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "%d hari"
msgid_plural "%d hari"
msgstr[0] "%d day"
msgstr[1] "%d days"
msgstr[2] "%d dayz"
)");
  EXPECT_TRUE(cat.errors().empty());
  EXPECT_EQ(cat.header_field("Language"), "en");
  EXPECT_EQ(cat.header_field("Plural-Forms"), "nplurals=2; plural=(n != 1);");
  EXPECT_EQ(cat.header_field("Missing"), "");
  EXPECT_EQ(cat.size(), 1u);  // the header is not a translation
  const PoEntry* e = cat.find("%d hari");
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->is_plural());
  // The header declares nplurals=2, so msgstr[2] is dropped, and without an error.
  EXPECT_EQ(e->msgstr, (std::vector<std::string>{"%d day", "%d days"}));
  EXPECT_EQ(e->line, 8);
}

TEST(PoCatalog, MalformedInputKeepsWhatItCanAndNamesTheLines) {
  struct Case {
    const char* name;
    const char* po;
    std::vector<int> errors;
    // Must be the full list, since its length is also compared with the catalogue's size; an entry
    // that should have been dropped then fails the case.
    std::vector<std::string> readable;  // msgids still translated
  };
  const Case cases[] = {
      {"missing msgstr", "msgid \"A\"\n\nmsgid \"B\"\nmsgstr \"b\"\n", {1}, {"B"}},
      {"msgstr without msgid", "msgstr \"x\"\n\"more\"\nmsgid \"B\"\nmsgstr \"b\"\n", {1},
       {"B"}},
      {"unterminated string", "msgid \"A\"\nmsgstr \"a\nmsgid \"B\"\nmsgstr \"b\"\n", {2},
       {"A", "B"}},
      {"unknown keyword", "msgid \"A\"\nmsgstr \"a\"\nmsgfoo \"x\"\n\"y\"\nmsgid \"B\"\n"
                          "msgstr \"b\"\n",
       {3}, {"A", "B"}},
      {"text after the quote", "msgid \"A\" junk\nmsgstr \"a\"\n", {1}, {"A"}},
      {"not quoted", "msgid A\nmsgstr \"a\"\n", {1}, {}},
      {"stray string", "\"lost\"\nmsgid \"A\"\nmsgstr \"a\"\n", {1}, {"A"}},
      {"duplicate keeps the first", "msgid \"A\"\nmsgstr \"1\"\n\nmsgid \"A\"\nmsgstr \"2\"\n",
       {4}, {"A"}},
      {"bad plural index", "msgid \"A\"\nmsgid_plural \"As\"\nmsgstr[x] \"a\"\nmsgstr[0] \"a\"\n",
       {3}, {"A"}},
      {"plural without msgid", "msgid_plural \"As\"\nmsgid \"B\"\nmsgstr \"b\"\n", {1}, {"B"}},
      {"bad escape", "msgid \"A\"\nmsgstr \"a\\qb\"\n", {2}, {"A"}},
      {"invalid UTF-8 is repaired", "msgid \"A\"\nmsgstr \"a\xff\"\n", {1}, {"A"}},
      {"truncated at the end", "msgid \"A\"\nmsgstr \"a\"\nmsgid \"B\"\nmsgstr \"b\\", {4},
       {"A", "B"}},
      {"only a context", "msgctxt \"x\"\n", {1}, {}},
      {"second header", "msgid \"\"\nmsgstr \"a\"\n\nmsgid \"\"\nmsgstr \"b\"\n", {4}, {}},
      {"binary noise", "\x01\x02\x03 msgid\n\xff\"\n", {1, 2}, {}},
  };
  for (const Case& c : cases) {
    PoCatalog cat = PoCatalog::parse(c.po);
    EXPECT_EQ(error_lines(cat), c.errors) << c.name;
    for (const std::string& id : c.readable) {
      EXPECT_NE(cat.find(id), nullptr) << c.name << " " << id;
    }
    EXPECT_EQ(cat.size(), c.readable.size()) << c.name;
  }
  // The lone byte FF is no valid UTF-8 and becomes U+FFFD, written EF BF BD.
  EXPECT_EQ(lookup(PoCatalog::parse("msgid \"A\"\nmsgstr \"a\xff\"\n"), "A"), "a\xEF\xBF\xBD");
  EXPECT_EQ(
      lookup(PoCatalog::parse("msgid \"A\"\nmsgstr \"1\"\n\nmsgid \"A\"\nmsgstr \"2\"\n"), "A"),
      "1");
}

// A catalogue is a few dozen KB: one far larger, or an entry longer than any text on screen,
// is refused with a warning instead of taking memory by the gigabyte.
TEST(PoCatalog, OversizedCataloguesAndEntriesAreRefused) {
  // One byte over the limit, so an entry holding it is the smallest that must be refused.
  const std::string panjang(PoCatalog::MAX_ENTRY_BYTES + 1, 'a');
  // "Muat" breaks the limit with a single string. "Panjang" does so only in sum: its first piece
  // is 10 bytes shorter, MAX_ENTRY_BYTES - 9, and the ten digits on the next line bring it to
  // MAX_ENTRY_BYTES + 1. "Simpan" and "Batal" stand around them to show that parsing carries on
  // after a refusal.
  PoCatalog c = PoCatalog::parse("msgid \"Simpan\"\nmsgstr \"Save\"\n\n"
                                 "msgid \"Muat\"\nmsgstr \"" + panjang + "\"\n\n"
                                 "msgid \"Panjang\"\nmsgstr \"\"\n\"" + panjang.substr(10) +
                                 "\"\n\"0123456789\"\n\n"
                                 "msgid \"Batal\"\nmsgstr \"Cancel\"\n");
  EXPECT_EQ(lookup(c, "Simpan"), "Save");
  EXPECT_EQ(lookup(c, "Batal"), "Cancel");
  EXPECT_EQ(lookup(c, "Muat"), std::nullopt);
  EXPECT_EQ(lookup(c, "Panjang"), std::nullopt) << "continuation lines count too";
  // The msgid lines of "Muat" and "Panjang": the report names where the entry starts, not the
  // string that went over.
  EXPECT_EQ(error_lines(c), (std::vector<int>{4, 7}));

  std::string besar;
  while (besar.size() <= PoCatalog::MAX_FILE_BYTES) besar += "msgid \"a\"\nmsgstr \"b\"\n\n";
  // The text repeats one msgid, which would bring a duplicate error for each copy if it were read;
  // a single error and an empty catalogue show that it is refused as a whole.
  PoCatalog b = PoCatalog::parse(besar);
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(b.errors().size(), 1u);

  // The process id in the name keeps test processes running at the same time from using the same
  // file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("padaro_besar_" + std::to_string(::getpid()) + ".po");
  {
    // The inner scope closes the stream, so all the bytes are on disk before load looks at the
    // file.
    std::ofstream out(file, std::ios::binary);
    out << besar;
  }
  log::Capture capture;
  EXPECT_FALSE(PoCatalog::load(file.string()));
  // The size is spelled out in the message, so a change of MAX_FILE_BYTES has to be matched here.
  EXPECT_TRUE(capture.contains("PoCatalog: " + file.string() + " is larger than 4 MB"));
  std::filesystem::remove(file);
}

// Reads the real asset below the built-in data root, so a malformed edit to en.po fails this test
// too.
TEST(PoCatalog, LoadsTheShippedEnglishFile) {
  std::optional<PoCatalog> cat =
      PoCatalog::load(eng::Engine::built_in_data_root() + "/assets/i18n/en.po");
  ASSERT_TRUE(cat.has_value());
  EXPECT_TRUE(cat->errors().empty());
  EXPECT_EQ(cat->header_field("Language"), "en");
  EXPECT_NE(cat->header_field("Content-Type").find("charset=UTF-8"), std::string::npos);
  EXPECT_NE(cat->find("Padaro Simulator"), nullptr);
  EXPECT_FALSE(PoCatalog::load("/nonexistent/en.po").has_value());
}

// Clears on both sides: before, so that nothing left by other tests counts, and after, so that no
// catalogue, locale or listener stays behind.
class TranslationServerTest : public ::testing::Test {
 protected:
  void SetUp() override { TranslationServer::clear(); }
  void TearDown() override { TranslationServer::clear(); }

  // Entries picked for the fallbacks: "Belum" has an empty msgstr, "Buka" exists only in the
  // context "pintu", "%d hari" lacks its second form, and "kursi" has no plural at all. The header
  // names no plural rule; the tests then expect the first form for 1 and the second for 0, 2 or 5.
  static constexpr const char* EN = R"(msgid ""
msgstr "Language: en\n"

msgid "Simpan"
msgstr "Save"

msgid "Belum"
msgstr ""

msgctxt "pintu"
msgid "Buka"
msgstr "Open"

msgid "%d ikan"
msgid_plural "%d ikan"
msgstr[0] "%d fish"
msgstr[1] "%d fishes"

msgid "%d hari"
msgid_plural "%d hari"
msgstr[0] "%d day"
msgstr[1] ""

msgid "kursi"
msgstr "chair"
)";
};

TEST_F(TranslationServerTest, TranslatesInTheCurrentLocale) {
  ASSERT_TRUE(TranslationServer::load_catalog_text("en", EN));
  // After clear() the locale is the source language, "id"; loading the "en" catalogue does not
  // switch to it.
  EXPECT_EQ(TranslationServer::locale(), "id");
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Simpan");  // source language
  TranslationServer::set_locale("en");
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Save");
  EXPECT_EQ(TranslationServer::tr("Belum"), "Belum");  // empty msgstr
  EXPECT_EQ(TranslationServer::tr("Tidak ada"), "Tidak ada");
  // An entry with a context is not found by a lookup without one, so the source text comes back.
  EXPECT_EQ(TranslationServer::tr("Buka"), "Buka");
  EXPECT_EQ(TranslationServer::tr("Buka", "pintu"), "Open");

  struct Case {
    const char* singular;
    const char* plural;
    int64_t n;
    const char* expected;
  };
  // With "kursi", 1 finds the singular entry and gives "chair", while 3 has no translated plural
  // and gives the source plural "kursi-kursi". "buku" is in no catalogue, so the count merely
  // picks between the two source texts.
  const Case cases[] = {
      {"%d ikan", "%d ikan", 1, "%d fish"},   {"%d ikan", "%d ikan", 0, "%d fishes"},
      {"%d ikan", "%d ikan", 5, "%d fishes"}, {"%d hari", "%d hari", 1, "%d day"},
      {"%d hari", "%d hari", 2, "%d hari"},   // empty form falls back to the source
      {"kursi", "kursi-kursi", 1, "chair"},   {"kursi", "kursi-kursi", 3, "kursi-kursi"},
      {"buku", "buku-buku", 1, "buku"},       {"buku", "buku-buku", 2, "buku-buku"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TranslationServer::tr_n(c.singular, c.plural, c.n), c.expected)
        << c.singular << " " << c.n;
  }
  TranslationServer::set_locale("id");
  // The source language still has to choose between singular and plural by the count.
  EXPECT_EQ(TranslationServer::tr_n("buku", "buku-buku", 2), "buku-buku");
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Simpan");
}

TEST_F(TranslationServerTest, LocaleChangeEmitsOncePerActualChange) {
  int changes = 0;
  std::string seen;
  // Calling tr inside the handler proves the order: the new locale must be in force before the
  // signal goes out, or a listener would fetch texts of the old language.
  TranslationServer::locale_changed().connect([&] {
    ++changes;
    seen = TranslationServer::tr("Simpan");  // already translated in the new locale
  });
  TranslationServer::load_catalog_text("en", EN);
  EXPECT_EQ(changes, 0);
  TranslationServer::set_locale("en");
  // Setting the locale already in use emits nothing, so the count stays at 1.
  TranslationServer::set_locale("en");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seen, "Save");
  TranslationServer::set_locale("id");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(seen, "Simpan");

  TranslationServer::clear();  // listeners go too
  // A real change, since clear() went back to "id"; the count stays at 2 because the listener is
  // gone, not because nothing changed.
  TranslationServer::set_locale("en");
  EXPECT_EQ(changes, 2);
}

TEST_F(TranslationServerTest, RegionFallsBackToLanguage) {
  TranslationServer::load_catalog_text("en", EN);
  // There is no "en_US" catalogue, so the part before the underscore, "en", supplies the text.
  TranslationServer::set_locale("en_US");
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Save");
  TranslationServer::load_catalog_text("en_GB", "msgid \"Simpan\"\nmsgstr \"Save (GB)\"\n");
  // Loading "en_GB" leaves "en_US" alone: the fallback goes from region to language, not across to
  // another region.
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Save");
  TranslationServer::set_locale("en_GB");
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Save (GB)");
  // Neither "ja_JP" nor "ja" has a catalogue, which leaves the source text.
  TranslationServer::set_locale("ja_JP");
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Simpan");
}

TEST_F(TranslationServerTest, LoadingReportsProblems) {
  {
    log::Capture capture;
    EXPECT_TRUE(TranslationServer::load_catalog("en", "assets/i18n/en.po"));
    // Loading without problems must also be silent; a warning about the shipped file fails here.
    EXPECT_TRUE(capture.lines().empty());
  }
  TranslationServer::set_locale("en");
  EXPECT_EQ(TranslationServer::tr("Padaro Simulator"), "Padaro Simulator");

  log::Capture capture;
  EXPECT_FALSE(TranslationServer::load_catalog("en", "assets/i18n/missing.po"));
  EXPECT_TRUE(capture.contains("TranslationServer: cannot read assets/i18n/missing.po"));
  EXPECT_EQ(TranslationServer::tr("Padaro Simulator"), "Padaro Simulator");  // old one kept

  capture.clear();
  // False means that the text had errors, not that it was thrown away: the first msgstr stays in
  // use. The name passed last stands in the warning in place of a path, followed by the line, 3,
  // of the second msgstr.
  EXPECT_FALSE(TranslationServer::load_catalog_text(
      "en", "msgid \"Simpan\"\nmsgstr \"Save\"\nmsgstr \"x\"\n", "broken.po"));
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0], "TranslationServer: broken.po:3: second msgstr");
  EXPECT_EQ(capture.levels()[0], log::Level::WARNING);
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Save");  // what could be read is in use
}

TEST_F(TranslationServerTest, NamedCatalogueIsReadOnlyWhenItsLanguageIsUsed) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("padaro_lazy_" + std::to_string(::getpid()) + ".po");
  // The temporary stream truncates the file on opening and closes at the end of the statement, so
  // the next read sees the complete new text and nothing of the old.
  auto write = [&path](const char* text) { std::ofstream(path) << text; };
  write("msgid \"Simpan\"\nmsgstr \"Save (old)\"\n");
  TranslationServer::add_catalog_file("en", path.string());
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Simpan");
  // Changed before the switch: what the switch shows proves the file was not read at start.
  write("msgid \"Simpan\"\nmsgstr \"Save\"\n");
  // The regional locale also has to trigger the reading of the file named for plain "en".
  TranslationServer::set_locale("en_US");
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Save");
  TranslationServer::set_locale("id");
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Simpan");
  // Rewritten while another locale is active; the unchanged "Save" afterwards shows that coming
  // back uses the catalogue in memory.
  write("msgid \"Simpan\"\nmsgstr \"Save (again)\"\n");
  TranslationServer::set_locale("en");
  EXPECT_EQ(TranslationServer::tr("Simpan"), "Save");  // read once, kept
  std::filesystem::remove(path);
}
