// The dialogue box played as a player plays it: taps on the panel, choice buttons, number keys
// and the accept action, on a headless tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/player_profile.hpp"
#include "core/sfx.hpp"
#include "dialogue/dialogue_box.hpp"
#include "villagers/npc.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/box_container.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/node2d.hpp"
#include "engine/panel_container.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/task.hpp"
#include "engine/theme.hpp"
#include "settings/audio_settings.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

// Shared between a test and the coroutine it spawns: selesai turns true only once `start` has
// handed control back to its caller.
struct Hasil {
  bool selesai = false;
};

// Stands for any caller that awaits the box. The data and the name are taken by value, so they
// live in the coroutine's frame across the wait; box and hasil are bare pointers and must outlive
// it.
eng::Task<> mainkan(DialogueBox* box, std::optional<DialogueData> data, std::string pembicara,
                    Hasil* hasil) {
  co_await box->start(std::move(data), std::move(pembicara));
  hasil->selesai = true;
}

class DialogueBoxTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    box = root()->add_child(std::make_unique<DialogueBox>());
    // Zero turns typing off, so a line stands complete after one step. Tests about typing set
    // their own value.
    box->char_time = 0;
    // Records what the signal reports, in order, so a test can compare the whole sequence of
    // speakers at the end.
    box->speaker_berubah.connect([this](std::string nama, std::string) { pembicara.push_back(nama); });
    box->choice_made.connect([this](std::string id, int i, std::string teks) {
      dipilih.emplace_back(id, i, teks);
    });
    step();
  }

  // The task is spawned on the root, so it lives as long as the tree. It reports into the
  // fixture's `hasil`: a test that plays a second dialogue has to reset that first, or the old
  // true passes for the new one.
  void mulai(std::string_view teks, std::string pembicara_bawaan = {}) {
    eng::spawn(*root(), mainkan(box, DialogueParser::parse(teks, "test"), pembicara_bawaan, &hasil));
    step();
  }

  // A click on the dialogue panel, away from the choice column.
  void tap_panel() {
    // Measured from the left and bottom edges: a panel at (0, 400) sized 600 by 200 is hit at (80,
    // 570).
    eng::Rect2 r = box->root_panel()->get_screen_rect();
    eng::Vector2 at{r.position.x + 80, r.position.y + r.size.y - 30};
    // One mouse event may become several input events, so each one in the result is pushed.
    for (auto& e : eng::emulate_touch_from_mouse(eng::MouseButtonEvent{.position = at, .pressed = true}))
      tree().push_input(e);
    step();
    // The step between press and release puts them in separate frames, as a real tap would.
    for (auto& e : eng::emulate_touch_from_mouse(eng::MouseButtonEvent{.position = at, .pressed = false}))
      tree().push_input(e);
    step();
  }

  // Matches a whole text exactly, so a choice has to be asked for with its number, "1. Beli kopi".
  bool shows(const std::string& text) {
    auto t = screen_texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }

  // The text set on the label. How much of it has been revealed is a separate matter, read from
  // visible_characters().
  std::string line() { return box->text_label()->text(); }

  // The root owns the box. After queue_free() and a step this pointer dangles, so ask
  // DialogueBox::instance instead.
  DialogueBox* box = nullptr;
  Hasil hasil;
  std::vector<std::string> pembicara;
  // Entry id, index from 0, and the text without the "1. " shown on screen.
  std::vector<std::tuple<std::string, int, std::string>> dipilih;
};

// The change of speaker splits [start] into the entries start and start#1, and the choices hang on
// the second. A target with "@" names an action and ends the dialogue; any other names an entry.
constexpr const char* WARUNG = R"([start]
Pak Damar: Halo, {panggilan}.
Kamu: Halo, Pak.
- Beli kopi -> kopi
- Pulang saja -> @pulang
[kopi]
Narasi: Kopinya hangat.
-> @bayar
)";

