// Talking to a villager: the first meeting and the menu, the hand-ins that come first, small
// talk and its line bag, gifts, football and the Friday lesson, played through the dialogue box
// with fakes in place of the windows and games the talk opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "quests/daily_quest.hpp"
#include "quests/quest_bantu.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_kampung.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/box_container.hpp"
#include "engine/rich_text_label.hpp"
#include "support/test_game.hpp"
#include "villagers/kantong_baris.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/pembuka_bicara.hpp"
#include "villagers/relationship.hpp"
#include "villagers/speech_bubble.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

// The dialogue box, map, player and villagers are the game's own. What a talk opens goes through
// the functions in PembukaBicara::aktif(), which a test replaces one by one, leaving the others at
// their defaults.
class NpcBicaraTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
    box = root()->make_child<DialogueBox>();
    // With no time per character a line does not have to be waited out before it is advanced.
    box->char_time = 0;
    // Counts each dialogue that starts; a test may set it back to 0 to count from a given point.
    box->started.connect(*box, [this] { ++dialogs; });
    map = root()->make_child<GameMap>();
    layer = map->make_child<eng::Node2D>("NPC");
    player = map->make_child<Player>();
    // Stands 60 px below the spot where warga places each villager.
    player->set_position({200, 260});
    // The openers are shared by all tests in the process, so a test starts from the defaults
    // whatever ran before.
    PembukaBicara::aktif() = PembukaBicara::bawaan();
  }
  void TearDown() override {
    // The fakes hold references to a test's local variables, which are gone by now, so they are
    // dropped before the base class takes the tree down.
    PembukaBicara::aktif() = PembukaBicara::bawaan();
    TestGame::TearDown();
  }

  // A placement with a menu offering the given actions.
  NPC* warga(const std::string& id, const std::vector<std::string>& aksi = {"ngobrol"}) {
    auto n = std::make_unique<NPC>(id);
    n->npc_id = id;
    n->display_name = NpcData::get_npc(id).get_string("nama", "Warga");
    n->set_position({200, 200});
    DialogueData d;
    DialogueEntry e;
    // The text by which the tests tell that the menu opened and not some other dialogue.
    e.lines = {"MENU"};
    // The choice shows the bare action name, and its target is the same name with @ in front, so a
    // test picks ngobrol and the talk runs @ngobrol.
    for (const std::string& a : aksi) e.choices.push_back({a, "@" + a});
    d.entries.push_back(e);
    n->dialogue = d;
    // The layer owns the villager; the pointer returned is good for as long as the map stands.
    return layer->add_child(std::move(n));
  }
  std::string teks() const { return box->text_label()->text(); }
  // Plays whatever shows to its end, taking the choice of that text when choices are asked;
  // returns the texts shown in order.
  std::vector<std::string> mainkan(const std::string& pilihan = {}) {
    std::vector<std::string> shown;
    // tutup counts frames in a row without a dialogue, and five of them end the run. The limit of
    // 300 passes keeps a talk that never closes from hanging the test.
    for (int i = 0, tutup = 0; i < 300 && tutup < 5; ++i) {
      // A talk opens its next dialogue a frame or so after the last one closed.
      if (!DialogueBox::is_active()) {
        ++tutup;
        step();
        continue;
      }
      // A new dialogue opened within the five frames, so the count of quiet ones starts again.
      tutup = 0;
      // A text that stays up for several passes is recorded once. Two equal texts one after the
      // other would therefore also appear as one.
      if (shown.empty() || shown.back() != teks()) shown.push_back(teks());
      if (box->choices()->is_visible()) {
        bool ketuk = false;
        // Choices are shown with their number, as in 2. belanja. The position is not known here,
        // so the numbers 1 to 6 are tried until one can be tapped.
        for (int k = 1; k <= 6 && !ketuk; ++k) ketuk = tap_control_with_text(std::to_string(k) + ". " + pilihan);
        if (!ketuk) {
          // An ASSERT cannot be used in a function that returns a value, so the failure is added
          // by hand and the texts so far are returned.
          ADD_FAILURE() << "no choice " << pilihan;
          return shown;
        }
        // The tap has already run its frames; an advance on top could skip the first line of what
        // the choice opened.
        continue;
      }
      box->advance();
      step();
    }
    return shown;
  }
  // Returns once the dialogues are over, while the villager may still be in the pause that follows
  // a talk. Tests let about 2 seconds pass before they speak to the same one again.
  std::vector<std::string> bicara(NPC* n, const std::string& pilihan = {}) {
    n->interact(*player);
    step();
    return mainkan(pilihan);
  }

  GameCalendar* cal = nullptr;
  DialogueBox* box = nullptr;
  GameMap* map = nullptr;
  eng::Node2D* layer = nullptr;
  Player* player = nullptr;
  int dialogs = 0;
};

