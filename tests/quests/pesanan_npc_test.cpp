// Villagers' rice-pack orders: the season's plan, when offers come and what they hold,
// accepting, delivering, expiry, and what a loaded record may be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/resources.hpp"
#include "engine/translation_server.hpp"
#include "phone/sms_balas.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_state.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;
using eng::Array;
using eng::Dictionary;

namespace {

// Adds an SMS inbox to the game tree, because offers and disappointments arrive as messages, and a
// display with rice and sides, without which no offer can be made up. Each test starts on day 10.
class PesananNpcTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
    inbox = root()->make_child<SmsInbox>();
    step();
    pada(10);
    PadaroState::etalase = {"nasi", "ayam", "telur", "oreg"};
  }
  // The language is put back to Indonesian and the order texts are read anew, since both are
  // static and would otherwise carry over.
  void TearDown() override {
    eng::TranslationServer::set_locale("id");
    PesananNpc::muat_ulang();  // a test may have read the texts from its own data root
    TestGame::TearDown();
  }
  void pada(int h) {
    cal->year = 1 + (h - 1) / GameCalendar::DAYS_PER_YEAR;
    const int doy = (h - 1) % GameCalendar::DAYS_PER_YEAR;
    cal->season = Season(doy / GameCalendar::DAYS_PER_SEASON);
    cal->day = doy % GameCalendar::DAYS_PER_SEASON + 1;
    ASSERT_EQ(cal->get_total_day(), h);
  }
  // Reading the plan also makes and stores one when none is usable, so this helper can change the
  // flags.
  static std::vector<int64_t> hari_rencana() {
    std::vector<int64_t> out;
    for (const eng::Variant& v : PesananNpc::rencana().get_array("hari")) out.push_back(v.as_int());
    return out;
  }
  // An accepted order stored as the phone would leave it.
  static void pesan(const std::string& npc, std::vector<std::string> isi, int64_t hadiah, int64_t batas) {
    // Appends to the stored list, or starts one when the flag holds no array. Writing the flag
    // directly goes past the limits that terima applies, which lets a test build states that
    // accepting would refuse.
    Array a = GameFlags::flags.get(PesananNpc::KUNCI).is_array() ? GameFlags::flags.get(PesananNpc::KUNCI).as_array() : Array{};
    Array packs;
    for (const std::string& p : isi) packs.push_back(p);
    // An order runs five days from acceptance, so the day is worked back from the deadline.
    a.push_back(Dictionary{{"npc", npc}, {"hari", batas - 5}, {"batas", batas}, {"isi", packs}, {"hadiah", hadiah}});
    GameFlags::set_flag(PesananNpc::KUNCI, a);
  }
  // Messages carry the shown name, so callers pass "Mei" and not the id "mei".
  size_t pesan_dari(const std::string& nama) const {
    return size_t(std::count_if(SmsInbox::pesan.begin(), SmsInbox::pesan.end(),
                                [&](const eng::Variant& m) { return m.as_dictionary().get_string("dari") == nama; }));
  }
  GameCalendar* cal = nullptr;
  SmsInbox* inbox = nullptr;
};

const std::string AYAM = NasiBungkus::buat_id({"nasi", "ayam"});
const std::string TELUR = NasiBungkus::buat_id({"nasi", "telur"});