TEST_F(DialogueBoxTest, PlaysThroughAChoiceToAnAction) {
  mulai(WARUNG);
  ASSERT_TRUE(DialogueBox::is_active());
  // The expected text goes through the same formatter with the villager's id, so the test does not
  // depend on how the profile fills {panggilan}.
  EXPECT_EQ(line(), PlayerProfile::format("Halo, {panggilan}.", "pak_damar"));
  EXPECT_EQ(box->name_label()->text(), "Pak Damar");
  EXPECT_TRUE(box->name_tag()->is_visible());
  EXPECT_TRUE(box->next_hint()->is_visible());

  tap_panel();
  EXPECT_EQ(line(), "Halo, Pak.");
  EXPECT_EQ(box->name_label()->text(), "Kamu");
  // The last line before choices asks at once: no hint, no wait.
  EXPECT_FALSE(box->next_hint()->is_visible());
  EXPECT_TRUE(shows("1. Beli kopi"));
  EXPECT_TRUE(shows("2. Pulang saja"));
  tap_panel();  // ignored while choices show
  EXPECT_TRUE(shows("1. Beli kopi"));

  ASSERT_TRUE(tap_control_with_text("1. Beli kopi"));
  EXPECT_FALSE(shows("1. Beli kopi"));
  EXPECT_EQ(line(), "Kopinya hangat.");
  EXPECT_FALSE(box->name_tag()->is_visible());
  EXPECT_EQ(box->text_label()->get_theme_color("default_color"), DialogueBox::WARNA_NARASI);

  // This line is the last of [kopi], so the tap follows "-> @bayar": the box closes, the awaiting
  // caller goes on, and last_action keeps the name without its "@".
  tap_panel();
  EXPECT_TRUE(hasil.selesai);
  EXPECT_FALSE(DialogueBox::is_active());
  EXPECT_FALSE(box->root_panel()->is_visible());
  EXPECT_EQ(box->last_action, "bayar");
  // Narasi is reported as a speaker like the others, although its name tag stays hidden.
  EXPECT_EQ(pembicara, (std::vector<std::string>{"Pak Damar", "Kamu", "Narasi"}));
  ASSERT_EQ(dipilih.size(), 1u);
  // The id is start#1, not start, because the choices belong to the entry opened by Kamu's line.
  EXPECT_EQ(dipilih[0], std::make_tuple(std::string("start#1"), 0, std::string("Beli kopi")));
}

TEST_F(DialogueBoxTest, NumberKeysPickOnlyExistingChoicesAndTheNextDialogueClearsTheAction) {
  mulai(WARUNG);
  tap_panel();
  // With two choices there is no third, so the key must leave the question open.
  tap_key(eng::Key::DIGIT_3);
  EXPECT_TRUE(shows("2. Pulang saja"));
  tap_key(eng::Key::ENTER);  // accept does nothing while choices show
  EXPECT_TRUE(shows("2. Pulang saja"));
  tap_key(eng::Key::DIGIT_2);
  EXPECT_TRUE(hasil.selesai);
  EXPECT_EQ(box->last_action, "pulang");

  // Without this reset the later check on selesai would pass on the first dialogue's result.
  hasil = {};
  mulai("[start]\nSudah tutup.\n- Oke\n");
  // Checked while the second dialogue is still open: the old action is cleared on starting, not on
  // closing. A caller must read last_action before it starts another dialogue.
  EXPECT_EQ(box->last_action, "");
  EXPECT_EQ(box->name_label()->text(), "");  // no speaker, no default: no name
  EXPECT_FALSE(box->name_tag()->is_visible());
  ASSERT_TRUE(tap_control_with_text("1. Oke"));
  EXPECT_TRUE(hasil.selesai);
  EXPECT_EQ(box->last_action, "");
}