TEST_F(NpcBicaraTest, FirstTalkIsTheFirstMeetingTheNextTheMenuAndACutsceneAcquaintanceSkipsIt) {
  NPC* rani = warga("rani");
  rani->dialogue_kenalan_file = "assets/dialogue/npc/rani_kenalan.dlg";
  int mulai = 0, selesai = 0;
  rani->talk_started.connect(*rani, [&] { ++mulai; });
  rani->talk_finished.connect(*rani, [&] { ++selesai; });
  std::vector<std::string> pertama = bicara(rani);
  ASSERT_FALSE(pertama.empty());
  // rfind with position 0 is a test for how the text starts.
  EXPECT_EQ(pertama.front().rfind("Selamat siang.", 0), 0u) << pertama.front();
  EXPECT_TRUE(GameFlags::has("kenal_rani"));
  EXPECT_EQ(mulai, 1);
  EXPECT_EQ(selesai, 1);
  // talk_finished has been emitted already, yet the state stays TALK until resume_delay has
  // passed.
  EXPECT_EQ(rani->state, NPC::State::TALK);  // the pause after the talk
  run_seconds(rani->resume_delay + 0.2);
  EXPECT_NE(rani->state, NPC::State::TALK);

  rani->interact(*player);
  step();
  EXPECT_EQ(teks(), "MENU");
  // Plays the menu out, so that no dialogue is open when the next villager is spoken to.
  mainkan("ngobrol");

  NPC* dani = warga("dani");
  dani->dialogue_kenalan_file = "assets/dialogue/npc/dani_kenalan.dlg";
  // Marks the villager as met without playing the meeting file, which has to be enough for the
  // menu to open first.
  Relationship::kenalan("dani");  // met in a cutscene
  dani->interact(*player);
  step();
  EXPECT_EQ(teks(), "MENU");
}

TEST_F(NpcBicaraTest, SmallTalkGivesOnePointADayAndAStaleActionNeverRunsAgain) {
  NPC* mei = warga("mei", {"ngobrol", "belanja"});
  mei->jualan = {"meja"};
  // Already met, so that the talk starts at the menu.
  Relationship::kenalan("mei");
  std::vector<std::string> a = bicara(mei, "ngobrol");

  ASSERT_EQ(a.size(), 2u);  // the menu, then a line of small talk
  run_seconds(2);
  bicara(mei, "ngobrol");
  run_seconds(2);
  // Two talks on one day have given one point; the next comes after the day changes.
  EXPECT_EQ(Relationship::get_poin("mei"), 1);
  cal->day += 1;
  bicara(mei, "ngobrol");
  EXPECT_EQ(Relationship::get_poin("mei"), 2);
  run_seconds(2);

  // A talk while another dialogue is up is refused by the box: the shop chosen before stays shut.
  int belanja = 0;
  // The co_return makes the lambda a coroutine, which the Task return type needs; it finishes at
  // once, so the talk goes on without a window.
  PembukaBicara::aktif().belanja = [&](eng::SceneTree&, std::string, std::vector<std::string>, std::string) -> eng::Task<> {
    ++belanja;
    co_return;
  };
  bicara(mei, "belanja");
  EXPECT_EQ(belanja, 1);
  run_seconds(2);
  DialogueData lain;
  lain.entries.push_back(DialogueEntry{"start", "Narasi", {"lain"}, {}, {}});
  // Starts the other dialogue without waiting for it, so it is still open when mei is spoken to.
  eng::spawn(*box, box->start(lain));
  step();
  mei->interact(*player);
  step(5);
  mainkan();
  // The last action chosen from mei was belanja. Had the refused talk read that choice again, the
  // shop would have opened a second time.
  EXPECT_EQ(belanja, 1);
}