TEST_F(PesananNpcTest, APlanHasThreeToFiveDaysOneInEachSliceAndTheFirstSeasonStartsOnDayFour) {
  // Day 29 opens the second season, day 1 the first, and day 40 is day 12 of the second, so plans
  // made partway through a season are covered too.
  for (int h : {29, 1, 40}) {
    for (int ulang = 0; ulang < 40; ++ulang) {
      pada(h);
      // A stored plan would be kept, so it is erased to get a new random one in each round.
      GameFlags::flags.erase(PesananNpc::KUNCI_RENCANA);
      const std::vector<int64_t> hari = hari_rencana();
      const int awal = h == 1 ? 4 : cal->day;
      const int sisa = 28 - awal + 1;
      const int n = int(hari.size());
      ASSERT_GE(n, 3);
      ASSERT_LE(n, 5);
      for (int i = 0; i < n; ++i) {
        // The days left are cut into n slices, multiplying before dividing so that the last slice
        // ends on day 28. With awal 4, sisa 25 and n 4 the slices are 4 to 9, 10 to 15, 16 to 21
        // and 22 to 28.
        EXPECT_GE(hari[size_t(i)], awal + i * sisa / n) << h;
        EXPECT_LE(hari[size_t(i)], awal + (i + 1) * sisa / n - 1) << h;
      }
      // Seasons count from 0 without restarting at a new year: day 1 is in season 0, days 29 and
      // 40 in season 1.
      EXPECT_EQ(PesananNpc::rencana().get_int("musim"), (h - 1) / 28);
    }
  }
  // A stored plan of the season is kept; an unreadable one is made anew.
  pada(29);
  // A readable plan is kept even with a single day, fewer than a new plan would have.
  GameFlags::set_flag(PesananNpc::KUNCI_RENCANA, Dictionary{{"musim", int64_t{1}}, {"hari", Array{int64_t{9}}}, {"dibuat", int64_t{0}}});
  EXPECT_EQ(hari_rencana(), std::vector<int64_t>{9});
  // A text, a day written as text, and day 40, which lies beyond the season's 28 days.
  for (eng::Variant rusak : {eng::Variant("x"), eng::Variant(Dictionary{{"musim", int64_t{1}}, {"hari", Array{"9"}}, {"dibuat", int64_t{0}}}),
                             eng::Variant(Dictionary{{"musim", int64_t{1}}, {"hari", Array{int64_t{40}}}, {"dibuat", int64_t{0}}})}) {
    GameFlags::set_flag(PesananNpc::KUNCI_RENCANA, rusak);
    EXPECT_GE(hari_rencana().size(), 3u);
  }
}

TEST_F(PesananNpcTest, NoOfferBeforeDayFourInTheTutorialWithNobodyKnownOrAnUnreadyDisplay) {
  // Writes a fresh plan with days 1 to 3 and nothing sent yet, so on day 12 all three are due and
  // on day 3 as well. An empty result then comes from the condition under test and not from the
  // plan.
  auto tawaran_setelah_harian = [&](int h) {
    pada(h);
    GameFlags::set_flag(PesananNpc::KUNCI_RENCANA,
                        Dictionary{{"musim", int64_t{(h - 1) / 28}}, {"hari", Array{int64_t{1}, int64_t{2}, int64_t{3}}}, {"dibuat", int64_t{0}}});
    PesananNpc::harian();
    return PesananNpc::tawaran_daftar().size();
  };
  EXPECT_EQ(tawaran_setelah_harian(12), 0u) << "nobody known";
  Relationship::kenalan("mei");
  EXPECT_EQ(tawaran_setelah_harian(3), 0u) << "before day 4";
  // From here the stall tutorial is pending, which holds offers back until tutor_warung is set as
  // well.
  GameFlags::set_flag("intro_selesai");
  EXPECT_EQ(tawaran_setelah_harian(12), 0u) << "stall tutorial due";
  GameFlags::set_flag("tutor_warung");
  PadaroState::etalase = {"ayam"};
  EXPECT_EQ(tawaran_setelah_harian(12), 0u) << "no rice on display";
  // The chilli sauce does not count as a side, so rice with it still makes no pack.
  PadaroState::etalase = {"nasi", "sambal_merah"};
  EXPECT_EQ(tawaran_setelah_harian(12), 0u) << "no side on display";
  PadaroState::etalase = {"nasi", "ayam"};
  // Three planned days are due, yet one run of the daily job sends one offer.
  EXPECT_EQ(tawaran_setelah_harian(12), 1u);
  EXPECT_EQ(pesan_dari("Mei"), 1u);
}