TEST_F(DialogueBoxTest, TapWhileTypingShowsTheWholeLineAndASecondTapGoesOn) {
  // At 0.05 s a character, 0.3 s reveals about 6 of the 22 characters in the first line, so the
  // tap below lands in the middle of typing.
  box->char_time = 0.05;
  mulai("[start]\nSelamat pagi semuanya.\nBaris kedua.\n", "Bu Lala");
  EXPECT_EQ(box->name_label()->text(), "Bu Lala");  // the default speaker
  run_seconds(0.3);
  ASSERT_TRUE(box->is_typing());
  const int tampak = box->text_label()->visible_characters();
  EXPECT_GT(tampak, 0);
  EXPECT_LT(tampak, box->text_label()->get_total_character_count());
  EXPECT_FALSE(box->next_hint()->is_visible());

  tap_panel();
  EXPECT_FALSE(box->is_typing());
  // -1 means no limit: the whole text is visible, whatever its length.
  EXPECT_EQ(box->text_label()->visible_characters(), -1);
  EXPECT_EQ(line(), "Selamat pagi semuanya.");
  EXPECT_TRUE(box->next_hint()->is_visible());

  tap_key(eng::Key::E);  // interact goes on like a tap
  EXPECT_EQ(line(), "Baris kedua.");
  // Far longer than the 12 characters of this line need, so the hint must appear without a tap.
  run_seconds(2.0);  // typed out by itself
  EXPECT_FALSE(box->is_typing());
  EXPECT_TRUE(box->next_hint()->is_visible());
  tap_panel();
  EXPECT_TRUE(hasil.selesai);
}

// Sound needs both conditions: a line being revealed and the setting switched on. The third case
// has the setting on but no typing, so it stays silent.
TEST_F(DialogueBoxTest, TypingClicksOnlyWhileRevealingAndWhenSwitchedOn) {
  struct Kasus {
    double char_time;
    bool ketik;
    bool bunyi;
  } kasus[] = {{0.05, true, true}, {0.05, false, false}, {0.0, true, false}};
  for (const Kasus& k : kasus) {
    // Clears the sounds of the case before, which would otherwise be counted in this one.
    Sfx::reset();
    AudioSettings::pastikan();
    AudioSettings::ketik = k.ketik;
    box->char_time = k.char_time;
    hasil = {};
    mulai("[start]\nSatu dua tiga empat lima enam tujuh.\n");
    run_seconds(0.3);
    EXPECT_EQ(Sfx::sedang_bunyi() > 0, k.bunyi) << k.char_time << " " << k.ketik;
    // While typing, the first tap completes the line and the second closes the box. With char_time
    // 0 the first already closes it, and the second must do no harm.
    tap_panel();
    tap_panel();
    ASSERT_TRUE(hasil.selesai);
  }
}

TEST_F(DialogueBoxTest, RefusalsAndBrokenRecords) {
  int dimulai = 0;
  box->started.connect([&] { ++dimulai; });

  // No record: nothing at all.
  eng::spawn(*root(), mainkan(box, std::nullopt, {}, &hasil));
  step();
  // The caller is still resumed, so awaiting a dialogue that failed to load cannot hang it.
  EXPECT_TRUE(hasil.selesai);
  EXPECT_EQ(dimulai, 0);

  // A second start while open is a no-op and the first dialogue goes on.
  hasil = {};
  mulai("[start]\nPak Damar: Satu.\n-> hilang\n");
  Hasil kedua;
  // The refused start returns at once, before any tap, and does not emit `started` again. Its
  // caller sees a finished wait though its text was never shown.
  eng::spawn(*root(), mainkan(box, DialogueParser::parse("[start]\nDua."), {}, &kedua));
  step();
  EXPECT_TRUE(kedua.selesai);
  EXPECT_EQ(dimulai, 1);
  EXPECT_EQ(line(), "Satu.");

  // A jump to a missing entry ends the dialogue with no action.
  tap_panel();
  EXPECT_TRUE(hasil.selesai);
  EXPECT_FALSE(DialogueBox::is_active());
  EXPECT_EQ(box->last_action, "");

  // An entry without lines shows one empty line and waits for a tap.
  hasil = {};
  DialogueData kosong;
  // Built by hand to get an entry with neither lines nor choices. The wait for a tap keeps its
  // action from running unseen.
  kosong.entries.push_back(DialogueEntry{.id = "start", .speaker = "Narasi", .lines = {}, .choices = {}, .next_id = "@lanjut"});
  eng::spawn(*root(), mainkan(box, kosong, {}, &hasil));
  step();
  EXPECT_TRUE(DialogueBox::is_active());
  EXPECT_EQ(line(), "");
  tap_panel();
  EXPECT_TRUE(hasil.selesai);
  EXPECT_EQ(box->last_action, "lanjut");
}

