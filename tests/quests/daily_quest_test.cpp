// The quest board's rules: the day's offers, taking one, its deadline and failure, handing in,
// cancelling, and what a loaded record is allowed to be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/fish_db.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/resources.hpp"
#include "engine/translation_server.hpp"
#include "quests/daily_quest.hpp"
#include "quests/quest_bantu.hpp"
#include "save/save_game.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/review_warung.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;
using eng::Dictionary;

namespace {

// Places a calendar in the test tree and starts each test on the morning of day 10. Quests,
// reputation and reviews are static state, so the tests set them directly and read them back
// without holding any quest object.
class DailyQuestTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    NpcLocator::reset();
    cal = GameCalendar::pastikan(tree());
    pada(10);
  }
  // dev_paksa overrides slot 0 for every day, so an entry left behind would also decide the offers
  // of the next test.
  void TearDown() override {
    DailyQuest::dev_paksa.clear();
    NpcLocator::reset();
    TestGame::TearDown();
  }
  // Total day h of the first year, in phase f.
  void pada(int h, Phase f = Phase::PAGI) {
    // Day numbers start at 1, so one is taken off before dividing and given back in cal->day.
    // Without that, the last day of a season or year would be counted into the following one.
    cal->year = 1 + (h - 1) / GameCalendar::DAYS_PER_YEAR;
    const int doy = (h - 1) % GameCalendar::DAYS_PER_YEAR;
    cal->season = Season(doy / GameCalendar::DAYS_PER_SEASON);
    cal->day = doy % GameCalendar::DAYS_PER_SEASON + 1;
    cal->phase = f;
    // A fatal assertion leaves the function with a bare return, so this helper has to stay void.
    // It ends the helper, not the test that called it.
    ASSERT_EQ(cal->get_total_day(), h);
  }
  // With nobody known, deliveries fall back to one villager and help jobs are not offered, so
  // tests that need the full range of offers call this first.
  static void kenal_semua() {
    for (const char* id : DailyQuest::PENERIMA) Relationship::kenalan(id);
  }
  // The titles in slot order serve as a fingerprint for telling whether two sets of offers are the
  // same.
  static std::vector<std::string> judul(const std::vector<Dictionary>& daftar) {
    std::vector<std::string> out;
    for (const Dictionary& q : daftar) out.push_back(q.get_string("judul"));
    return out;
  }
  // Slot 0 of every day offers this record, which the test then takes.
  static void ambil_paksa(Dictionary q) {
    DailyQuest::dev_paksa[0] = std::move(q);
    ASSERT_TRUE(DailyQuest::ambil(0));
  }
  // Without durasi, as a developer override may be: it runs for 3 days.
  static Dictionary ikan(int64_t jumlah) {
    return Dictionary{{"tipe", "ikan"}, {"npc", "pak_yanto"}, {"item", "lele"}, {"jumlah", jumlah}, {"hadiah", int64_t{21000}}};
  }
  static bool ada_bantu(const std::vector<Dictionary>& daftar) {
    return std::any_of(daftar.begin(), daftar.end(), [](const Dictionary& q) { return q.get_string("tipe") == "bantu"; });
  }
  GameCalendar* cal = nullptr;
};