TEST_F(PesananNpcTest, MissedPlannedOffersCatchUpOneADay) {
  for (const char* id : {"mei", "jamal", "rani", "tirto"}) Relationship::kenalan(id);
  pada(29 + 9);  // day 10 of the second season
  // On day 10 of the season the days 2, 5 and 8 have passed without an offer, while day 20 is
  // still ahead. dibuat counts the planned days already served.
  GameFlags::set_flag(PesananNpc::KUNCI_RENCANA,
                      Dictionary{{"musim", int64_t{1}}, {"hari", Array{int64_t{2}, int64_t{5}, int64_t{8}, int64_t{20}}}, {"dibuat", int64_t{0}}});
  std::vector<size_t> per_hari;
  for (int h = 38; h <= 42; ++h) {
    pada(h);
    PesananNpc::harian();
    per_hari.push_back(size_t(GameFlags::flags.get(PesananNpc::KUNCI_RENCANA).as_dictionary().get_int("dibuat")));
    // Offers live one day; accepting keeps the limit of three from stopping the catch-up.
    for (const Dictionary& t : PesananNpc::tawaran_daftar()) PesananNpc::tolak(t.get_string("npc"));
  }
  // One missed day is made up on each of days 38, 39 and 40; after that the count rests at 3,
  // because day 20 has not come.
  EXPECT_EQ(per_hari, (std::vector<size_t>{1, 2, 3, 3, 3}));
  // A day's job run again (a restore) never goes past the days due.
  for (int i = 0; i < 3; ++i) PesananNpc::harian();
  EXPECT_EQ(GameFlags::flags.get(PesananNpc::KUNCI_RENCANA).as_dictionary().get_int("dibuat"), 3);
}

TEST_F(PesananNpcTest, OffersHoldOnlyDisplayedSidesTheVillagerDoesNotDislike) {
  eng::RandomNumberGenerator rng(7);
  PadaroState::etalase = {"oreg", "nasi", "ayam", "oreg"};
  // Rice is left out, as it goes into every pack, and a dish shown twice is listed once at its
  // first place.
  EXPECT_EQ(PesananNpc::lauk_etalase(), (std::vector<std::string>{"oreg", "ayam"}));
  for (int i = 0; i < 30; ++i) {
    for (const std::string& p : PesananNpc::susun_isi("mei", 4, rng, PesananNpc::lauk_etalase())) {
      for (const std::string& s : NasiBungkus::isi(p)) EXPECT_TRUE(s == "nasi" || s == "oreg" || s == "ayam") << p;
    }
  }
  // Only ayam: every pack is rice with ayam, repeated once no other pack can be found.
  EXPECT_EQ(PesananNpc::susun_isi("mei", 3, rng, {"ayam"}), (std::vector<std::string>{AYAM, AYAM, AYAM}));
  // Jamal dislikes kangkung: nothing to offer him.
  EXPECT_TRUE(PesananNpc::susun_isi("jamal", 2, rng, {"kangkung"}).empty());
  PadaroState::etalase = {"nasi", "kangkung"};
  // The same display serves mei, so the empty result for jamal comes from his dislike and not from
  // a lack of goods.
  EXPECT_TRUE(PesananNpc::buat("jamal", &rng).empty());
  EXPECT_FALSE(PesananNpc::buat("mei", &rng).empty());
}

TEST_F(PesananNpcTest, AtMostThreeOrdersAndOffersAndOneEachVillager) {
  pesan("mei", {AYAM}, 9000, 14);
  pesan("rani", {AYAM}, 9000, 14);
  ASSERT_FALSE(PesananNpc::buat("tirto").empty());
  // Orders and offers share the limit: two orders and tirto's offer already make three.
  EXPECT_TRUE(PesananNpc::buat("jamal").empty()) << "two orders and an offer";
  EXPECT_TRUE(PesananNpc::buat("tirto").empty()) << "already has an offer";
  // Stored directly, this third order leaves an offer open beside a full set of orders, the state
  // in which accepting must be refused.
  pesan("dani", {AYAM}, 9000, 14);
  EXPECT_FALSE(PesananNpc::terima("tirto")) << "a fourth order";
  // A refused acceptance keeps the offer, so the player can still decline it or make room first.
  EXPECT_FALSE(PesananNpc::tawaran_dari("tirto").empty());
  EXPECT_TRUE(PesananNpc::tolak("tirto"));
  EXPECT_FALSE(PesananNpc::tolak("tirto"));
  EXPECT_EQ(PesananNpc::jumlah_aktif(), 3);
}

