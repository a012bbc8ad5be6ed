/*
 * Checks the stall's money, stock and tools, which PadaroState keeps in static members shared by
 * the whole process. Tests therefore start from reset values, and the table-driven ones call
 * reset() per case before filling the fields they need. Money sits in two places, a drawer counted
 * per denomination and a bank balance with a ledger, and payments take from one or the other.
 * Setting up the drawer or the stock is a once-per-game step that has to come before they are
 * used, or opening amounts get mixed in. Saves go through to_dict() and from_dict(), which repairs
 * bad values and must leave good ones unchanged.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "engine/translation_server.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using padaro::PadaroState;

namespace {

using Kas = PadaroState::Kas;

// A drawer of the nine denominations with the given notes.
Kas laci(std::initializer_list<std::pair<int64_t, int64_t>> notes) {
  // Drawers are compared as whole maps, so all denominations must be present with 0; a map holding
  // just the given notes would not equal the game's drawer.
  Kas k;
  for (int64_t p : PadaroState::PECAHAN) k[p] = 0;
  for (auto [p, n] : notes) k[p] = n;
  return k;
}

// Resets on both sides of a test: before it, so leftovers from elsewhere do not count, and after
// it, so its own changes do not leak into other tests.
class PadaroStateTest : public ::testing::Test {
 protected:
  void SetUp() override { padaro_test::reset_all_services(); }
  void TearDown() override { padaro_test::reset_all_services(); }
};

// The lowest 64-bit value is included because its magnitude is one more than the highest one, so
// it cannot simply be negated before formatting.
TEST_F(PadaroStateTest, RupiahText) {
  struct Case {
    int64_t n;
    const char* text;
  };
  for (Case c : {Case{12500, "Rp 12.500"}, Case{2500000, "Rp 2.500.000"}, Case{-1500, "-Rp 1.500"},
                 Case{0, "Rp 0"}, Case{999, "Rp 999"}, Case{100000, "Rp 100.000"},
                 Case{std::numeric_limits<int64_t>::min(), "-Rp 9.223.372.036.854.775.808"}}) {
    EXPECT_EQ(PadaroState::rupiah(c.n), c.text) << c.n;
  }
}

// Every saved drawer, however damaged, must come back with the nine denominations and nothing
// else. Keys and counts may be text or floats: 2000.4 with 1.6 notes rounds to two notes of 2,000.
// What cannot be read as a positive note and count is dropped without touching the rest.
TEST_F(PadaroStateTest, SavedDrawerIsRepairedIntoTheNineDenominations) {
  using Kas = PadaroState::Kas;
  auto drawer = [](std::initializer_list<std::pair<int64_t, int64_t>> notes) {
    Kas k;
    for (int64_t p : PadaroState::PECAHAN) k[p] = 0;
    for (auto [p, n] : notes) k[p] = n;
    return k;
  };
  struct Case {
    const char* name;
    eng::Variant saved;
    Kas expected;
  };
  // A note the game does not know keeps its value as small change: two of 25,000 are 50,000, paid
  // out as 25,000 in 5,000s, 12,000 in 2,000s, 6,000 in 1,000s, 3,500 in 500s and 3,500 in 100s.
  // Keys that round to the same denomination are summed, so 100, "100" and 100.2 give 2 + 3 + 1 =
  // 6 notes.
  const Case cases[] = {
      {"int keys as written", eng::Dictionary{{1000, 3}, {50000, 1}}, drawer({{1000, 3}, {50000, 1}})},
      {"text and float keys and counts", eng::Dictionary{{"5000", "2"}, {2000.4, 1.6}, {"x", 4}},
       drawer({{5000, 2}, {2000, 2}})},
      {"odd notes become small change", eng::Dictionary{{25000, 2}},
       drawer({{5000, 5}, {2000, 6}, {1000, 6}, {500, 7}, {100, 35}})},
      {"bad counts and keys dropped",
       eng::Dictionary{{100, -3}, {500, 0}, {0, 9}, {-1000, 2}, {true, 1}, {1000, eng::Array{}},
                       {10000, 1e300}},
       drawer({})},
      {"same denomination adds up", eng::Dictionary{{100, 2}, {"100", 3}, {100.2, 1}},
       drawer({{100, 6}})},
      {"not a dictionary", eng::Variant("kas"), drawer({})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PadaroState::kas_rapi(c.saved), c.expected) << c.name;
  }
  // A tampered drawer is held to the game's most notes of a kind; a total of more than an
  // int can hold saturates instead of overflowing.
  const int64_t big = std::numeric_limits<int64_t>::max() / 2;
  // The 7 is no denomination, so the limit is checked on every kind in the result and not just on
  // the two large notes given.
  Kas tampered = PadaroState::kas_rapi(eng::Dictionary{{100000, big}, {50000, big}, {7, big}});
  for (const auto& [p, n] : tampered) EXPECT_LE(n, padaro::simpanan::JUMLAH_MAKS) << p;
  EXPECT_EQ(tampered[100000], padaro::simpanan::JUMLAH_MAKS);
  // This drawer is built directly, without the repair, so total() itself has to stop at the
  // highest value.
  EXPECT_EQ(PadaroState::total(laci({{100000, big}, {50000, big}})),
            std::numeric_limits<int64_t>::max());
}

TEST_F(PadaroStateTest, LoadingRepairsAndTypeChecks) {
  PadaroState::from_dict({});
  eng::Dictionary fresh = PadaroState::to_dict();
  PadaroState::reset();
  EXPECT_EQ(PadaroState::to_dict(), fresh);  // an empty dictionary loads a new game

  // One save with a different flaw in nearly every field; each must be repaired or dropped by
  // itself, without spoiling its neighbours.
  PadaroState::from_dict(eng::Dictionary{
      {"peralatan", eng::Dictionary{{"nampan", 5}, {"wajan", 0}, {7, 1}}},
      {"minyak", 0},
      {"saldo_bank", "banyak"},
      {"kas", eng::Dictionary{{2000, 1}}},
      {"kas_siap", false},
      {"stok", eng::Dictionary{{"nasi", 4}, {"mnm_teh", 2}, {"mnm_es", 3}, {"telur", "x"}}},
      {"etalase", eng::Array{"nasi", 5, "telur"}},
      {"mutasi", eng::Array{eng::Dictionary{{"teks", "Gaji"}, {"jumlah", 5000}}, 3}},
      {"rak_hari", 1.5},
  });
  // A pan stored as 0 comes back as 1, and the entry whose key is a number instead of text is
  // dropped.
  EXPECT_EQ(PadaroState::peralatan, (std::map<std::string, int64_t>{{"nampan", 5}, {"wajan", 1}}));
  EXPECT_EQ(PadaroState::minyak, PadaroState::MINYAK_PULIH);
  // Text where a number belongs gives the starting balance, not zero.
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL);
  EXPECT_EQ(PadaroState::total_kas(), 2000);
  EXPECT_TRUE(PadaroState::_kas_siap);  // a drawer with money is never refilled
  // No "ml" marker: old glasses become millilitres and cubes; dishes stay.
  EXPECT_EQ(PadaroState::stok, (std::map<std::string, int64_t>{
                                   {"nasi", 4}, {"mnm_teh", 180}, {"mnm_es", 12}}));
  // The bad entry becomes an empty tray instead of being removed, because the position in the list
  // is the tray: dropping it would move the egg from the third tray to the second.
  EXPECT_EQ(PadaroState::etalase, (std::vector<std::string>{"nasi", "", "telur"}));
  ASSERT_EQ(PadaroState::mutasi.size(), 1u);
  EXPECT_EQ(PadaroState::mutasi[0].jumlah, 5000);
  // A fractional day is cut off, not rounded up as the drawer's note counts are.
  EXPECT_EQ(PadaroState::rak_hari, 1);

  // What is saved loads back unchanged, and the marker stops a second conversion.
  eng::Dictionary saved = PadaroState::to_dict();
  // Converting again would turn 180 into 16,200, so the comparison also catches a lost marker.
  PadaroState::from_dict(saved);
  EXPECT_EQ(PadaroState::to_dict(), saved);
}

// Whether the float was given is remembered apart from the amount in the drawer. An empty drawer
// therefore stays empty, even through a save and load, and the player cannot gain the 50,000 again
// by spending it all.
TEST_F(PadaroStateTest, TheDrawerGetsItsOpeningFloatOncePerGame) {
  PadaroState::siapkan_kas();
  EXPECT_EQ(PadaroState::total_kas(), 50000);
  EXPECT_EQ(PadaroState::kas.size(), PadaroState::PECAHAN.size());
  EXPECT_EQ(PadaroState::kas[100], 10);

  // Run dry: never refilled in the same game, and not after a save and load either.
  PadaroState::kas = {};
  PadaroState::siapkan_kas();
  EXPECT_EQ(PadaroState::total_kas(), 0);
  PadaroState::from_dict(PadaroState::to_dict());
  PadaroState::siapkan_kas();
  EXPECT_EQ(PadaroState::total_kas(), 0);

  // A drawer that already holds money is marked set up and kept as it is.
  PadaroState::reset();
  // Filled straight after reset(), before the set-up has run, as a game would look that has money
  // but no mark yet.
  PadaroState::kas = {{20000, 1}};
  PadaroState::siapkan_kas();
  EXPECT_EQ(PadaroState::total_kas(), 20000);
}

// Notes are taken in the chosen order until the amount is covered, and the surplus returns as
// change. Paying 1,500 from a single 100,000 puts back 98,500: one 50,000, two 20,000, then 5,000,
// 2,000, 1,000 and 500. The table checks the return value and the whole drawer left behind.
TEST_F(PadaroStateTest, PayingTakesNotesInItsOrderAndGivesChangeLargestFirst) {
  // Picks the method under test: BESAR calls bayar_dari_kas(), which starts with the largest
  // notes, and KECIL calls bayar_receh_dulu(), which starts with the smallest.
  enum Cara { BESAR, KECIL };
  struct Case {
    const char* name;
    Cara cara;
    Kas laci;
    int64_t jumlah;
    bool ok;
    Kas sisa;
  };
  const Kas satu_lembar = laci({{100000, 1}});
  // Holds 51,000. For 30,000, largest first takes both 20,000s and returns a 10,000. Smallest
  // first takes the ten 100s, the 10,000 and one 20,000, which is 31,000, and returns a 1,000.
  const Kas campur = laci({{20000, 2}, {10000, 1}, {100, 10}});
  // Holds 900, so a payment of 1,000 must fail and leave the notes as they were.
  const Kas kecil_kecil = laci({{500, 1}, {100, 4}});
  const Case cases[] = {
      {"1,500 from one big note", BESAR, satu_lembar, 1500, true,
       laci({{50000, 1}, {20000, 2}, {5000, 1}, {2000, 1}, {1000, 1}, {500, 1}})},
      {"1,500 from one big note, small first", KECIL, satu_lembar, 1500, true,
       laci({{50000, 1}, {20000, 2}, {5000, 1}, {2000, 1}, {1000, 1}, {500, 1}})},
      // The exact 20,000 + 10,000 is not looked for.
      {"30,000 largest first", BESAR, campur, 30000, true, laci({{10000, 2}, {100, 10}})},
      {"30,000 smallest first", KECIL, campur, 30000, true, laci({{20000, 1}, {1000, 1}})},
      {"the whole drawer", BESAR, campur, 51000, true, laci({})},
      {"more than the drawer", BESAR, campur, 51100, false, campur},
      {"more than the drawer, small first", KECIL, kecil_kecil, 1000, false, kecil_kecil},
      {"nothing", BESAR, campur, 0, true, campur},
      {"a negative amount", KECIL, campur, -500, true, campur},
  };
  for (const Case& c : cases) {
    PadaroState::reset();
    // Marks the drawer as set up, so the opening float is not added to the notes of the case.
    PadaroState::_kas_siap = true;
    PadaroState::kas = c.laci;
    const bool ok = c.cara == BESAR ? PadaroState::bayar_dari_kas(c.jumlah) : PadaroState::bayar_receh_dulu(c.jumlah);
    EXPECT_EQ(ok, c.ok) << c.name;
    // A refused, zero or negative payment has the untouched drawer as its expected result, so a
    // partly taken payment would show up here.
    EXPECT_EQ(PadaroState::kas, c.sisa) << c.name;
  }
}

// The same amount can come in as few large notes or as small change: 10,000 is one note by TUNAI,
// but 5,000, 2,000, 1,000, two 500s and ten 100s by RECEH. What is below the smallest note is
// lost, and a negative amount adds nothing.
TEST_F(PadaroStateTest, ReceivingInFewestNotesOrAsSmallChange) {
  enum Cara { TUNAI, RECEH };
  struct Case {
    Cara cara;
    int64_t jumlah;
    Kas masuk;
  };
  // The last row, 188,800, needs all nine denominations at once, so a skipped kind would be
  // noticed.
  const Case cases[] = {
      {TUNAI, 150, laci({{100, 1}})},  // the 50 is lost
      {RECEH, 150, laci({{100, 1}})},
      {TUNAI, 90, laci({})},
      {RECEH, 90, laci({})},
      {TUNAI, -2000, laci({})},
      {TUNAI, 10000, laci({{10000, 1}})},
      {RECEH, 10000, laci({{5000, 1}, {2000, 1}, {1000, 1}, {500, 2}, {100, 10}})},
      {TUNAI, 50000, laci({{50000, 1}})},
      {RECEH, 50000, laci({{5000, 5}, {2000, 6}, {1000, 6}, {500, 7}, {100, 35}})},
      {TUNAI, 188800, laci({{100000, 1}, {50000, 1}, {20000, 1}, {10000, 1}, {5000, 1}, {2000, 1},
                            {1000, 1}, {500, 1}, {100, 3}})},
  };
  for (const Case& c : cases) {
    PadaroState::reset();
    PadaroState::_kas_siap = true;
    PadaroState::kas = laci({});
    c.cara == TUNAI ? PadaroState::terima_tunai(c.jumlah) : PadaroState::terima_receh(c.jumlah);
    EXPECT_EQ(PadaroState::kas, c.masuk) << c.cara << " " << c.jumlah;
  }
  // Receiving into a game whose drawer was never set up brings the opening float first.
  PadaroState::reset();
  PadaroState::terima_receh(1000);
  // The float of 50,000 plus the 1,000 received.
  EXPECT_EQ(PadaroState::total_kas(), 51000);
}

// New lines go to the front, so after 31 deposits the oldest falls off the back. A withdrawal
// above the balance is refused and leaves no line; one of exactly the balance passes and is stored
// as a negative amount.
TEST_F(PadaroStateTest, TheLedgerKeepsTheThirtyNewestBankMovements) {
  for (int i = 1; i <= 31; ++i) PadaroState::bank_masuk(i, "masuk " + std::to_string(i));
  ASSERT_EQ(PadaroState::mutasi.size(), 30u);
  EXPECT_EQ(PadaroState::mutasi.front().teks, "masuk 31");
  EXPECT_EQ(PadaroState::mutasi.back().teks, "masuk 2");  // the first one dropped
  EXPECT_EQ(PadaroState::mutasi.front().waktu, "");  // no calendar

  // Set directly, so the balance changes without adding a ledger line.
  PadaroState::saldo_bank = 500;
  EXPECT_FALSE(PadaroState::bank_keluar(501, "terlalu banyak"));
  EXPECT_EQ(PadaroState::mutasi.front().teks, "masuk 31");
  EXPECT_TRUE(PadaroState::bank_keluar(500, "habis"));
  EXPECT_EQ(PadaroState::saldo_bank, 0);
  EXPECT_EQ(PadaroState::mutasi.front().jumlah, -500);
}

// Stamping needs a calendar, and that hangs in a scene tree, which this fixture provides and the
// plain one does not.
class PadaroStateCalendarTest : public padaro_test::TestGame {};

TEST_F(PadaroStateCalendarTest, ALedgerEntryIsStampedWithTheDateAndPhase) {
  padaro::GameCalendar* cal = padaro::GameCalendar::pastikan(tree());
  cal->day = 5;
  cal->phase = padaro::Phase::SIANG;
  PadaroState::bank_masuk(1000, "Gaji");
  // Day 5 falls on a Friday, as day 1 is a Monday.
  EXPECT_EQ(PadaroState::mutasi.front().waktu, "Tgl 5, Jumat, Siang Hari");
}

// A ledger line keeps its template and the filled-in names apart, so it can be shown in whichever
// language is active later. Lines from older saves hold finished text instead, and both kinds must
// pass through a save and still be readable.
TEST_F(PadaroStateCalendarTest, ALedgerLineReadsInTheLanguageShownAndSurvivesTheSlot) {
  padaro::GameCalendar* cal = padaro::GameCalendar::pastikan(tree());
  cal->day = 5;
  cal->phase = padaro::Phase::SIANG;
  // Enough for the 20,000 payment, which goes through the bank and so writes the ledger line.
  PadaroState::saldo_bank = 100000;
  ASSERT_TRUE(PadaroState::bayar(20000, "qris", "Beli %s di %s", {"Kopi Susu", "Kafe Senja"}));
  // An older slot's line: filled before storing, and stamped in English.
  const eng::Dictionary d = PadaroState::to_dict();
  eng::Array mutasi = d.get_array("mutasi");
  // Added at the end because the ledger runs from newest to oldest.
  mutasi.push_back(eng::Dictionary{{"teks", "Beli Teh di Kafe"}, {"jumlah", -5}, {"waktu", "Day 4, Thursday, Morning"}});
  eng::Dictionary simpan = d;
  simpan.set("mutasi", mutasi);
  // Clears the live ledger first, so the two lines counted below can only have come from the
  // dictionary.
  PadaroState::reset();
  PadaroState::from_dict(simpan);
  ASSERT_EQ(PadaroState::mutasi.size(), 2u);

  ASSERT_TRUE(eng::TranslationServer::load_catalog_text(
      "en", "msgid \"Beli %s di %s\"\nmsgstr \"Bought %s at %s\"\n\nmsgid \"Kafe Senja\"\nmsgstr \"Dusk Cafe\"\n\n"
            "msgid \"Tgl %d, %s\"\nmsgstr \"Day %d, %s\"\n\nmsgid \"Jumat\"\nmsgstr \"Friday\"\n\n"
            "msgid \"Kamis\"\nmsgstr \"Thursday\"\n\nmsgid \"Siang Hari\"\nmsgstr \"Midday\"\n"));
  eng::TranslationServer::set_locale("en");
  // The template and the names are translated separately. "Kopi Susu" has no entry in the
  // catalogue and so stays as it is, while "Kafe Senja" becomes "Dusk Cafe".
  EXPECT_EQ(PadaroState::mutasi[0].teks_tampil(), "Bought Kopi Susu at Dusk Cafe");
  EXPECT_EQ(PadaroState::mutasi[0].waktu_tampil(), "Day 5, Friday, Midday");
  eng::TranslationServer::set_locale("id");
  EXPECT_EQ(PadaroState::mutasi[0].teks_tampil(), "Beli Kopi Susu di Kafe Senja");
  EXPECT_EQ(PadaroState::mutasi[0].waktu_tampil(), "Tgl 5, Jumat, Siang Hari");
  EXPECT_EQ(PadaroState::mutasi[1].teks_tampil(), "Beli Teh di Kafe");
  // The stamp was stored in English and is read back through the catalogue: the day pattern and
  // Thursday have entries and turn Indonesian, Morning has none and stays.
  EXPECT_EQ(PadaroState::mutasi[1].waktu_tampil(), "Tgl 4, Kamis, Morning");
  // The loaded catalogue and the locale are global, so they must not remain for later tests.
  eng::TranslationServer::clear();
}

// The chosen source alone decides whether a payment passes; the other one is never used to help
// out. The drawer holds the 50,000 float in each case, so 60,000 in cash fails even with 9,000,000
// in the bank. Cash payments write no ledger line.
TEST_F(PadaroStateTest, PayingByAChosenMethodTakesOnlyFromThatSource) {
  struct Case {
    const char* metode;
    int64_t bank, jumlah;
    bool ok;
    int64_t bank_sisa, kas_sisa;
    size_t mutasi;
  };
  const Case cases[] = {
      {"qris", 1000, 5000, false, 1000, 50000, 0},  // the drawer could pay, the bank cannot
      {"qris", 9000, 5000, true, 4000, 50000, 1},
      {"cash", 9000000, 60000, false, 9000000, 50000, 0},  // the bank could pay, the drawer cannot
      {"cash", 0, 20000, true, 0, 30000, 0},
  };
  for (const Case& c : cases) {
    PadaroState::reset();
    PadaroState::siapkan_kas();
    PadaroState::saldo_bank = c.bank;
    EXPECT_EQ(PadaroState::bayar(c.jumlah, c.metode, "Belanja pasar"), c.ok) << c.metode << c.jumlah;
    EXPECT_EQ(PadaroState::saldo_bank, c.bank_sisa) << c.metode << c.jumlah;
    EXPECT_EQ(PadaroState::total_kas(), c.kas_sisa) << c.metode << c.jumlah;
    ASSERT_EQ(PadaroState::mutasi.size(), c.mutasi) << c.metode << c.jumlah;
  }
  // The last case paid in cash, so the ledger is empty and the line read below belongs to the next
  // payment.
  EXPECT_EQ(PadaroState::mutasi.size(), 0u);
  PadaroState::saldo_bank = 10000;
  PadaroState::bayar(2500, "qris", "Belanja pasar");
  EXPECT_EQ(PadaroState::mutasi.front().teks, "Belanja pasar");
  EXPECT_EQ(PadaroState::mutasi.front().jumlah, -2500);
}

// Stock counts as short unless there is rice and at least one dish that can be served with it. A
// tray dish needs nothing more, a fried one needs oil and a pan, and sides or dishes unknown to
// the menu do not help.
TEST_F(PadaroStateTest, StockRunsShortWithoutRiceOrAServableDish) {
  // The entries without a "jenis" act as ordinary tray dishes in the cases below.
  const padaro::PadaroMenu menu = padaro::PadaroMenu::from_json(nlohmann::json::parse(R"({"items": [
      {"id": "nasi"}, {"id": "telur"}, {"id": "ayam", "jenis": "GORENG"},
      {"id": "sambal_merah", "jenis": "PELENGKAP"}]})"));
  using Stok = std::map<std::string, int64_t>;
  struct Case {
    const char* name;
    Stok stok;
    int64_t minyak = 20;
    int64_t wajan = 1;
    bool kurang;
  };
  const Case cases[] = {
      {"rice and a tray dish", {{"nasi", 5}, {"telur", 1}}, 20, 1, false},
      {"no rice", {{"nasi", 0}, {"telur", 5}}, 20, 1, true},
      {"rice and a fried dish with oil", {{"nasi", 5}, {"ayam", 3}}, 20, 1, false},
      {"rice and a fried dish without oil", {{"nasi", 5}, {"ayam", 3}}, 0, 1, true},
      {"rice and a fried dish without a pan", {{"nasi", 5}, {"ayam", 3}}, 20, 0, true},
      {"rice and only sides", {{"nasi", 5}, {"sambal_merah", 9}}, 20, 1, true},
      {"a dish the menu does not know", {{"nasi", 5}, {"rendang", 9}}, 20, 1, true},
      {"rice only", {{"nasi", 5}}, 20, 1, true},
  };
  for (const Case& c : cases) {
    PadaroState::reset();
    // Has to run before the stock is overwritten: without it the game's stock is not set up yet,
    // and nothing would be reported as short.
    PadaroState::siapkan_stok(menu);
    PadaroState::stok = c.stok;
    PadaroState::minyak = c.minyak;
    PadaroState::peralatan["wajan"] = c.wajan;
    EXPECT_EQ(PadaroState::stok_kurang(menu), c.kurang) << c.name;
  }
  // Before the stall's stock is set up in a game nothing is short.
  PadaroState::reset();
  EXPECT_FALSE(PadaroState::stok_kurang(menu));
  PadaroState::siapkan_stok(menu);
  EXPECT_EQ(PadaroState::stok, (Stok{{"nasi", 15}, {"telur", 15}, {"ayam", 15}, {"sambal_merah", 15}}));
  PadaroState::stok["telur"] = 2;
  // The second call must not bring the egg back from 2 to 15, or reopening the stall would refill
  // it for free.
  PadaroState::siapkan_stok(menu);  // once per game
  EXPECT_EQ(PadaroState::stok["telur"], 2);
}

// Taking from a dish that was never stocked fails, while giving one back creates its entry with 1.
// Frying twice on one portion of oil stops at 0, and the check then names what is missing; an
// empty text means frying is possible.
TEST_F(PadaroStateTest, StockAndOilNeverGoBelowZero) {
  EXPECT_FALSE(PadaroState::ambil_stok("telur"));
  PadaroState::kembalikan_stok("telur");
  EXPECT_TRUE(PadaroState::ambil_stok("telur"));
  EXPECT_FALSE(PadaroState::ambil_stok("telur"));
  EXPECT_EQ(PadaroState::stok["telur"], 0);

  PadaroState::minyak = 1;
  EXPECT_EQ(PadaroState::cek_bisa_goreng(), "");
  PadaroState::pakai_goreng();
  PadaroState::pakai_goreng();
  EXPECT_EQ(PadaroState::minyak, 0);
  EXPECT_EQ(PadaroState::cek_bisa_goreng(), "minyak");
}

// The two tables are repaired differently: a negative stock becomes 0 and keeps its entry, while a
// price that is zero, negative or not a number is dropped altogether.
TEST_F(PadaroStateTest, SavedPricesAndStockAreCheckedOnLoading) {
  PadaroState::from_dict(eng::Dictionary{
      {"stok", eng::Dictionary{{"nasi", -4}, {"telur", 3}}},
      {"harga", eng::Dictionary{{"nasi", 0}, {"telur", -500}, {"ayam", 12000}, {"ikan", "mahal"}}},
  });
  EXPECT_EQ(PadaroState::stok, (std::map<std::string, int64_t>{{"nasi", 0}, {"telur", 3}}));
  EXPECT_EQ(PadaroState::harga, (std::map<std::string, int64_t>{{"ayam", 12000}}));
}

// Just whole thousands are shortened, so 1,500 keeps its digits. A tool without a display name is
// shown by its id instead of as an empty text.
TEST_F(PadaroStateTest, ShortNoteTextsAndToolNames) {
  EXPECT_EQ(PadaroState::singkat(5000), "5rb");
  EXPECT_EQ(PadaroState::singkat(100000), "100rb");
  EXPECT_EQ(PadaroState::singkat(1500), "1500");
  EXPECT_EQ(PadaroState::singkat(500), "500");
  EXPECT_EQ(PadaroState::nama_alat("wajan"), "penggorengan");
  EXPECT_EQ(PadaroState::nama_alat("stall_minuman"), "Padaro Level 2");
  EXPECT_EQ(PadaroState::nama_alat("kompor_ajaib"), "kompor_ajaib");
}

}  // namespace