TEST_F(NpcBicaraTest, LookingAtClothesOpensTheBoutiqueAndLarasWishesTheyFit) {
  NPC* laras = warga("laras", {"beli_baju"});
  // Sets directly the flag that a first meeting leaves behind, so the menu comes up.
  GameFlags::set_flag("kenal_laras", true);
  std::vector<std::string> judul;
  PembukaBicara::aktif().butik = [&](eng::SceneTree&, std::string j) -> eng::Task<> {
    judul.push_back(j);
    co_return;
  };
  bicara(laras, "beli_baju");
  EXPECT_EQ(judul, std::vector<std::string>{"Toko Butik Cantika"});
  // The wish appears in the speech bubble over her head, after the boutique's task has finished,
  // and not in the dialogue box.
  SpeechBubble* b = laras->balon();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->is_showing());
  // The bubble breaks its text into lines, so they are joined with spaces; the phrase searched for
  // might otherwise be split between two.
  std::string kata;
  for (const std::string& baris : b->baris()) kata += baris + " ";
  EXPECT_NE(kata.find("Semoga cocok"), std::string::npos) << kata;
  EXPECT_EQ(kata.find('{'), std::string::npos) << kata;  // the nickname is filled in
}

TEST_F(NpcBicaraTest, TheLineBagSaysEveryLineBeforeRepeatsAndNeverOneTwiceInARow) {
  const std::vector<std::string> tiga = {"a", "b", "c"};
  // Kept across the rounds, so the change from one bag to the next is checked too, where a repeat
  // could most easily slip in.
  std::string sebelum;
  for (int putaran = 0; putaran < 20; ++putaran) {
    std::map<std::string, int> kali;
    // Six draws empty a bag of three lines exactly twice, so each line has to come up two times
    // whatever the order.
    for (int i = 0; i < 6; ++i) {
      const std::string s = KantongBaris::ambil("uji", tiga);
      EXPECT_NE(s, sebelum);
      sebelum = s;
      ++kali[s];
    }
    EXPECT_EQ(kali, (std::map<std::string, int>{{"a", 2}, {"b", 2}, {"c", 2}}));
  }
  // One line repeats; a new list waits until the old one is said.
  EXPECT_EQ(KantongBaris::ambil("satu", {"x"}), "x");
  EXPECT_EQ(KantongBaris::ambil("satu", {"x"}), "x");
  // Takes p or q and leaves the other in the bag. The next call brings a new list but still gets
  // that leftover, and the one after it gets baru.
  KantongBaris::ambil("dua", {"p", "q"});
  const std::string sisa = KantongBaris::ambil("dua", {"baru"});
  EXPECT_TRUE(sisa == "p" || sisa == "q");
  EXPECT_EQ(KantongBaris::ambil("dua", {"baru"}), "baru");
  // The two lists join to the same letters, so the hash has to take in where one line ends.
  EXPECT_NE(KantongBaris::hash({"a", "b"}), KantongBaris::hash({"ab"}));
}