TEST_F(DailyQuestTest, OffersAreFixedBySeedDayAndRerollAndFollowTheirRules) {
  // Villagers and the insect flag are in place before the first offers are drawn, since the kinds
  // collected further down must include bantu and serangga.
  kenal_semua();
  GameFlags::set_flag(DailyQuest::FLAG_SERANGGA);
  const std::vector<Dictionary> pagi = DailyQuest::tawaran();
  ASSERT_EQ(pagi.size(), 3u);
  // Asking for offers has a side effect: the seed is stored as an integer flag. Later calls for
  // the same day draw from it and so give the same titles.
  EXPECT_TRUE(GameFlags::flags.find(DailyQuest::KUNCI_BIBIT)->is_int());
  EXPECT_EQ(judul(DailyQuest::tawaran()), judul(pagi));
  EXPECT_EQ(judul(DailyQuest::tawaran(10)), judul(pagi));

  // Every offer of two months keeps to its kind's rules.
  std::set<std::string> jenis;
  // The offers are read at midday because night has no help jobs, and the set of kinds would then
  // lack bantu.
  for (int h = 1; h <= 60; ++h) {
    pada(h, Phase::SIANG);
    const std::vector<Dictionary> daftar = DailyQuest::tawaran();
    ASSERT_EQ(daftar.size(), 3u) << h;
    std::set<std::string> penerima;
    for (const Dictionary& q : daftar) {
      const std::string t = q.get_string("tipe");
      jenis.insert(t);
      penerima.insert(q.get_string("npc"));
      EXPECT_EQ(q.get_int("hari"), h);
      EXPECT_FALSE(q.get_string("judul").empty());
      EXPECT_EQ(q.get_int("hadiah") % DailyQuest::BULAT_HADIAH, 0) << q.get_string("judul");
      // A help job lasts a single day and names a task instead of goods, so the checks on amount
      // and duration range below do not apply to it.
      if (t == "bantu") {
        EXPECT_EQ(q.get_int("durasi"), 1);
        EXPECT_TRUE(QuestBantu::ada(q.get_string("bantu")));
        continue;
      }
      EXPECT_GE(q.get_int("durasi"), DailyQuest::DURASI_MIN);
      EXPECT_LE(q.get_int("durasi"), DailyQuest::DURASI_MAX);
      EXPECT_GE(q.get_int("jumlah"), 1);
      EXPECT_LE(q.get_int("jumlah"), 2);
      if (t == "bungkus") {
        // The contents include the rice, so two or three entries mean one or two sides. A pack
        // carries no sale value, unlike a fish.
        const std::vector<std::string> isi = NasiBungkus::isi(q.get_string("item"));
        EXPECT_TRUE(isi.size() == 2 || isi.size() == 3) << q.get_string("item");
        EXPECT_EQ(q.get_int("nilai_jual"), 0);
      } else if (t == "ikan") {
        const FishItem* f = FishDB::get_fish(q.get_string("item"));
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->sampah);
        EXPECT_LE(f->kesulitan, DailyQuest::KESULITAN_DASAR + 1e-9);  // the bamboo rod only
        EXPECT_EQ(q.get_int("nilai_jual"), f->harga_jual * q.get_int("jumlah"));
        // The reward is three times the sale value, then rounded. Two fish sold at 3,500 each are
        // worth 7,000 and would pay 21,000.
        EXPECT_EQ(q.get_int("hadiah"), DailyQuest::bulat(q.get_int("nilai_jual") * 3));
      }
    }
    // With thirteen villagers known, a day's three jobs go to three different people.
    EXPECT_EQ(penerima.size(), 3u) << h;
  }
  EXPECT_EQ(jenis, (std::set<std::string>{"bungkus", "ikan", "serangga", "bantu"}));

  // The reroll gives a second set for the rest of the day, once.
  pada(10);
  // The loop over sixty days spent no reroll, so returning to day 10 finds the seed's first set
  // again with its reroll still open.
  EXPECT_TRUE(DailyQuest::reroll_tersedia());
  EXPECT_TRUE(DailyQuest::reroll());
  EXPECT_TRUE(DailyQuest::sudah_reroll_hari_ini());
  EXPECT_FALSE(DailyQuest::reroll());
  const std::vector<std::string> ganti = judul(DailyQuest::tawaran());
  // The new set must differ from the morning's and then stay put, so the reroll enters the draw as
  // a fixed input for that day.
  EXPECT_NE(ganti, judul(pagi));
  EXPECT_EQ(judul(DailyQuest::tawaran()), ganti);
  pada(11);
  // A spent reroll counts for its own day, so day 11 starts with a fresh one.
  EXPECT_TRUE(DailyQuest::reroll_tersedia());
}

