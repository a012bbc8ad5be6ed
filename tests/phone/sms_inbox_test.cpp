#include "phone/sms_inbox.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "core/player_profile.hpp"
#include "engine/translation_server.hpp"
#include "phone/sms_konten.hpp"
#include "save/save_game.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class SmsInboxTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
  }
  // The inbox as the game scene adds it; its first check runs at the end of the frame.
  SmsInbox* pasang() {
    inbox = root()->make_child<SmsInbox>();
    step();
    return inbox;
  }
  std::vector<std::string> pengirim() const {
    std::vector<std::string> out;
    for (const eng::Variant& m : SmsInbox::pesan) out.push_back(m.as_dictionary().get_string("dari"));
    return out;
  }
  GameCalendar* cal = nullptr;
  SmsInbox* inbox = nullptr;
};

TEST_F(SmsInboxTest, GiftsReachTheBagOnArrivalAndTheToastSaysSo) {
  pasang();
  int diterima = 0;
  inbox->received.connect([&](const eng::Dictionary& m) {
    ++diterima;
    EXPECT_EQ(Inventory::count("kembung"), 2);  // already in the bag when announced
    EXPECT_EQ(m.get_string("dari"), "Kang Cecep");
  });
  inbox->send("Kang Cecep", "Ikan, {panggilan}.", eng::Dictionary{{"kembung", 2}},
              eng::Dictionary{{"dari", "Palsu"}, {"teks", "palsu"}, {"dibaca", true}, {"npc", "kang_cecep"}});
  EXPECT_EQ(diterima, 1);
  ASSERT_EQ(SmsInbox::pesan.size(), 1u);
  const eng::Dictionary m = SmsInbox::pesan[0].as_dictionary();
  EXPECT_EQ(m.get_string("dari"), "Kang Cecep");
  EXPECT_EQ(SmsInbox::teks_tampil(m), "Ikan, " + PlayerProfile::sebutan_umum() + ".");
  EXPECT_FALSE(m.get_bool("dibaca", true));
  EXPECT_EQ(m.get_string("npc"), "kang_cecep");
  EXPECT_EQ(m.get_string("hari"), cal->get_date_text());
  EXPECT_EQ(inbox->teks_toast(), "✉  SMS baru dari Kang Cecep · ada hadiah!\nBuka HP untuk membaca");
}