TEST_F(NpcBicaraTest, GiftsOnceADayByTasteWithTheBirthdayDoubling) {
  const std::string id = "bu_lala";  // default gift points
  const std::string suka = NpcData::daftar_suka(id).at(0);
  const std::string tidak = NpcData::daftar_tidak_suka(id).at(0);
  const eng::Dictionary ultah = NpcData::ulang_tahun(id);
  // Moves the calendar to her birthday as the table gives it, so the test follows if that date
  // changes.
  cal->season = static_cast<Season>(ultah.get_int("musim"));
  cal->day = static_cast<int>(ultah.get_int("hari"));
  ASSERT_TRUE(NpcData::ultah_hari_ini(id));
  std::string pilih = suka;
  // Captures pilih by reference, so assigning it later changes which gift the window hands back.
  PembukaBicara::aktif().hadiah = [&](eng::SceneTree&, std::string) -> eng::Task<std::string> { co_return pilih; };
  NPC* lala = warga(id, {"hadiah"});
  Relationship::kenalan(id);
  // Two of the liked item, so that a refused second gift shows as one left over.
  Inventory::add(suka, 2);
  Inventory::add(tidak, 1);

  std::vector<std::string> shown = bicara(lala, "hadiah");
  EXPECT_EQ(Relationship::get_poin(id), 10);
  EXPECT_EQ(Inventory::count(suka), 1);
  ASSERT_EQ(shown.size(), 2u);
  std::set<std::string> ultah_teks;
  // A reaction may hold placeholders in braces that are filled in on screen, so just the part
  // before the first brace is compared. Without a brace, find gives npos and the whole text is
  // kept.
  for (const std::string& r : NpcData::reaksi_ultah(id)) ultah_teks.insert(r.substr(0, r.find("{")));
  // Which of the birthday reactions is said is left open; the text shown has to start like one of
  // them.
  EXPECT_TRUE(std::any_of(ultah_teks.begin(), ultah_teks.end(), [&](const std::string& awal) {
    return shown[1].rfind(awal, 0) == 0;
  })) << shown[1];
  run_seconds(2);
  shown = bicara(lala, "hadiah");  // refused the same day
  EXPECT_EQ(Inventory::count(suka), 1);
  EXPECT_EQ(Relationship::get_poin(id), 10);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[1].find("tadi kan udah ngasih"), std::string::npos);

  // Clears the points and the record of today's gift, so the disliked item is accepted on the same
  // day.
  Relationship::reset();
  Relationship::kenalan(id);
  pilih = tidak;
  run_seconds(2);
  bicara(lala, "hadiah");
  // The points were 0, so this shows the lower limit; the loss itself shows below, where 5 becomes
  // 3.
  EXPECT_EQ(Relationship::get_poin(id), 0);  // -2, kept at zero
  Relationship::tambah(id, 5);
  // Lifts the limit of one gift a day without touching the points or the date.
  Relationship::hari_hadiah.clear();
  Inventory::add(tidak, 1);
  run_seconds(2);
  bicara(lala, "hadiah");
  EXPECT_EQ(Relationship::get_poin(id), 3);
  // One was there at the start and one was added; both gifts were accepted and used up.
  EXPECT_EQ(Inventory::count(tidak), 0);
}

TEST_F(NpcBicaraTest, FootballSpendsAnActionOnlyOnceAShotWasTaken) {
  // The fake returns this by reference capture, so each case sets it before the talk.
  eng::Dictionary hasil;
  int main = 0;
  PembukaBicara::aktif().bola = [&](eng::SceneTree&) -> eng::Task<eng::Dictionary> {
    ++main;
    co_return hasil;
  };
  NPC* jamal = warga("jamal", {"main_bola"});
  Relationship::kenalan("jamal");
  struct Kasus {
    bool main, tuntas;
    int hasil;
    int aksi_terpakai, poin;
  };
  // Leaving before a shot costs nothing. Breaking off after one costs the action but earns no
  // points, and a finished game with hasil 1 costs one action and gives 3 points.
  for (const Kasus k : {Kasus{false, false, 0, 0, 0}, Kasus{true, false, 0, 1, 0}, Kasus{true, true, 1, 1, 3}}) {
    // Points and actions are set back for each case, so the expected numbers stand alone and do
    // not add up.
    Relationship::reset();
    cal->actions_left = 3;
    hasil = eng::Dictionary{{"main", k.main}, {"tuntas", k.tuntas}, {"hasil", k.hasil}, {"gol", 3}, {"gol_jamal", 2}};
    bicara(jamal, "main_bola");
    run_seconds(2);
    EXPECT_EQ(3 - cal->actions_left, k.aksi_terpakai) << k.main << k.tuntas;
    EXPECT_EQ(Relationship::get_poin("jamal"), k.poin);
  }
  cal->actions_left = 0;
  // Compared with the count so far, because the fake has already been called by the cases above.
  const int sebelum = main;
  bicara(jamal, "main_bola");
  EXPECT_EQ(main, sebelum);  // too tired to play
}