TEST_F(DailyQuestTest, ANewGameAddressesEveryDeliveryToPakDamarAndOffersNoHelp) {
  // An empty circle of acquaintances still has to give the board a recipient, and pak_damar fills
  // that place.
  EXPECT_EQ(DailyQuest::penerima_dikenal(), std::vector<std::string>{"pak_damar"});
  for (int h = 1; h <= 20; ++h) {
    pada(h);
    for (const Dictionary& q : DailyQuest::tawaran()) {
      EXPECT_EQ(q.get_string("npc"), "pak_damar") << h;
      EXPECT_NE(q.get_string("tipe"), "bantu") << h;
    }
  }
  // Known villagers take part in table order.
  Relationship::kenalan("tirto");
  Relationship::tambah("bu_lala", 3);
  // tirto is met first yet comes second, and gaining points is enough to make bu_lala known.
  // pak_damar drops out as soon as anyone else is known, because he was listed as the fallback.
  EXPECT_EQ(DailyQuest::penerima_dikenal(), (std::vector<std::string>{"bu_lala", "tirto"}));
}

TEST_F(DailyQuestTest, NightOffersNoHelpJob) {
  kenal_semua();
  int hari_bantu = 0;
  // The loop ends as soon as a day with a help job is found, before the calendar moves again. The
  // midday titles read after it therefore belong to hari_bantu itself.
  for (int h = 1; h <= 28 && !hari_bantu; ++h) {
    pada(h, Phase::SIANG);
    if (ada_bantu(DailyQuest::tawaran())) hari_bantu = h;
  }
  // Without a day that has a help job, the night check below would pass without testing anything.
  ASSERT_GT(hari_bantu, 0);
  const std::vector<std::string> siang = judul(DailyQuest::tawaran());
  pada(hari_bantu, Phase::MALAM);
  EXPECT_FALSE(ada_bantu(DailyQuest::tawaran()));
  // Day and seed are unchanged, so the difference comes from the phase alone: the help job's slot
  // is filled with something else at night.
  EXPECT_NE(judul(DailyQuest::tawaran()), siang);
}

TEST_F(DailyQuestTest, RewardsRoundToFiveHundredHalvesAwayFromZero) {
  // 12,250 is 24.5 steps of 500 and goes up to 25 steps, 12,500, while 12,249 goes down to 24. The
  // pair -250 and -500 tells this apart from rounding halves upward, which would give 0.
  for (auto [x, bulat] : {std::pair<int64_t, int64_t>{12250, 12500}, {12249, 12000}, {75000, 75000}, {250, 500},
                          {249, 0}, {0, 0}, {-250, -500}}) {
    EXPECT_EQ(DailyQuest::bulat(x), bulat) << x;
  }
}

// A data root with only a menu: no fish list, no insects, no help jobs, no villagers.
TEST_F(DailyQuestTest, APackRewardIsThreeTimesItsPartsAndEmptyPoolsAreSkipped) {
  // The real menu has to be read before the temporary root takes over, as that root holds nothing
  // but what the test writes into it.
  std::optional<nlohmann::json> menu = eng::Resources::load_json(PadaroMenu::PATH);
  ASSERT_TRUE(menu);
  // One price for rice and another for everything else leaves two possible pack sums, whichever
  // sides are drawn.
  for (auto& it : (*menu)["items"]) it["harga"] = it["id"] == "nasi" ? 4500 : 4000;
  test_support::TempDataRoot root;
  root.write("assets/minigame/menu.json", menu->dump());
  // Makes the next menu read pick up the prices just written. The same call at the end keeps them
  // from reaching later tests.
  PadaroMenu::lupakan();
  // The flag and a known villager remove the other reasons for leaving out insects and help jobs,
  // so the missing data is what leaves every slot to packs.
  GameFlags::set_flag(DailyQuest::FLAG_SERANGGA);
  Relationship::kenalan("mei");

  std::set<int64_t> hadiah;
  for (int h = 1; h <= 30; ++h) {
    pada(h);
    const std::vector<Dictionary> daftar = DailyQuest::tawaran();
    ASSERT_EQ(daftar.size(), 3u);
    for (const Dictionary& q : daftar) {
      ASSERT_EQ(q.get_string("tipe"), "bungkus") << h;
      const size_t lauk = NasiBungkus::isi(q.get_string("item")).size() - 1;
      // Rice 4,500 and sides of 4,000: 8,500 or 12,500 a pack.
      const int64_t satu = lauk == 1 ? 8500 : 12500;
      // One pack with a single side pays 8,500 * 3 = 25,500; two packs with two sides pay 12,500 *
      // 3 * 2 = 75,000.
      EXPECT_EQ(q.get_int("hadiah"), DailyQuest::bulat(satu * 3 * q.get_int("jumlah")));
      hadiah.insert(q.get_int("hadiah"));
    }
  }
  EXPECT_TRUE(hadiah.count(75000));  // two packs of 12,500
  PadaroMenu::lupakan();
}