TEST_F(PesananNpcTest, AnOrderAcceptedOnDayTwentyIsDueOnTwentyFiveAndExpiresAtTwentySix) {
  pada(20);
  // Starting from 10 points makes the one-point penalty visible as 9.
  Relationship::tambah("laras", 10);
  const Dictionary t = PesananNpc::buat("laras");
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.get_int("kadaluarsa"), 20);
  // The newest message stands at index 0, so the offer is read there now and the complaint after
  // the deadline.
  const std::string teks = SmsInbox::pesan[0].as_dictionary().get_string("teks");
  EXPECT_TRUE(PesananNpc::teks_tawaran(teks));
  EXPECT_TRUE(SmsInbox::pesan[0].as_dictionary().get_bool("pesanan"));
  // The reward is looked for in the displayed text, since the stored one is turned into the shown
  // language when read.
  EXPECT_NE(SmsInbox::teks_tampil(SmsInbox::pesan[0].as_dictionary()).find(PadaroState::rupiah(t.get_int("hadiah"))),
            std::string::npos);
  ASSERT_TRUE(PesananNpc::terima("laras"));
  EXPECT_TRUE(PesananNpc::tawaran_dari("laras").empty());
  const Dictionary p = PesananNpc::pesanan_untuk("laras");
  EXPECT_EQ(p.get_int("batas"), 25);
  EXPECT_EQ(PesananNpc::sisa_hari(p), 5);
  pada(25);
  EXPECT_FALSE(PesananNpc::periksa_kedaluwarsa());
  // The deadline day counts as 0 days left and can still be met. The daily quest counts its last
  // day as 1, so the two numbers are not interchangeable.
  EXPECT_EQ(PesananNpc::sisa_hari(p), 0);
  pada(26);
  EXPECT_TRUE(PesananNpc::periksa_kedaluwarsa());
  EXPECT_FALSE(PesananNpc::untuk("laras"));
  EXPECT_EQ(Relationship::get_poin("laras"), 9);
  const Dictionary m = SmsInbox::pesan[0].as_dictionary();
  EXPECT_EQ(m.get_string("dari"), "Laras");
  EXPECT_EQ(m.get_string("teks"), "Pesanan nasi bungkusku nggak jadi datang, ya. Aku jadi nggak makan seharian.");
  EXPECT_TRUE(m.get_bool("pesanan"));
}

TEST_F(PesananNpcTest, AnUnansweredOfferLapsesNextDayWithoutPenalty) {
  Relationship::tambah("mei", 5);
  ASSERT_FALSE(PesananNpc::buat("mei").empty());
  const size_t n = SmsInbox::pesan.size();
  pada(11);
  // The result reports expired orders, so a lapsed offer gives false although it is removed here.
  EXPECT_FALSE(PesananNpc::periksa_kedaluwarsa());
  EXPECT_TRUE(PesananNpc::tawaran_daftar().empty());
  EXPECT_EQ(Relationship::get_poin("mei"), 5);
  // No complaint follows, and the offer's own message is not taken out of the inbox.
  EXPECT_EQ(SmsInbox::pesan.size(), n);
}

TEST_F(PesananNpcTest, ADeliveryNeedsEveryPackAndPaysThreePoints) {
  pesan("mei", {AYAM, AYAM, TELUR}, 30000, 14);
  // The order asks for two of this pack, so holding one of every kind is not enough.
  Inventory::add(AYAM, 1);
  Inventory::add(TELUR, 1);
  EXPECT_FALSE(PesananNpc::punya_barang("mei"));
  EXPECT_EQ(PesananNpc::serahkan("mei"), 0);
  // All packs are checked before the first is taken; otherwise a refused delivery could eat part
  // of the goods.
  EXPECT_EQ(Inventory::count(AYAM), 1) << "nothing taken from a refused delivery";
  EXPECT_EQ(Inventory::count(TELUR), 1);
  EXPECT_TRUE(PesananNpc::untuk("mei"));
  Inventory::add(AYAM, 2);
  // Equal packs are summed into one amount, which is what the bag has to be measured against.
  EXPECT_EQ(PesananNpc::kebutuhan("mei"), (std::map<std::string, int64_t>{{AYAM, 2}, {TELUR, 1}}));
  PadaroState::siapkan_kas();
  const int64_t kas = PadaroState::total_kas();
  EXPECT_EQ(PesananNpc::serahkan("mei"), 30000);
  // Three were held and two were needed, so one stays in the bag.
  EXPECT_EQ(Inventory::count(AYAM), 1);
  EXPECT_EQ(Inventory::count(TELUR), 0);
  EXPECT_EQ(PadaroState::total_kas(), kas + 30000);
  EXPECT_EQ(Relationship::get_poin("mei"), 3);
  EXPECT_FALSE(PesananNpc::untuk("mei"));
  EXPECT_EQ(PesananNpc::serahkan("mei"), 0);
}