TEST_F(NpcBicaraTest, IqroOnFridaysOnceADayNotWhenTiredAndFirstWithItsIntroduction) {
  int pelajaran = 0;
  PembukaBicara::aktif().iqro = [&](eng::SceneTree&, std::string) -> eng::Task<bool> {
    ++pelajaran;
    // True stands for a lesson that was held, which is what earns the point reward and costs the
    // action.
    co_return true;
  };
  NPC* ustad = warga("ustad_saipul", {"iqro"});
  Relationship::kenalan("ustad_saipul");
  cal->day = 4;  // Thursday
  bicara(ustad, "iqro");
  EXPECT_EQ(pelajaran, 0);
  run_seconds(2);
  // A Friday now, but without actions left, so tiredness is tested apart from the weekday.
  cal->day = 5;
  cal->actions_left = 0;
  bicara(ustad, "iqro");
  EXPECT_EQ(pelajaran, 0);
  run_seconds(2);
  cal->actions_left = 3;
  std::vector<std::string> shown = bicara(ustad, "iqro");
  EXPECT_EQ(pelajaran, 1);
  EXPECT_TRUE(GameFlags::has("iqro_intro"));
  EXPECT_GT(shown.size(), 3u);  // the menu, the introduction, the praise
  // One of the 3 actions is spent; the two refused talks before have cost nothing.
  EXPECT_EQ(cal->actions_left, 2);
  EXPECT_EQ(Relationship::get_poin("ustad_saipul"), 2);
  run_seconds(2);
  // Still the same Friday with 2 actions left, so it is the daily limit that refuses.
  bicara(ustad, "iqro");
  EXPECT_EQ(pelajaran, 1);
  run_seconds(2);
  // Day 5 plus 7 is the next Friday.
  cal->day = 12;
  cal->actions_left = 3;
  shown = bicara(ustad, "iqro");
  EXPECT_EQ(pelajaran, 2);
  // The menu and the praise; the flag iqro_intro keeps the introduction away.
  EXPECT_EQ(shown.size(), 2u);  // no introduction the second time
}