TEST_F(DailyQuestTest, ADeliveryFailsAtTheFirstDayChangePastItsDeadline) {
  // The message tells the fall the stall really took, and none where there was nothing to lose.
  const std::string gagal = "Quest gagal: batas waktu lewat, Pak Yanto tidak sampai.";
  struct Kasus {
    int64_t reputasi, sesudah;
    std::string pesan;
  };
  // The loss is 6 but stops at zero: 20 falls to 14, and 4 falls to 0 with the message naming 4.
  // At 0 there is nothing to lose, and -3 must stay as it is and not be lifted to 0.
  for (const Kasus& k : {Kasus{4, 0, gagal + " Reputasi warung turun 4."},
                         Kasus{20, 14, gagal + " Reputasi warung turun 6."}, Kasus{0, 0, gagal},
                         Kasus{-3, -3, gagal}}) {
    // The quest record lives in the flags and the reviews in a static list, so both are emptied
    // before each case; otherwise the count of one review would grow from case to case.
    GameFlags::reset();
    ReviewWarung::reset();
    PadaroState::reputasi = k.reputasi;
    pada(10);
    ambil_paksa(ikan(1));
    // The day of taking counts as the first, so three days from day 10 are 10, 11 and 12.
    EXPECT_EQ(DailyQuest::batas(DailyQuest::aktif()), 12);
    EXPECT_FALSE(DailyQuest::bisa_ambil());
    for (int h = 10; h <= 12; ++h) {
      pada(h, Phase::MALAM);
      // Today is included in the count, which gives 3, 2 and 1, with 1 on the last day that still
      // allows a delivery.
      EXPECT_EQ(DailyQuest::sisa_hari(), 13 - h);
      EXPECT_TRUE(DailyQuest::periksa_gagal().empty());
    }
    pada(13);
    // aktif already hides the overdue quest before periksa_gagal has run. The stored record
    // remains until that check, which needs it to word the message and apply the loss.
    EXPECT_TRUE(DailyQuest::aktif().empty());
    EXPECT_EQ(DailyQuest::sisa_hari(), 0);
    EXPECT_EQ(DailyQuest::periksa_gagal().tampil(), k.pesan);
    EXPECT_EQ(PadaroState::reputasi, k.sesudah) << k.reputasi;
    ASSERT_EQ(ReviewWarung::daftar.size(), 1u);
    // The one-star review comes with the failure itself, even where the reputation had nothing to
    // lose.
    EXPECT_EQ(ReviewWarung::daftar.front().bintang, 1);
    // The check is safe to run again for the same day.
    EXPECT_TRUE(DailyQuest::periksa_gagal().empty());
    EXPECT_EQ(PadaroState::reputasi, k.sesudah);
    EXPECT_EQ(ReviewWarung::daftar.size(), 1u);
    EXPECT_TRUE(DailyQuest::bisa_ambil());
  }
}