TEST_F(SmsInboxTest, ABurstIsListedNewestFirstAndToastedInSendingOrder) {
  pasang();
  for (const char* dari : {"A", "B", "C"}) inbox->send(dari, "halo");
  EXPECT_EQ(pengirim(), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(SmsInbox::unread(), 3);
  std::vector<std::string> urutan;
  for (int i = 0; i < 3; ++i) {
    run_seconds(i == 0 ? 1.0 : SmsInbox::TOAST_TOTAL);  // a second into each toast
    urutan.push_back(inbox->teks_toast().substr(0, inbox->teks_toast().find('\n')));
    EXPECT_FLOAT_EQ(inbox->toast_y(), SmsInbox::TOAST_Y);  // slid in and held
  }
  EXPECT_EQ(urutan, (std::vector<std::string>{"✉  SMS baru dari A", "✉  SMS baru dari B", "✉  SMS baru dari C"}));
  run_seconds(SmsInbox::TOAST_TOTAL - 1.0 + 0.1);
  EXPECT_FALSE(inbox->toast_tampil());
  SmsInbox::mark_all_read();
  EXPECT_EQ(SmsInbox::unread(), 0);
}

TEST_F(SmsInboxTest, AMessageReadsInTheLanguageShownWhicheverItArrivedIn) {
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  cal->day = 2;
  pasang();
  ASSERT_EQ(SmsInbox::pesan.size(), 2u);
  const eng::Dictionary m = SmsInbox::pesan[1].as_dictionary();
  const std::string teks = SmsInbox::teks_tampil(m);
  EXPECT_EQ(teks.rfind("Excuse me, " + PlayerProfile::sebutan_umum() + "! Kang Cecep here", 0), 0u) << teks;
  EXPECT_EQ(SmsInbox::hari_tampil(m), "Day 2, Tuesday");
  EXPECT_EQ(inbox->teks_toast(), "✉  New message from Kang Cecep · with a gift!\nOpen your phone to read it");
  // A bill's message keeps its template and values: it reads in the language of the moment.
  inbox->send("PLN", "%s musim ini %s sudah dibayar otomatis. Terima kasih, {panggilan}!", {}, {},
              eng::Array{"Tagihan listrik", "Rp 20.000"});
  const eng::Dictionary tagihan = SmsInbox::pesan[0].as_dictionary();
  EXPECT_EQ(SmsInbox::teks_tampil(tagihan).rfind("Electricity bill for this season, Rp 20.000, was paid", 0), 0u)
      << SmsInbox::teks_tampil(tagihan);

  eng::TranslationServer::set_locale("id");
  EXPECT_EQ(SmsInbox::teks_tampil(m).rfind("Punten, " + PlayerProfile::sebutan_umum() + "!", 0), 0u)
      << SmsInbox::teks_tampil(m);
  EXPECT_EQ(SmsInbox::hari_tampil(m), "Tgl 2, Selasa");
  EXPECT_EQ(SmsInbox::teks_tampil(tagihan).rfind("Tagihan listrik musim ini Rp 20.000 sudah dibayar", 0), 0u);
  // A message of an older save holds its final English text and date: shown as written, the
  // date in the language shown.
  const eng::Dictionary lama{{"dari", "Bu Lala"}, {"teks", "Thanks, dear!"}, {"hari", "Day 3, Wednesday"}};
  EXPECT_EQ(SmsInbox::teks_tampil(lama), "Thanks, dear!");
  EXPECT_EQ(SmsInbox::hari_tampil(lama), "Tgl 3, Rabu");
}

TEST_F(SmsInboxTest, TheFirstWeekNotesArriveOnTheirDaysOnce) {
  pasang();
  EXPECT_TRUE(SmsInbox::pesan.empty());  // day 1
  cal->sleep();
  EXPECT_EQ(pengirim(), (std::vector<std::string>{"Bu Lala", "Kang Cecep"}));
  EXPECT_EQ(Inventory::count("kembung"), 5);
  cal->day_changed.emit(cal->day);  // a restore announces the same day again
  EXPECT_EQ(SmsInbox::pesan.size(), 2u);

  // Through the slot's save form: the sent rows come back as whole-number keys.
  const eng::Dictionary simpan = SmsInbox::to_dict();
  SmsInbox::from_dict(simpan);
  EXPECT_EQ(SmsInbox::_terkirim.size(), 2u);
  inbox->check();
  EXPECT_EQ(SmsInbox::pesan.size(), 2u);
  EXPECT_EQ(Inventory::count("kembung"), 5);
}

TEST_F(SmsInboxTest, AGameSavedWithoutTheNotesGetsThemAllInTableOrder) {
  cal->day = 10;
  pasang();
  const auto& daftar = SmsKonten::jadwal();
  ASSERT_EQ(daftar.size(), 8u);
  ASSERT_EQ(SmsInbox::pesan.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    // Newest first: the last row is on top.
    EXPECT_EQ(SmsInbox::pesan[7 - i].as_dictionary().get_string("dari"), daftar[i].dari) << i;
  }
  EXPECT_EQ(Inventory::count("kembung"), 5);
}

// A damaged row of the schedule is never sent, not even as an empty message from nobody, and
// keeps its place so the rows after it stay the ones a save remembers as sent.
TEST_F(SmsInboxTest, ADamagedScheduleRowIsNeverSent) {
  {
    test_support::TempDataRoot akar;
    akar.write(std::string(SmsKonten::FOLDER) + "jadwal.json", R"({"data": [
      {"hari": 2, "dari": "Bu Lala", "teks": "Tempe sudah datang."},
      {"hari": 2, "dari": "", "teks": "Tanpa pengirim."},
      {"hari": 2, "dari": "Bu Lala", "teks": ""},
      {"hari": "2", "dari": "Bu Lala", "teks": "Hari berupa teks."},
      {"hari": 3, "dari": "Kang Cecep", "teks": "Ikan datang."}]})");
    SmsKonten::muat_ulang();
    cal->day = 10;
    pasang();
    EXPECT_EQ(pengirim(), (std::vector<std::string>{"Kang Cecep", "Bu Lala"}));
    EXPECT_EQ(SmsInbox::_terkirim, (std::map<int64_t, bool>{{0, true}, {4, true}}));
  }
  SmsKonten::muat_ulang();
}