TEST_F(NpcBicaraTest, HandInsComeFirstARefusedOneFallsThroughAndADeclinedJobEndsTheTalk) {
  NPC* rani = warga("rani");
  rani->dialogue_kenalan_file = "assets/dialogue/npc/rani_kenalan.dlg";
  int serah = 0;
  PembukaBicara& o = PembukaBicara::aktif();
  // An empty dictionary means that the villager has no order waiting.
  o.pesanan = [](const std::string& id) {
    return id == "rani" ? eng::Dictionary{{"npc", "rani"}, {"isi", eng::Array{"nasi_bungkus:nasi,ayam"}}} : eng::Dictionary{};
  };
  // The player lacks the goods, so the talk must say so and must not reach pesanan_serahkan, whose
  // calls are counted in serah.
  o.pesanan_punya_barang = [](const std::string&) { return false; };
  o.pesanan_serahkan = [&](const std::string&) -> int64_t {
    ++serah;
    return 5000;
  };
  std::vector<std::string> shown = bicara(rani);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_NE(shown[0].find("belum lengkap"), std::string::npos);
  // The refusal does not use up the talk: in the same one the meeting file still plays and sets
  // its flag.
  EXPECT_EQ(shown.back().rfind("Terima kasih.", 0), 0u);  // the first meeting follows
  EXPECT_TRUE(GameFlags::has("kenal_rani"));
  EXPECT_EQ(serah, 0);
  run_seconds(2);

  // Takes the order away, so the hand-in checks come to the help job next.
  o.pesanan = [](const std::string&) { return eng::Dictionary{}; };
  GameFlags::set_flag("quest_aktif", eng::Dictionary{{"tipe", "bantu"},
                                                     {"npc", "rani"},
                                                     {"bantu", "rapikan_buku"},
                                                     {"batas", cal->get_total_day()}});
  int kartu = 0;
  o.bantu_ada = [](const std::string& job) { return job == "rapikan_buku"; };
  // The card returns the number of the choice: 0 declines the job here, and 1 accepts it further
  // down.
  o.kartu = [&](eng::SceneTree&, std::string, std::string, std::string, std::string) -> eng::Task<int> {
    ++kartu;
    co_return 0;
  };
  // The talk above has already counted up, and from here a single dialogue would be one too many.
  dialogs = 0;
  rani->interact(*player);
  step(3);
  EXPECT_EQ(kartu, 1);
  EXPECT_EQ(dialogs, 0);
  EXPECT_FALSE(DialogueBox::is_active());
  // Idle at once, without the pause in TALK that follows a talk that was held.
  EXPECT_EQ(rani->state, NPC::State::IDLE);

  // Taken: the rounds' stars decide the pay and the points; no star pays nothing.
  o.kartu = [](eng::SceneTree&, std::string, std::string, std::string, std::string) -> eng::Task<int> { co_return 1; };
  int bintang = 0, dibayar = 0;
  // Reads bintang when the job runs, so each round of the loop sets its own number of stars.
  o.bantu = [&](eng::SceneTree&, std::string) -> eng::Task<int> { co_return bintang; };
  o.bantu_selesai = [&](const std::string& id, int b) -> int64_t {
    EXPECT_EQ(id, "rani");
    ++dibayar;
    return b * 5000;
  };
  // The points are compared as a gain over this start, whatever the earlier talk has given.
  const int64_t awal = Relationship::get_poin("rani");
  // Stars, then points and payments in total so far. Two stars add 1 point and three add 2 more,
  // which makes 3; with no star bantu_selesai is not called, so the count stays 0.
  for (const auto& [b, poin, bayar] : {std::tuple{0, 0, 0}, std::tuple{2, 1, 1}, std::tuple{3, 3, 2}}) {
    bintang = b;
    bicara(rani);
    EXPECT_EQ(Relationship::get_poin("rani") - awal, poin) << b;
    EXPECT_EQ(dibayar, bayar) << b;
    // The player has to be free to move again after the job, also when it ended without a star.
    EXPECT_TRUE(player->can_control);
    run_seconds(1);
  }
}

TEST_F(NpcBicaraTest, TheEveningAfterAContestPlaysTheEventsFilesOnItsField) {
  EventKampung e;
  e.id = "adu_layangan";
  e.musim = 0;
  e.hari = 17;
  e.pembawa_acara = "pak_damar";
  e.dialog_pembawa_selesai = "assets/dialogue/npc/pak_damar_kenalan.dlg";
  e.dialog_npc_selesai = "assets/dialogue/npc/bu_lala_kenalan.dlg";
  // Replaces the event table with this one record.
  EventKampung::set_records({e});
  cal->day = 17;
  cal->phase = Phase::MALAM;
  NPC* damar = warga("pak_damar");
  // Just the paths are compared and no dialogue is played, so the event can borrow the villagers'
  // meeting files.
  damar->dialogue_file = "assets/dialogue/npc/pak_damar.dlg";
  NPC* lala = warga("bu_lala");
  lala->dialogue_file = "assets/dialogue/npc/bu_lala.dlg";
  // The evening, the flag and the field are all needed. They are met one after the other here, and
  // until the last one the usual file stays.
  EXPECT_EQ(damar->file_dialog_sekarang(), damar->dialogue_file);  // no contest held yet
  GameFlags::set_flag(EventKampung::FLAG_PASCA, "adu_layangan");
  EXPECT_EQ(damar->file_dialog_sekarang(), damar->dialogue_file);  // not on the event's field
  map->event_id = "adu_layangan";
  // The host gets the file meant for him, and any other villager on the field gets the common one.
  EXPECT_EQ(damar->file_dialog_sekarang(), e.dialog_pembawa_selesai);
  EXPECT_EQ(lala->file_dialog_sekarang(), e.dialog_npc_selesai);
  // The records are static, and TearDown does not clear them.
  EventKampung::reset();
}