TEST_F(DailyQuestTest, AHelpQuestLapsesWhenNightFallsWithoutPenalty) {
  PadaroState::reputasi = 20;
  // Built outside the offers, so the one-day duration has to be added by hand.
  Dictionary bantu = QuestBantu::buat("damar_kandang");
  bantu["durasi"] = int64_t{1};
  ambil_paksa(bantu);
  EXPECT_TRUE(DailyQuest::bantu_aktif());
  EXPECT_TRUE(DailyQuest::untuk("pak_damar"));
  // There are no goods to hold for a help job, so this stays false although the quest is active
  // and meant for pak_damar.
  EXPECT_FALSE(DailyQuest::punya_barang());
  pada(10, Phase::SIANG);
  EXPECT_TRUE(DailyQuest::periksa_gagal().empty());
  EXPECT_TRUE(DailyQuest::bantu_aktif());
  // Day 10 has not ended, but the help job ends at nightfall; as with deliveries, aktif is empty
  // before the check clears the record.
  pada(10, Phase::MALAM);
  EXPECT_TRUE(DailyQuest::aktif().empty());
  const DailyQuest::Pesan pesan = DailyQuest::periksa_gagal();
  EXPECT_EQ(pesan.tampil(),
            "Quest bantuan tidak sempat dikerjakan, Pak Damar terpaksa mengurusnya sendiri. Tidak apa-apa, besok ada "
            "quest baru.");
  // Kept as template and values: read later in English, it is English.
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  EXPECT_EQ(pesan.tampil(), "You didn't get round to the help quest, so Pak Damar had to manage alone. Never mind, "
                            "there are new quests tomorrow.");
  EXPECT_EQ(PadaroState::reputasi, 20);
  EXPECT_TRUE(ReviewWarung::daftar.empty());
  // The quest record goes, while the entry under KUNCI_HARI outlives the lapsed quest.
  EXPECT_FALSE(GameFlags::has(DailyQuest::KUNCI));
  EXPECT_TRUE(GameFlags::has(DailyQuest::KUNCI_HARI));
}

TEST_F(DailyQuestTest, HandingInNeedsTheWholeAmountAndPaysIntoTheDrawer) {
  ambil_paksa(ikan(2));
  Inventory::add("lele");
  EXPECT_FALSE(DailyQuest::punya_barang());
  // buruan names what is still missing for a quest of the given kind: the fish while one of two is
  // held, nothing for insects.
  EXPECT_EQ(DailyQuest::buruan("ikan"), "lele");
  EXPECT_EQ(DailyQuest::buruan("serangga"), "");
  // A delivery that is too small is refused before anything is taken, so the single fish is still
  // there afterwards.
  EXPECT_EQ(DailyQuest::serahkan("pak_yanto"), 0);
  EXPECT_EQ(Inventory::count("lele"), 1);

  Inventory::add("lele");
  EXPECT_EQ(DailyQuest::buruan("ikan"), "");
  EXPECT_TRUE(DailyQuest::punya_barang());
  // Holding the full amount is not enough; the villager must be the one the quest names.
  EXPECT_EQ(DailyQuest::serahkan("bu_yani"), 0);
  // The drawer is prepared before its total is noted, so that the comparison after the delivery
  // sees nothing but the reward.
  PadaroState::siapkan_kas();
  const int64_t kas = PadaroState::total_kas();
  EXPECT_EQ(DailyQuest::serahkan("pak_yanto"), 21000);
  EXPECT_EQ(PadaroState::total_kas(), kas + 21000);
  EXPECT_EQ(Inventory::count("lele"), 0);
  EXPECT_TRUE(DailyQuest::aktif().empty());
  // The finished record stays stored with its selesai mark, and that mark is what makes aktif
  // empty and a second delivery worth 0.
  EXPECT_TRUE(GameFlags::flags.find(DailyQuest::KUNCI)->as_dictionary().get_bool("selesai"));
  EXPECT_EQ(DailyQuest::serahkan("pak_yanto"), 0);
  // Taken today: the board waits for tomorrow, and the finished record goes silently.
  EXPECT_FALSE(DailyQuest::bisa_ambil());
  pada(11);
  EXPECT_TRUE(DailyQuest::bisa_ambil());
  pada(13);
  // Day 13 lies past the deadline of day 12, yet the finished record is removed without a message.
  EXPECT_TRUE(DailyQuest::periksa_gagal().empty());
  EXPECT_FALSE(GameFlags::has(DailyQuest::KUNCI));
}