TEST_F(DialogueBoxTest, ABoxFreedMidDialogueNeverResumesItsCaller) {
  box->char_time = 0.05;
  mulai("[start]\nKamu: <flash> Sebentar lagi selesai.\n- Ya\n");
  run_seconds(0.2);
  ASSERT_TRUE(box->is_typing());
  box->queue_free();
  // Long enough for the line to have typed itself out, so a resume left pending would have shown
  // up by now.
  run_seconds(2.0);
  EXPECT_EQ(DialogueBox::instance.get(), nullptr);
  EXPECT_FALSE(DialogueBox::is_active());
  EXPECT_FALSE(hasil.selesai);
}

// A tag is a lower-case name in angle brackets, with an optional non-empty lower-case argument
// after a colon. Reading stops at the first thing that does not fit, and from there the text is
// kept as written: "<senang> <rusak Halo" gives one tag and leaves "<rusak Halo".
TEST_F(DialogueBoxTest, LeadingTagsAreSplitOffAndLaterOnesStayText) {
  struct Kasus {
    const char* baris;
    std::vector<std::string> tags;
    const char* sisa;
  } kasus[] = {
      {"<senang> <sfx:coin> Siap, Bu! <ide>", {"senang", "sfx:coin"}, "Siap, Bu! <ide>"},
      {"  <flash>", {"flash"}, ""},
      {"<konfeti><kaget>Hore", {"konfeti", "kaget"}, "Hore"},
      {"<Senang> Halo", {}, "<Senang> Halo"},
      {"<sfx:> Halo", {}, "<sfx:> Halo"},
      {"<sfx:Coin> Halo", {}, "<sfx:Coin> Halo"},
      {"3 < 5 > 2", {}, "3 < 5 > 2"},
      {"<senang> <rusak Halo", {"senang"}, "<rusak Halo"},
  };
  for (const Kasus& k : kasus) {
    std::string sisa;
    std::vector<std::string> tags;
    for (const auto& t : DialogueBox::pisah_tag(k.baris, sisa)) {
      // Joins name and argument again, so sfx with coin compares as "sfx:coin".
      tags.push_back(t.arg.empty() ? t.nama : t.nama + ":" + t.arg);
    }
    EXPECT_EQ(tags, k.tags) << k.baris;
    EXPECT_EQ(sisa, k.sisa) << k.baris;
  }

  // The box types what follows the tags; an emotion goes over the player for "Kamu".
  auto* pemain = root()->add_child(std::make_unique<eng::Node2D>("Pemain"));
  // Membership of this group is enough to receive the bubble; a plain Node2D will do.
  pemain->add_to_group("player");
  mulai("[start]\nKamu: <senang> <sfx:coin> <flash> Siap!\n");
  EXPECT_EQ(line(), "Siap!");
  EXPECT_NE(pemain->find_child("EmoteBubble"), nullptr);

}

TEST_F(DialogueBoxTest, AVillagersEmotionGoesOverTheVisibleVillagerOfThatName) {
  // A hidden placement of the same villager gets none.
  auto tersembunyi = std::make_unique<padaro::NPC>("LalaLain");
  tersembunyi->display_name = "Bu Lala";
  tersembunyi->dikendalikan = true;
  padaro::NPC* lain = root()->add_child(std::move(tersembunyi));
  lain->add_to_group(padaro::Character2D::GROUP);
  // The hidden villager shares the name and the group and was added first, so a search that took
  // the first match would put the bubble on the wrong one.
  lain->hide();
  auto terlihat = std::make_unique<padaro::NPC>("Lala");
  terlihat->display_name = "Bu Lala";
  terlihat->dikendalikan = true;
  padaro::NPC* lala = root()->add_child(std::move(terlihat));
  lala->add_to_group(padaro::Character2D::GROUP);
  mulai("[start]\nBu Lala: <senang> Mampir, Nak!\n");
  EXPECT_NE(lala->find_child("EmoteBubble"), nullptr);
  EXPECT_EQ(lain->find_child("EmoteBubble"), nullptr);
}