// A list of goods kept as values of their own reads in the language shown, however long, and
// comes back from a save the same; a damaged nested value reads as nothing.
TEST_F(SmsInboxTest, AListInAMessageReadsInTheLanguageShownThroughASave) {
  pasang();
  ASSERT_TRUE(eng::TranslationServer::load_catalog_text(
      "en", "msgid \"Telur\"\nmsgstr \"Eggs\"\nmsgid \"Sudah sampai: %s.\"\nmsgstr \"Here: %s.\"\n"));
  std::vector<eng::Variant> barang;
  std::string harap_id, harap_en;
  for (int i = 1; i <= 20; ++i) {
    barang.emplace_back(SmsInbox::teks_isi("%d× %s", eng::Array{int64_t{i}, "Telur"}));
    harap_id += (i > 1 ? ", " : "") + std::to_string(i) + "× Telur";
    harap_en += (i > 1 ? ", " : "") + std::to_string(i) + "× Eggs";
  }
  inbox->send("Bu Lala", "Sudah sampai: %s.", {}, {}, eng::Array{SmsInbox::daftar(barang, ", ")});
  SmsInbox::from_dict(SmsInbox::to_dict());
  const eng::Dictionary m = SmsInbox::pesan[0].as_dictionary();
  EXPECT_EQ(SmsInbox::teks_tampil(m), "Sudah sampai: " + harap_id + ".");
  eng::TranslationServer::set_locale("en");
  EXPECT_EQ(SmsInbox::teks_tampil(m), "Here: " + harap_en + ".");

  // Nested past any real message, or of the wrong kind: shown as nothing, never read on.
  eng::Variant dalam = eng::Dictionary{{"teks", "%s"}, {"isi", eng::Array{"Telur"}}};
  for (int i = 0; i < 50; ++i) dalam = eng::Dictionary{{"teks", "<%s>"}, {"isi", eng::Array{dalam}}};
  const eng::Array rusak{eng::Dictionary{{"dari", "Mei"}, {"teks", "%s|%s"},
                                         {"isi", eng::Array{dalam, eng::Dictionary{{"teks", 5}}}}}};
  SmsInbox::from_dict(eng::Dictionary{{"pesan", rusak}});
  ASSERT_EQ(SmsInbox::pesan.size(), 1u);
  EXPECT_EQ(SmsInbox::teks_tampil(SmsInbox::pesan[0].as_dictionary()), "<<<<<>>>>>|");
}

TEST_F(SmsInboxTest, StoredMessagesAreTypeChecked) {
  const eng::Array pesan{
      eng::Dictionary{{"dari", "Bu Lala"}, {"teks", "ok"}, {"dibaca", true}, {"balasan", "Makasih"}},
      eng::Dictionary{{"dari", 5}, {"teks", "tanpa pengirim"}},
      eng::Dictionary{{"dari", "Mei"}},
      eng::Variant("bukan pesan"),
      eng::Dictionary{{"dari", "Mei"}, {"teks", "x"}, {"hari", 3}, {"dibaca", "ya"}, {"hadiah", eng::Array{}},
                      {"romantis", "ya"}, {"npc", 7}},
  };
  eng::Dictionary terkirim;
  terkirim.set(int64_t{0}, true);
  terkirim.set(int64_t{8}, true);
  terkirim.set(int64_t{-1}, true);
  terkirim.set("3", true);
  SmsInbox::from_dict(eng::Dictionary{{"pesan", pesan}, {"terkirim", terkirim}});
  ASSERT_EQ(SmsInbox::pesan.size(), 2u);
  const eng::Dictionary a = SmsInbox::pesan[0].as_dictionary();
  EXPECT_TRUE(a.get_bool("dibaca"));
  EXPECT_EQ(a.get_string("balasan"), "Makasih");
  const eng::Dictionary b = SmsInbox::pesan[1].as_dictionary();
  EXPECT_EQ(b.get_string("dari"), "Mei");
  EXPECT_TRUE(b.find("hari")->is_string());
  EXPECT_FALSE(b.get_bool("dibaca", true));
  EXPECT_TRUE(b.find("hadiah")->is_dictionary());
  EXPECT_FALSE(b.has("romantis"));
  EXPECT_FALSE(b.has("npc"));
  EXPECT_EQ(SmsInbox::_terkirim.size(), 1u);
  EXPECT_EQ(SmsInbox::unread(), 1);
}

}  // namespace
}  // namespace padaro