TEST_F(NpcBicaraTest, TheQuestBoardsHandInAndHelpJobPayThroughTheTalk) {
  Relationship::kenalan("pak_yanto");
  NPC* yanto = warga("pak_yanto");
  const int64_t hari = cal->get_total_day();
  // A request for one lele, due today and worth 21000, stored under the key where the quest board
  // keeps its active quest.
  GameFlags::set_flag(DailyQuest::KUNCI, eng::Dictionary{{"tipe", "ikan"},
                                                         {"npc", "pak_yanto"},
                                                         {"item", "lele"},
                                                         {"jumlah", 1},
                                                         {"hadiah", 21000},
                                                         {"batas", hari}});
  Inventory::add("lele");
  // The till is set up before its total is read, so that kas is a sound base for the sums below.
  PadaroState::siapkan_kas();
  const int64_t kas = PadaroState::total_kas();
  // The openers are still the defaults here, so paying the money and taking the fish is done by
  // the board's own code.
  std::vector<std::string> shown = bicara(yanto);
  ASSERT_FALSE(shown.empty());
  // The amount is written the Indonesian way, with a point between the thousands.
  EXPECT_NE(shown[0].find("Rp 21.000"), std::string::npos) << shown[0];
  EXPECT_EQ(PadaroState::total_kas(), kas + 21000);
  EXPECT_EQ(Inventory::count("lele"), 0);
  EXPECT_EQ(Relationship::get_poin("pak_yanto"), 1);
  run_seconds(2);

  // The help job: its rounds stand in for 2 stars; the board pays them and rests the villager.
  Relationship::kenalan("pak_damar");
  NPC* damar = warga("pak_damar");
  eng::Dictionary bantu = QuestBantu::buat("damar_kandang");
  // Due today, so the job still counts as open when the villager is spoken to.
  bantu["batas"] = hari;
  GameFlags::set_flag(DailyQuest::KUNCI, bantu);
  // The card and the rounds are replaced, but bantu_selesai keeps its default, so the pay and the
  // record of the day come from the board itself.
  PembukaBicara& o = PembukaBicara::aktif();
  o.kartu = [](eng::SceneTree&, std::string, std::string, std::string, std::string) -> eng::Task<int> { co_return 1; };
  o.bantu = [](eng::SceneTree&, std::string) -> eng::Task<int> { co_return 2; };
  shown = bicara(damar);
  // The fish money from before plus 12000 for the two stars.
  EXPECT_EQ(PadaroState::total_kas(), kas + 21000 + 12000);
  // The day of the job is stored under the villager's own key, which is what the rest period is
  // counted from.
  EXPECT_EQ(GameFlags::flags.get_int(QuestBantu::kunci_minggu("pak_damar")), hari);
  EXPECT_EQ(Relationship::get_poin("pak_damar"), 1);
  // The closing text, its pay sentence on a line of its own.
  const std::string tutup = QuestBantu::teks_sukses("damar_kandang", 2, 12000);
  ASSERT_GE(shown.size(), 2u);
  // The box shows the closing text in two pieces, and joined again with the line break they have
  // to give the whole of it.
  EXPECT_EQ(shown[shown.size() - 2] + "\n" + shown.back(), tutup);
  // A job that was paid must be gone from the board, or it could be handed in again.
  EXPECT_TRUE(DailyQuest::aktif().empty());
}

}  // namespace