TEST_F(PesananNpcTest, RewardsAreThreeTimesThePartsRoundedTo500) {
  PadaroState::harga = {{"nasi", 5000}, {"ayam", 4000}, {"telur", 3500}, {"oreg", 2000}};
  // The packs cost 5,000 + 4,000 = 9,000 and 5,000 + 3,500 + 2,000 = 10,500; together 19,500,
  // times three 58,500.
  EXPECT_EQ(PesananNpc::hadiah_isi({AYAM, NasiBungkus::buat_id({"nasi", "telur", "oreg"})}), 58500);
  // 30,300 lies nearer to 30,500 than to 30,000. The next two lines stand on either side of the
  // half: 30,250 goes up, 30,249 goes down.
  EXPECT_EQ(PesananNpc::bulat(10100 * PesananNpc::HADIAH_KALI), 30500);
  EXPECT_EQ(PesananNpc::bulat(30250), 30500);
  EXPECT_EQ(PesananNpc::bulat(30249), 30000);
  EXPECT_EQ(PesananNpc::daftar_teks({AYAM, TELUR}),
            "1) " + NasiBungkus::ringkasan(AYAM) + "\n2) " + NasiBungkus::ringkasan(TELUR));
}

TEST_F(PesananNpcTest, LoadedRecordsAreRepairedOrDropped) {
  // An older save's single order with a pack of plain rice keeps the valid pack at half reward.
  GameFlags::set_flag(PesananNpc::KUNCI, Dictionary{{"npc", "mei"}, {"hari", int64_t{8}}, {"batas", int64_t{13}},
                                                    {"isi", Array{AYAM, NasiBungkus::buat_id({"nasi"})}}, {"hadiah", int64_t{30000}}});
  std::vector<Dictionary> d = PesananNpc::daftar();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].get_int("hadiah"), 15000);
  EXPECT_EQ(PesananNpc::isi_dari(d[0]), std::vector<std::string>{AYAM});
  EXPECT_TRUE(GameFlags::flags.get(PesananNpc::KUNCI).is_array()) << "stored back as a list";

  const Dictionary baik{{"npc", "rani"}, {"batas", int64_t{13}}, {"isi", Array{AYAM}}, {"hadiah", int64_t{9000}}};
  Array campur{eng::Variant("x"), baik};
  // Every copy lacks one field, so each of the four is shown to be required on its own.
  for (const char* buang : {"npc", "isi", "hadiah", "batas"}) {
    Dictionary r = baik;
    r.erase(buang);
    campur.push_back(r);
  }
  Dictionary teks_hadiah = baik;
  teks_hadiah["hadiah"] = "9000";
  campur.push_back(teks_hadiah);
  Dictionary nasi_saja = baik;
  // Rice without a side is no pack and a number is no id, so nothing valid is left and the whole
  // order is dropped, not kept with a reward of 0.
  nasi_saja["isi"] = Array{NasiBungkus::buat_id({"nasi"}), int64_t{4}};
  campur.push_back(nasi_saja);
  GameFlags::set_flag(PesananNpc::KUNCI, campur);
  d = PesananNpc::daftar();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].get_string("npc"), "rani");
  // Offers pass a check of their own; a villager's id alone does not make one.
  GameFlags::set_flag(PesananNpc::KUNCI_TAWARAN, Dictionary{{"npc", "mei"}});
  EXPECT_TRUE(PesananNpc::tawaran_daftar().empty());
}

// A villager's line that is damaged in the texts file gives way to the common one, never to
// an empty message.
TEST_F(PesananNpcTest, ADamagedDisappointmentLineGivesWayToTheCommonOne) {
  test_support::TempDataRoot akar;
  akar.write(PesananNpc::PATH, R"({"kecewa": {"rani": 5, "mei": "", "joko": "Yah, nggak jadi."},
                                   "kecewa_umum": "Ya sudah, lain kali saja."})");
  // Must come after the file is written, so that the texts are read from the temporary root.
  PesananNpc::muat_ulang();
  // A deadline of day 9 is already past on day 10, so all three orders expire in the one check
  // below.
  for (const char* npc : {"rani", "mei", "joko"}) pesan(npc, {AYAM}, 9000, 9);
  ASSERT_TRUE(PesananNpc::periksa_kedaluwarsa());
  ASSERT_EQ(SmsInbox::pesan.size(), 3u);
  // A multiset leaves the order of the messages open but still counts repeats, as two villagers
  // must send the same common line.
  std::multiset<std::string> teks;
  for (const eng::Variant& m : SmsInbox::pesan) teks.insert(m.as_dictionary().get_string("teks"));
  EXPECT_EQ(teks, (std::multiset<std::string>{"Ya sudah, lain kali saja.", "Ya sudah, lain kali saja.",
                                               "Yah, nggak jadi."}));
}

