/*
 * Pins down the dialogue text format by parsing small texts and comparing the resulting entries,
 * start id and reported problems with exact expectations. Entries are flattened to strings so that
 * a table can hold many rules, one case each; separate tests cover speaker names, logging, size
 * limits and file loading. Problems are read from DialogueParser::last_errors, which is shared by
 * all parses and replaced by the next one, so it has to be checked before parsing again. The last
 * test runs the real dialogue files through the same parser and follows each of their targets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dialogue/dialogue_parser.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "support/temp_data_root.hpp"

using padaro::DialogueChoice;
using padaro::DialogueData;
using padaro::DialogueEntry;
using padaro::DialogueParser;

namespace {

// One entry per string: "id|speaker|line/line|choice>target,choice>target|next".
std::vector<std::string> dump(const DialogueData& d) {
  // For "[x]", "Narasi: a", "b", "c" the result is "x|Narasi|a||x#1" and "x#1||b/c||": an empty
  // field is a default speaker, no choices or no next entry. Separators inside the text are not
  // escaped, and start_id is left out, so tests compare that on its own.
  std::vector<std::string> out;
  for (const DialogueEntry& e : d.entries) {
    std::string s = e.id + "|" + e.speaker + "|";
    for (size_t i = 0; i < e.lines.size(); ++i) s += (i ? "/" : "") + e.lines[i];
    s += "|";
    for (size_t i = 0; i < e.choices.size(); ++i) {
      s += (i ? "," : "") + e.choices[i].text + ">" + e.choices[i].next_id;
    }
    out.push_back(s + "|" + e.next_id);
  }
  return out;
}

// Message bodies without the "source:line — " prefix, which each expectation adds itself. The
// wording is compared in full, so a change to the parser's messages has to be made here too.
const std::string BEFORE_BLOCK = "kalimat sebelum ada blok — tambahkan [start] di atasnya";
// An empty header empties the block name, so the message can also read "[]".
std::string after_choice(const std::string& block) {
  return "kalimat setelah pilihan / '->' di blok [" + block +
         "] — pindahkan ke atas, atau buat blok baru";
}

// One row of the table: a text and all that parsing it must yield. The entries are in the form
// made by dump().
struct Case {
  const char* name;
  std::string text;
  std::string start_id;
  std::vector<std::string> entries;
  std::vector<std::string> errors;  // as in last_errors, source "t"
};

// A new speaker inside a block opens a continuation entry, and next_id links the chain: Bu Lala,
// Kamu, Bu Lala under [x] become x, x#1 and x#2. A jump or the choices then belong to the last of
// them. The counter restarts with each block, and these ids are real targets, so "-> a#1" is
// accepted.
const std::vector<Case>& cases() {
  // Built on the first call. Problems found while reading carry a line number that counts comments
  // and blank lines, as in "t:6"; missing targets can only be known after the last line, so they
  // come last and without a number. A problem does not discard the entry: a jump to nowhere keeps
  // its target, and a duplicate block is kept as a second entry with the same id.
  static const std::vector<Case> table = {
      {"one plain line", "[start]\nHalo", "start", {"start||Halo||"}, {}},
      {"crlf and indentation", "  [start]\r\n\tBu Lala:  Halo \r\n   - Ya  ->  END\r\n",
       "start", {"start|Bu Lala|Halo|Ya>|"}, {}},
      {"comments and blank lines still count for line numbers",
       "// judul\n\n[a]\n   // catatan\nHalo\n-\n", "a", {"a||Halo|>|"},
       {"t:6 — teks pilihan kosong"}},
      {"first block is the start", "[halo]\nx\n-> start\n[start]\ny", "halo",
       {"halo||x||start", "start||y||"}, {}},
      {"same speaker stays in one entry", "[x]\nBu Lala: a\nBu Lala: b", "x",
       {"x|Bu Lala|a/b||"}, {}},
      {"alternating speakers chain continuation entries",
       "[x]\nBu Lala: a\nKamu: b\nBu Lala: c\n-> @tidur", "x",
       {"x|Bu Lala|a||x#1", "x#1|Kamu|b||x#2", "x#2|Bu Lala|c||@tidur"}, {}},
      {"plain line after a speaker continues with the default speaker",
       "[x]\nNarasi: a\nb\nc", "x", {"x|Narasi|a||x#1", "x#1||b/c||"}, {}},
      {"continuation counter restarts per block", "[a]\nKamu: 1\n2\n-> b\n[b]\nKamu: 3\n4",
       "a", {"a|Kamu|1||a#1", "a#1||2||b", "b|Kamu|3||b#1", "b#1||4||"}, {}},
      {"worked example: villager, player, then choices",
       "[start]\nPak Damar: a\nPak Damar: b\nKamu: c\n- Mau -> @belanja\n- Tidak", "start",
       {"start|Pak Damar|a/b||start#1", "start#1|Kamu|c|Mau>@belanja,Tidak>|"}, {}},
      {"end words in any case and empty targets end the dialogue",
       "[a]\n- 1 -> END\n- 2 -> end\n- 3 -> Selesai\n- 4 ->\n- 5 -> sElEsAi", "a",
       {"a|||1>,2>,3>,4>,5>|"}, {}},
      {"jump line forms", "[a]\nx\n->END\n[b]\ny\n->   c  \n[c]\nz\n-> @ikut", "a",
       {"a||x||", "b||y||c", "c||z||@ikut"}, {}},
      {"a later jump replaces an earlier one", "[a]\nx\n-> b\n-> @tidur\n[b]\ny", "a",
       {"a||x||@tidur", "b||y||"}, {}},
      {"choice forms", "[a]\n-Ya->b\n- Tidak, terima kasih\n- Nanti -> b -> c\n[b]\nx", "a",
       {"a|||Ya>b,Tidak, terima kasih>,Nanti>b -> c|", "b||x||"},
       {"t — pilihan \"Nanti\" lompat ke [b -> c] yang tidak ada"}},
      {"choice after a jump is accepted", "[a]\nx\n-> b\n- Ya -> b\n[b]\ny", "a",
       {"a||x|Ya>b|b", "b||y||"}, {}},
      {"jumps may form cycles", "[a]\nx\n-> b\n[b]\ny\n- Lagi -> a\n- Ulang -> b", "a",
       {"a||x||b", "b||y|Lagi>a,Ulang>b|"}, {}},
      {"tags and placeholders are kept as written",
       "[a]\nBu Lala: <senang> <sfx:coin> Halo, {panggilan}!\n- <flash> {nama}: ok", "a",
       {"a|Bu Lala|<senang> <sfx:coin> Halo, {panggilan}!|<flash> {nama}: ok>|"}, {}},
      {"utf-8 byte order mark is not text", "\xEF\xBB\xBF[start]\nHalo", "start",
       {"start||Halo||"}, {}},

      {"empty header keeps the entry, empties the block name",
       "[a]\nKamu: x\n[  ]\nBu Lala: y\nKamu: z\n- Ya\nlagi", "a",
       {"a|Kamu|x||#1", "#1|Bu Lala|y||#2", "#2|Kamu|z|Ya>|"},
       {"t:3 — nama blok kosong", "t:7 — " + after_choice("")}},
      {"empty header before any block", "[]\nHalo", "start", {"start||Halo||"},
       {"t:1 — nama blok kosong", "t:2 — " + BEFORE_BLOCK}},
      {"duplicate header is reported once and kept",
       "[a]\nx\n-> b\n[b]\ny\n[b]\nz\n- Ke b -> b", "a",
       {"a||x||b", "b||y||", "b||z|Ke b>b|"}, {"t:6 — blok [b] sudah ada"}},
      {"line before any block opens start", "// hai\nKamu: Halo\n[b]\nx\n-> start", "start",
       {"start|Kamu|Halo||", "b||x||start"}, {"t:2 — " + BEFORE_BLOCK}},
      {"choice before any block opens start", "- Ya -> @ikut", "start", {"start|||Ya>@ikut|"},
       {"t:1 — " + BEFORE_BLOCK}},
      {"text after a choice is dropped", "[a]\n- Ya\nHalo\nKamu: lagi", "a", {"a|||Ya>|"},
       {"t:3 — " + after_choice("a"), "t:4 — " + after_choice("a")}},
      {"text after a jump is dropped", "[a]\nKamu: x\nBu Lala: y\n-> @tidur\nz", "a",
       {"a|Kamu|x||a#1", "a#1|Bu Lala|y||@tidur"}, {"t:5 — " + after_choice("a")}},
      {"text after a jump to the end is still taken", "[a]\nx\n-> END\ny", "a",
       {"a||x/y||"}, {}},
      {"missing targets are reported after the last line, in entry order",
       "[a]\nx\n-> nanti\n[b]\n- Ya -> hilang\n- Pergi -> @pulang\n- -> juga", "a",
       {"a||x||nanti", "b|||Ya>hilang,Pergi>@pulang,>juga|"},
       {"t:7 — teks pilihan kosong", "t — blok [a] lompat ke [nanti] yang tidak ada",
        "t — pilihan \"Ya\" lompat ke [hilang] yang tidak ada",
        "t — pilihan \"\" lompat ke [juga] yang tidak ada"}},
      {"a jump to a continuation id is a real target", "[a]\nKamu: x\ny\n[b]\nz\n-> a#1", "a",
       {"a|Kamu|x||a#1", "a#1||y||", "b||z||a#1"}, {}},
      {"empty text", "", "start", {}, {"t — file kosong"}},
      {"only comments and headers that are empty", "// a\n\n[ ]\n", "start", {},
       {"t:3 — nama blok kosong", "t — file kosong"}},
      {"invalid utf-8 is repaired", "[a]\nKamu: x\xff\xfey", "a", {"a|Kamu|x\uFFFD\uFFFDy||"},
       {"t:2 — teks bukan UTF-8 yang sah — byte yang rusak diganti"}},
  };
  // The end words and an empty target are all stored as an empty next_id. Hence text after "->
  // END" is still taken as a line, while after a jump to a named target it is dropped and
  // reported.
  return table;
}

TEST(DialogueParser, Rules) {
  eng::log::Capture log;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    // The second argument is the source name that starts each message, hence "t" throughout the
    // table.
    DialogueData d = DialogueParser::parse(c.text, "t");
    EXPECT_EQ(d.start_id, c.start_id);
    EXPECT_EQ(dump(d), c.entries);
    // Compares the whole list in order, so an extra message fails a case as surely as a missing
    // one.
    EXPECT_EQ(DialogueParser::last_errors, c.errors);
  }
}

// Only the speaker rule: what stands before the first colon.
TEST(DialogueParser, SpeakerNames) {
  // A speaker is one to three words before the first colon, each beginning with an upper-case
  // letter of any script. Space around the colon goes, runs of space inside the name stay. Later
  // colons are text, as in "jam 10:00 ya".
  struct Line {
    const char* text;
    const char* speaker;
    const char* said;
  };
  const Line lines[] = {
      {"Kamu: Halo", "Kamu", "Halo"},
      {"Narasi:Hujan turun.", "Narasi", "Hujan turun."},
      {"Pak Damar : Halo", "Pak Damar", "Halo"},
      {"Ustad Saipul Muda: Halo", "Ustad Saipul Muda", "Halo"},
      {"Pak   Damar: runs of spaces", "Pak   Damar", "runs of spaces"},
      {"Siapa Saja Boleh: nobody checks the name", "Siapa Saja Boleh", "nobody checks the name"},
      {"Kamu: jam 10:00 ya", "Kamu", "jam 10:00 ya"},
      {"Kamu:", "Kamu", ""},
      {"B2: one capital is enough", "B2", "one capital is enough"},
      {"Élodie: Bonjour", "Élodie", "Bonjour"},
      {"Жанна: Привет", "Жанна", "Привет"},
      {"Satu Dua Tiga Empat: four words", "", "Satu Dua Tiga Empat: four words"},
      {"10:00 pasar buka", "", "10:00 pasar buka"},
      {"pak Damar: lower-case first word", "", "pak Damar: lower-case first word"},
      {"Pak damar: lower-case second word", "", "Pak damar: lower-case second word"},
      {"{panggilan}: placeholder", "", "{panggilan}: placeholder"},
      {"Bu Lala (marah): not a word", "", "Bu Lala (marah): not a word"},
      {"さくら: no case in kana", "", "さくら: no case in kana"},
      {"ǅemal: title case is not upper case", "", "ǅemal: title case is not upper case"},
      {":Kamu: colon first", "", ":Kamu: colon first"},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.text);
    DialogueData d = DialogueParser::parse(std::string("[a]\n") + l.text, "t");
    // A single line under one header must give a single entry, whether or not a speaker was
    // recognised.
    ASSERT_EQ(d.entries.size(), 1u);
    EXPECT_EQ(d.entries[0].speaker, l.speaker);
    // "Kamu:" gives one empty line, not an entry without lines.
    EXPECT_EQ(d.entries[0].lines, std::vector<std::string>{l.said});
    // A prefix that fails the rule is no problem to report: the whole line, colon included,
    // silently becomes text of the default speaker. A mistyped name such as "pak Damar" therefore
    // shows up only on screen.
    EXPECT_TRUE(DialogueParser::last_errors.empty());
  }
}

TEST(DialogueParser, MessagesGoToTheErrorLogAndEachParseStartsAfresh) {
  eng::log::Capture log;
  DialogueParser::parse("Halo\n[start]\n", "bu_lala");
  ASSERT_EQ(DialogueParser::last_errors.size(), 2u);
  EXPECT_EQ(DialogueParser::last_errors[0], "bu_lala:1 — " + BEFORE_BLOCK);
  EXPECT_EQ(DialogueParser::last_errors[1], "bu_lala:2 — blok [start] sudah ada");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.count(eng::log::Level::ERROR), 2u);
  // The log carries the same message with "Dialog: " in front, which last_errors leaves out.
  EXPECT_EQ(log.lines()[0], "Dialog: " + DialogueParser::last_errors[0]);

  // No source name is given here. A parse without problems must also empty the list left by the
  // one before.
  DialogueParser::parse("[start]\nHalo");
  EXPECT_TRUE(DialogueParser::last_errors.empty());
  DialogueParser::parse("");
  // Without a source name the messages start with "dialog".
  EXPECT_EQ(DialogueParser::last_errors, std::vector<std::string>{"dialog — file kosong"});
}

TEST(DialogueParser, GetEntryFindsTheFirstWithTheId) {
  eng::log::Capture log;
  // Holds [b] twice. Both entries exist in the data, but only the first, with "y", can be reached
  // by id.
  DialogueData d = DialogueParser::parse("[a]\nx\n[b]\ny\n[b]\nz", "t");
  ASSERT_NE(d.get_entry("b"), nullptr);
  EXPECT_EQ(d.get_entry("b")->lines, std::vector<std::string>{"y"});
  EXPECT_EQ(d.get_entry("c"), nullptr);
  // An empty target means the end of the dialogue, so looking one up must find nothing.
  EXPECT_EQ(d.get_entry(""), nullptr);
}

// A hostile text costs bounded work and memory, and what was read before the limit is kept.
TEST(DialogueParser, Limits) {
  eng::log::Capture log;
  std::string many = "[a]\n";
  // The speaker changes on each line, so each line costs an entry, the worst case for memory. The
  // header uses up one line of the allowance: a limit of 10 would leave 9 entries. The message
  // names the first line that was not read.
  for (int i = 1; i < DialogueParser::MAX_LINES + 50; ++i) many += "Kamu: x\nNarasi: y\n";
  DialogueData d = DialogueParser::parse(many, "t");
  EXPECT_EQ(d.entries.size(), static_cast<size_t>(DialogueParser::MAX_LINES - 1));
  EXPECT_EQ(DialogueParser::last_errors,
            std::vector<std::string>{"t:" + std::to_string(DialogueParser::MAX_LINES + 1) +
                                     " — teks terlalu panjang — sisanya dilewati"});

  // One byte over the limit. Only that line is dropped; "Halo" after it is still read, unlike the
  // text limit, which ends the reading.
  std::string wide = "[a]\n" + std::string(DialogueParser::MAX_LINE_BYTES + 1, 'a') + "\nHalo";
  d = DialogueParser::parse(wide, "t");
  EXPECT_EQ(dump(d), std::vector<std::string>{"a||Halo||"});
  EXPECT_EQ(DialogueParser::last_errors,
            std::vector<std::string>{"t:2 — baris terlalu panjang (lebih dari 4000 byte) — dilewati"});

  // Lines that begin before the byte limit are read, the rest skipped.
  std::string big = "[a]\n";
  // The size before appending is the offset at which the next line begins, so this counts the
  // lines that begin below the limit, including one that runs across it. Each is 3001 bytes with
  // its newline, under the limit for a single line, and the extra 10000 bytes leave several lines
  // beyond the end.
  size_t before_limit = 0;
  while (big.size() <= DialogueParser::MAX_TEXT_BYTES + 10000) {
    if (big.size() < DialogueParser::MAX_TEXT_BYTES) ++before_limit;
    big += std::string(3000, 'b') + "\n";
  }
  d = DialogueParser::parse(big, "t");
  ASSERT_EQ(d.entries.size(), 1u);
  EXPECT_EQ(d.entries[0].lines.size(), before_limit);
  // However many lines are skipped, they are reported once.
  ASSERT_EQ(DialogueParser::last_errors.size(), 1u);
  EXPECT_NE(DialogueParser::last_errors[0].find("teks terlalu panjang"), std::string::npos);

  // The capture still holds the messages of the parses above, which would spoil the count at the
  // end.
  log.clear();
  std::string noisy = "[a]\n";
  // Each bare "-" is a choice with empty text: it is kept as a choice and reported as a problem.
  for (int i = 0; i < 300; ++i) noisy += "-\n";
  d = DialogueParser::parse(noisy, "t");
  EXPECT_EQ(d.entries[0].choices.size(), 300u);  // reporting stops, parsing does not
  // The extra one is the closing notice that the rest is not reported. The log is capped along
  // with the list, so a bad file cannot flood it.
  ASSERT_EQ(DialogueParser::last_errors.size(), DialogueParser::MAX_ERRORS + 1);
  EXPECT_EQ(DialogueParser::last_errors.back(),
            "t — terlalu banyak masalah — sisanya tidak dilaporkan");
  EXPECT_EQ(log.lines().size(), DialogueParser::MAX_ERRORS + 1);
}

TEST(DialogueParser, LoadFile) {
  // Made first, so that the relative paths below resolve inside a temporary data root and not in
  // the game's own assets.
  test_support::TempDataRoot root;
  eng::log::Capture log;
  root.write("assets/dialogue/pintu.dlg", "[start]\nNarasi: Pintunya terkunci.\n-> hilang\n");
  std::optional<DialogueData> d = DialogueParser::load_file("assets/dialogue/pintu.dlg");
  // A broken jump is reported but does not make loading fail. Having a value therefore does not
  // mean the file had no problems; last_errors tells that.
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(dump(*d), std::vector<std::string>{"start|Narasi|Pintunya terkunci.||hilang"});
  // The path as passed in serves as the source name. The list is kept to show further down that
  // failed loads leave it unchanged.
  const std::vector<std::string> errors = {
      "assets/dialogue/pintu.dlg — blok [start] lompat ke [hilang] yang tidak ada"};
  EXPECT_EQ(DialogueParser::last_errors, errors);

  // A missing or refused file: nothing, and the previous messages stay readable.
  log.clear();
  EXPECT_FALSE(DialogueParser::load_file("assets/dialogue/tidak_ada.dlg").has_value());
  EXPECT_TRUE(log.contains("Dialog: file tidak ditemukan: assets/dialogue/tidak_ada.dlg"));
  EXPECT_EQ(log.count(eng::log::Level::ERROR), 1u);
  // A path that climbs out of the data root and a directory are both refused in the same way as a
  // missing file.
  EXPECT_FALSE(DialogueParser::load_file("../etc/passwd").has_value());
  EXPECT_FALSE(DialogueParser::load_file("assets/dialogue").has_value());
  EXPECT_EQ(DialogueParser::last_errors, errors);

  root.write("assets/dialogue/kosong.dlg", "");
  d = DialogueParser::load_file("assets/dialogue/kosong.dlg");
  // An empty file does exist, so it yields a dialogue without entries rather than nothing. A
  // caller has to handle both outcomes.
  ASSERT_TRUE(d.has_value());
  EXPECT_TRUE(d->entries.empty());
  EXPECT_EQ(DialogueParser::last_errors,
            std::vector<std::string>{"assets/dialogue/kosong.dlg — file kosong"});

  // Too big to be a dialogue: refused before it is read.
  root.write("assets/dialogue/besar.dlg",
             "[start]\n" + std::string(DialogueParser::MAX_TEXT_BYTES, 'x'));
  // The header's 8 bytes push the file just over the limit. The result has a value but no entries,
  // as for an empty file, and only the message tells the two apart.
  d = DialogueParser::load_file("assets/dialogue/besar.dlg");
  ASSERT_TRUE(d.has_value());
  EXPECT_TRUE(d->entries.empty());
  EXPECT_EQ(DialogueParser::last_errors,
            std::vector<std::string>{"assets/dialogue/besar.dlg — file terlalu besar (lebih dari " +
                                     std::to_string(DialogueParser::MAX_TEXT_BYTES) + " byte)"});
}

// Every shipped dialogue parses cleanly and every target names an entry; together the files
// keep one example of each form, which the dialogue box's tests and demo rely on.
TEST(DialogueContent, EveryFileParsesAndEveryTargetExists) {
  std::vector<std::string> files;
  for (const std::string& name : eng::Resources::list_dir("assets/dialogue")) {
    if (name.ends_with(".dlg")) files.push_back("assets/dialogue/" + name);
  }
  // With an empty list the loop below would check nothing.
  ASSERT_FALSE(files.empty());
  std::set<std::string> seen;
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    std::optional<DialogueData> d = DialogueParser::load_file(path);
    ASSERT_TRUE(d.has_value());
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // messages.
    EXPECT_EQ(DialogueParser::last_errors, std::vector<std::string>{});
    ASSERT_FALSE(d->entries.empty());
    EXPECT_NE(d->get_entry(d->start_id), nullptr);
    // An empty target ends the dialogue and needs no entry. One with "@" is an action and must
    // have a name after the sign; whether the game knows that action is not checked here. Any
    // other must be an entry of the same file.
    auto check = [&](const std::string& target, const std::string& from) {
      if (target.empty()) return;
      if (target.front() == '@') {
        EXPECT_GT(target.size(), 1u) << from;
        seen.insert("action");
        return;
      }
      EXPECT_NE(d->get_entry(target), nullptr) << from << " -> " << target;
    };
    for (const DialogueEntry& e : d->entries) {
      check(e.next_id, e.id);
      for (const DialogueChoice& c : e.choices) check(c.next_id, e.id + " / " + c.text);
      if (e.speaker == "Kamu" || e.speaker == "Narasi") seen.insert(e.speaker);
      if (e.speaker.empty()) seen.insert("default speaker");
      // A "#" in the id marks an entry the parser opened for a change of speaker.
      if (e.id.find('#') != std::string::npos) seen.insert("continuation");
      if (!e.choices.empty()) seen.insert("choices");
      // Links to continuation entries are made by the parser, so they do not count as a written
      // jump. An action target does count.
      if (!e.next_id.empty() && e.next_id.find('#') == std::string::npos) seen.insert("jump");
      // Looks at the last choice only, the one that ends the dialogue by having no target.
      if (!e.choices.empty() && e.choices.back().next_id.empty()) seen.insert("choice ends");
    }
    if (d->entries.back().next_id.starts_with("@")) seen.insert("ends on action");
  }
  // These names must match the strings inserted above letter for letter. The set spans all files,
  // so removing or rewriting one dialogue can fail here if it held the only example of a form.
  for (const char* form : {"action", "Kamu", "Narasi", "default speaker", "continuation",
                           "choices", "jump", "choice ends", "ends on action"}) {
    EXPECT_TRUE(seen.contains(form)) << "no dialogue file has: " << form;
  }
}

}  // namespace