TEST_F(DailyQuestTest, TheSoughtCatchStopsAtTwoAndMakesTheFishLikelier) {
  // A five-fish quest stops wanting after two, as fishing never needs to force more.
  ambil_paksa(Dictionary{{"tipe", "ikan"}, {"npc", "pak_yanto"}, {"item", "arwana"}, {"jumlah", int64_t{5}}});
  Inventory::add("arwana", 2);
  EXPECT_EQ(DailyQuest::buruan("ikan"), "");
  Inventory::remove("arwana", 2);
  // The catch counts below mean something only while the fish is still sought, so a failure here
  // stops the test.
  ASSERT_EQ(DailyQuest::buruan("ikan"), "arwana");

  // The arwana needs the best rod and the morning; the quest brings it to the bamboo rod at
  // night four times in five.
  auto tangkapan = [](int n) {
    // The same seed on every call makes both counts repeatable, so the bounds below cannot fail by
    // chance from run to run.
    eng::RandomNumberGenerator rng(7);
    int arwana = 0;
    for (int i = 0; i < n; ++i) {
      const FishItem* f = FishDB::pick(rng, 2, nullptr);
      // A pick may return no fish, hence the null test; the boolean adds 0 or 1.
      arwana += f && f->id == "arwana";
    }
    return arwana;
  };
  const int n = 2000;
  const int dengan = tangkapan(n);
  // Four in five of 2,000 is 1,600, and the bounds allow 1,500 to 1,700.
  EXPECT_GT(dengan, n * 0.75);
  EXPECT_LT(dengan, n * 0.85);
  Inventory::add("arwana", 2);
  // With two in the bag the same draws give no arwana at all, so every one counted before came
  // from the quest.
  EXPECT_EQ(tangkapan(n), 0);
}

TEST_F(DailyQuestTest, CancellingCostsFiveThousandFromDrawerElseBank) {
  // The returned text is the reason for a refusal; an empty text means the quest was cancelled.
  EXPECT_EQ(DailyQuest::batalkan(), "Tidak ada quest yang berjalan.");
  struct Kasus {
    int64_t kas, bank;
    const char* pesan;
    int64_t kas_sesudah, bank_sesudah;
  };
  // One source pays the whole fee. A drawer with 3,000 is left alone and the bank gives 5,000; in
  // the last case drawer and bank hold 5,000 together, and the cancellation is still refused.
  for (Kasus k : {Kasus{6000, 0, "", 1000, 0}, Kasus{3000, 10000, "", 3000, 5000},
                  Kasus{3000, 2000, "Uang tidak cukup untuk membatalkan quest (Rp 5.000).", 3000, 2000}}) {
    GameFlags::reset();
    PadaroState::reset();
    PadaroState::_kas_siap = true;
    // The drawer maps a note's value to how many there are, so 6,000 becomes six notes of 1,000.
    PadaroState::kas = {{1000, k.kas / 1000}};
    PadaroState::saldo_bank = k.bank;
    ambil_paksa(ikan(1));
    EXPECT_EQ(DailyQuest::batalkan(), k.pesan) << k.kas << " " << k.bank;
    EXPECT_EQ(PadaroState::total_kas(), k.kas_sesudah);
    EXPECT_EQ(PadaroState::saldo_bank, k.bank_sesudah);
    const bool batal = std::string(k.pesan).empty();
    EXPECT_EQ(DailyQuest::aktif().empty(), batal);
    // A cancelled quest frees the day: another may be taken at once.
    EXPECT_EQ(DailyQuest::bisa_ambil(), batal);
    // A payment from the bank must also leave a line in the account's movements; one from the
    // drawer is not looked for there.
    if (k.bank != k.bank_sesudah) {
      ASSERT_FALSE(PadaroState::mutasi.empty());
      EXPECT_TRUE(std::any_of(PadaroState::mutasi.begin(), PadaroState::mutasi.end(), [](const PadaroState::Mutasi& m) {
        return m.teks == "Batal quest" && m.jumlah == -5000;
      }));
    }
  }
}