TEST_F(DialogueBoxTest, LongLinesGetASmallerFont) {
  // Grows to 18 copies of a 41-byte sentence, 738 bytes. The short line before it shows that the
  // size is chosen line by line.
  std::string panjang;
  while (panjang.size() < 700) panjang += "Kalimat yang panjang sekali untuk diuji. ";
  mulai("[start]\nPendek.\n" + panjang + "\n");
  EXPECT_EQ(box->text_label()->get_theme_font_size("normal_font_size"), DialogueBox::HURUF_DASAR);
  tap_panel();
  const int ukuran = box->text_label()->get_theme_font_size("normal_font_size");
  EXPECT_LT(ukuran, DialogueBox::HURUF_DASAR);
  EXPECT_GE(ukuran, DialogueBox::HURUF_MIN);
  // Bold has its own font size and must shrink along, or bold words would stand out in a long
  // line.
  EXPECT_EQ(box->text_label()->get_theme_font_size("bold_font_size"), ukuran);
}

// A villager or a bed that asked for the dialogue goes away with its map while the box is up:
// the box must close rather than hold the player frozen under a dialogue nobody plays.
TEST_F(DialogueBoxTest, AnAskerFreedMidDialogueClosesTheBox) {
  int selesai = 0;
  box->finished.connect([&] { ++selesai; });
  struct Kasus {
    const char* nama;
    const char* teks;
  } kasus[] = {
      {"waiting for a tap", "[start]\nBu Lala: Halo.\nLagi.\n"},
      {"asking choices", "[start]\nKamu: Mau?\n- Ya\n- Tidak\n"},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    auto* penanya = root()->add_child(std::make_unique<eng::Node>("Penanya"));
    Hasil h;
    // Spawned on the asker, not the root: freeing the asker ends this task in mid-wait, which is
    // why h.selesai stays false below.
    eng::spawn(*penanya, mainkan(box, DialogueParser::parse(k.teks, "test"), {}, &h));
    step();
    ASSERT_TRUE(DialogueBox::is_active());
    // Compared with the count afterwards, so the close must emit `finished` exactly once, neither
    // skipped nor doubled.
    const int sebelum = selesai;
    penanya->queue_free();
    step();
    EXPECT_FALSE(h.selesai);
    EXPECT_FALSE(DialogueBox::is_active());
    EXPECT_FALSE(box->root_panel()->is_visible());
    EXPECT_FALSE(box->name_tag()->is_visible());
    EXPECT_FALSE(box->next_hint()->is_visible());
    EXPECT_FALSE(box->choices()->is_visible());
    EXPECT_EQ(selesai, sebelum + 1);
    EXPECT_TRUE(screen_texts().empty());
  }
  // The next dialogue plays normally.
  mulai("[start]\nSudah.\n");
  EXPECT_EQ(line(), "Sudah.");
  tap_panel();
  EXPECT_TRUE(hasil.selesai);
}

// A follow-up started from `finished` (a tutorial hint after a talk, say) plays like any other:
// the closing of the first dialogue must not shut the one that has just opened.
TEST_F(DialogueBoxTest, ADialogueStartedWhenTheLastOneClosesStaysUp) {
  Hasil kedua;
  // The second dialogue emits `finished` too. Without this guard each close would open another
  // dialogue and the box would never become inactive.
  bool sekali = false;
  box->finished.connect([&] {
    if (sekali) return;
    sekali = true;
    eng::spawn(*root(), mainkan(box, DialogueParser::parse("[start]\nKedua.\n-> @lanjut"), {}, &kedua));
  });
  mulai("[start]\nPertama.\n");
  tap_panel();
  // Both hold after the same tap: the first caller has been resumed, and the box already belongs
  // to the second dialogue.
  EXPECT_TRUE(hasil.selesai);
  ASSERT_TRUE(DialogueBox::is_active());
  EXPECT_TRUE(box->root_panel()->is_visible());
  EXPECT_EQ(line(), "Kedua.");
  EXPECT_TRUE(box->next_hint()->is_visible());

  tap_panel();
  EXPECT_TRUE(kedua.selesai);
  EXPECT_FALSE(DialogueBox::is_active());
  EXPECT_EQ(box->last_action, "lanjut");
}

}  // namespace
}  // namespace padaro