// An offer sent while playing in English reads in the language shown, dish names included, and
// is known as an offer in either; so is an older save's offer stored in English.
TEST_F(PesananNpcTest, AnOfferReadsInTheLanguageShownAndIsKnownAsAnOfferInEither) {
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  Relationship::kenalan("mei");
  ASSERT_FALSE(PesananNpc::buat("mei").empty());
  const Dictionary m = SmsInbox::pesan[0].as_dictionary();
  const std::string inggris = SmsInbox::teks_tampil(m);
  EXPECT_NE(inggris.find("Please make me"), std::string::npos) << inggris;
  EXPECT_NE(inggris.find("1) Steamed Rice, "), std::string::npos) << inggris;
  EXPECT_NE(inggris.find("(Choose Accept or Decline below this message.)"), std::string::npos) << inggris;
  EXPECT_EQ(inggris.find("Nasi Putih"), std::string::npos) << inggris;
  // The stored text is recognised while English is on, without being rendered first.
  EXPECT_TRUE(PesananNpc::teks_tawaran(m.get_string("teks")));
  // A message stored already in English has no template behind it, so its wording alone must give
  // it away.
  EXPECT_TRUE(PesananNpc::teks_tawaran("Please make me 1 rice pack. (Choose Accept or Decline below this message.)"));
  Dictionary tanpa_tanda = m;
  // Without its mark the message is still kept away from the ordinary replies, so the text has to
  // be examined as well as the flag.
  tanpa_tanda.erase("pesanan");
  EXPECT_FALSE(SmsBalas::layak(tanpa_tanda));

  eng::TranslationServer::set_locale("id");
  // The same stored message now reads in Indonesian, so the language is chosen at display and not
  // when it is sent.
  const std::string indonesia = SmsInbox::teks_tampil(m);
  EXPECT_NE(indonesia.find("Tolong bikinin"), std::string::npos) << indonesia;
  EXPECT_NE(indonesia.find("1) Nasi Putih, "), std::string::npos) << indonesia;
  EXPECT_TRUE(PesananNpc::teks_tawaran(m.get_string("teks")));
}

}  // namespace

namespace {

// Every villager who can order has two reasons; six have their own disappointment; every text
// has its English entry.
TEST_F(PesananNpcTest, EveryOrderTextIsThereAndTranslated) {
  const std::optional<nlohmann::json> j = eng::Resources::load_json(PesananNpc::PATH);
  ASSERT_TRUE(j && j->is_object());
  std::vector<std::string> semua = {(*j)["alasan_umum"].get<std::string>(), (*j)["kecewa_umum"].get<std::string>()};
  for (const char* id : DailyQuest::PENERIMA) {
    // The check comes before the lookup because j is const, and reading a missing key from a const
    // JSON object is undefined behaviour.
    ASSERT_TRUE((*j)["alasan"].contains(id)) << id;
    EXPECT_EQ((*j)["alasan"][id].size(), 2u) << id;
    for (const auto& s : (*j)["alasan"][id]) semua.push_back(s.get<std::string>());
  }
  for (const char* id : {"joko", "laras", "bu_yani", "jamal", "ustad_saipul", "rani"}) {
    ASSERT_TRUE((*j)["kecewa"].contains(id)) << id;
    semua.push_back((*j)["kecewa"][id].get<std::string>());
  }
  // Two common texts, two reasons for each of thirteen villagers and six disappointments: 2 + 26 +
  // 6 = 34.
  EXPECT_EQ(semua.size(), 34u);
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  // A text without an entry comes back unchanged from tr, so equality means a missing translation.
  for (const std::string& s : semua) EXPECT_NE(eng::TranslationServer::tr(s), s) << s;
}

}  // namespace