TEST_F(DailyQuestTest, AnUnreadableRecordIsNoQuestAndGoesWithoutPenalty) {
  PadaroState::reputasi = 20;
  // In order: a number, a text, an unknown kind, an amount written as text, a help job without its
  // task, and a villager id that is a number. Three of them have a deadline of 99, so lateness
  // cannot be why they are dropped.
  const std::vector<eng::Variant> rusak = {
      eng::Variant(int64_t{5}), eng::Variant("ikan"), eng::Variant(Dictionary{{"tipe", "terbang"}, {"npc", "mei"}}),
      eng::Variant(Dictionary{{"tipe", "ikan"}, {"npc", "mei"}, {"item", "lele"}, {"jumlah", "dua"}, {"batas", 99}}),
      eng::Variant(Dictionary{{"tipe", "bantu"}, {"npc", "mei"}, {"batas", 99}}),
      eng::Variant(Dictionary{{"tipe", "bungkus"}, {"npc", 3}, {"item", "x"}, {"jumlah", 1}, {"batas", 99}})};
  // An unreadable record must not block the board, and the check removes it without a message, a
  // loss of reputation or a review.
  for (const eng::Variant& v : rusak) {
    GameFlags::set_flag(DailyQuest::KUNCI, v);
    EXPECT_TRUE(DailyQuest::aktif().empty());
    EXPECT_TRUE(DailyQuest::bisa_ambil());
    EXPECT_TRUE(DailyQuest::periksa_gagal().empty());
    EXPECT_FALSE(GameFlags::has(DailyQuest::KUNCI));
  }
  EXPECT_EQ(PadaroState::reputasi, 20);
  EXPECT_TRUE(ReviewWarung::daftar.empty());

  // Wrong-typed extras keep their defaults; a record without a deadline takes its day.
  GameFlags::set_flag(DailyQuest::KUNCI, Dictionary{{"tipe", "ikan"},
                                                    {"npc", "mei"},
                                                    {"item", "lele"},
                                                    {"jumlah", int64_t{1}},
                                                    {"hari", int64_t{10}},
                                                    {"hadiah", "banyak"},
                                                    {"selesai", "ya"}});
  // The fields a delivery needs are sound, so the record counts as a quest. "ya" is not a boolean
  // and does not mark it finished, and the reward in words reads as the given default.
  const Dictionary q = DailyQuest::aktif();
  ASSERT_FALSE(q.empty());
  EXPECT_EQ(q.get_int("hadiah", -1), -1);
  EXPECT_EQ(DailyQuest::batas(q), 10);
  EXPECT_EQ(DailyQuest::sisa_hari(), 1);
  // A deadline at the end of time still counts down, without overflowing.
  GameFlags::set_flag(DailyQuest::KUNCI, Dictionary{{"tipe", "ikan"},
                                                    {"npc", "mei"},
                                                    {"item", "lele"},
                                                    {"jumlah", int64_t{1}},
                                                    {"batas", INT64_MAX}});
  // INT64_MAX plus one does not fit, so today has to be taken off before the current day is
  // counted in.
  EXPECT_GT(DailyQuest::sisa_hari(), 1000000);
}

TEST_F(DailyQuestTest, TheTakenQuestTheSeedAndTheRerollComeBackWithTheSlot) {
  kenal_semua();
  ASSERT_TRUE(DailyQuest::reroll());
  // The titles are noted after the reroll, so the comparison at the end fails if either the seed
  // or the reroll is lost in saving.
  const std::vector<std::string> tawaran = judul(DailyQuest::tawaran());
  ASSERT_TRUE(DailyQuest::ambil(0));
  const Dictionary q = DailyQuest::aktif();
  SaveGame::slot = 1;
  ASSERT_TRUE(SaveGame::save());
  GameFlags::reset();
  // Shows that the flags really are empty, so what is found afterwards can have come from the save
  // alone.
  ASSERT_TRUE(DailyQuest::aktif().empty());
  ASSERT_TRUE(SaveGame::load_game());
  pada(10);
  EXPECT_EQ(DailyQuest::aktif(), q);
  EXPECT_FALSE(DailyQuest::bisa_ambil());
  EXPECT_TRUE(DailyQuest::sudah_reroll_hari_ini());
  EXPECT_EQ(judul(DailyQuest::tawaran()), tawaran);
}

}  // namespace
