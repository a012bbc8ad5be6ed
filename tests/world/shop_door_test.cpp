// Shop doors: open by phase and weekday, closed while the owner is at the village event, the
// label following the hours, the closed and coming-soon messages, and the weekday sentence.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/translation_server.hpp"
#include "story/event_kampung.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"
#include "world/shop_door.hpp"

using namespace padaro;

namespace {

class ShopDoorTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    EventKampung::reset();
    GameFlags::reset();
    calendar = root()->make_child<GameCalendar>();
    box = root()->add_child(std::make_unique<DialogueBox>());
    box->char_time = 0;
    player = root()->make_child<Player>();
    auto door = std::make_unique<ShopDoor>();
    door->label = "Kafe";  // the open label is the one it enters the tree with
    door->target_map = "scenes/maps/kafe";
    shop = root()->add_child(std::move(door));
    step();
  }
  void TearDown() override {
    EventKampung::reset();
    GameFlags::reset();
    TestGame::TearDown();
  }

  // Day 1 is a Monday.
  void pada(int weekday, Phase fase) {
    calendar->day = weekday + 1;
    calendar->phase = fase;
  }
  std::string pesan() {
    shop->interact(*player);
    step(2);
    return box->is_open ? box->text_label()->text() : std::string();
  }

  GameCalendar* calendar = nullptr;
  DialogueBox* box = nullptr;
  Player* player = nullptr;
  ShopDoor* shop = nullptr;
};

TEST_F(ShopDoorTest, OpenByThePhaseBitOfTheDaysMask) {
  struct Case {
    int buka_fase;
    bool per_hari;
    int weekday;
    Phase fase;
    bool buka;
  } cases[] = {
      {3, false, 0, Phase::PAGI, true},   {3, false, 0, Phase::SIANG, true},
      {3, false, 0, Phase::MALAM, false}, {4, false, 3, Phase::MALAM, true},
      {4, false, 3, Phase::PAGI, false},  {0, false, 5, Phase::SIANG, false},
      // Per weekday: Saturday only at midday; the daily mask is ignored.
      {7, true, 5, Phase::SIANG, true},   {7, true, 5, Phase::PAGI, false},
      {7, true, 6, Phase::SIANG, false},  {7, true, 0, Phase::PAGI, true},
  };
  for (const Case& c : cases) {
    shop->buka_fase = c.buka_fase;
    shop->jadwal_per_hari = c.per_hari;
    shop->buka_hari = {3, 3, 3, 3, 3, 2, 0};
    pada(c.weekday, c.fase);
    EXPECT_EQ(shop->sedang_buka(), c.buka)
        << "mask " << c.buka_fase << (c.per_hari ? " per day" : "") << " day " << c.weekday;
  }
  calendar->queue_free();  // a map shown outside the game counts as open
  step();
  EXPECT_TRUE(shop->sedang_buka());
}

TEST_F(ShopDoorTest, OwnerAtTheEventClosesTheShopUntilTheEventIsOver) {
  EventKampung e;
  e.id = "meriah";
  e.musim = static_cast<int>(calendar->season);
  e.hari = calendar->day;
  EventKampung::set_records({e});
  shop->pemilik_npc = e.pembawa_acara;  // the host always attends
  shop->buka_fase = 7;
  calendar->phase = Phase::SIANG;
  EXPECT_FALSE(shop->sedang_buka());
  EXPECT_EQ(pesan(), "Tutup. Pemiliknya lagi ikut acara warga di Lapangan.");
  box->advance();
  step(2);
  calendar->phase = Phase::MALAM;
  GameFlags::set_flag(EventKampung::FLAG_PASCA, "meriah");
  EXPECT_FALSE(shop->sedang_buka());  // the evening gathering still holds the owner
  GameFlags::set_flag(EventKampung::FLAG_WAJIB_TIDUR);
  EXPECT_TRUE(shop->sedang_buka());
}

TEST_F(ShopDoorTest, LabelAndMessagesFollowTheHours) {
  pada(0, Phase::MALAM);
  step();
  EXPECT_EQ(shop->label, "Tutup");
  EXPECT_EQ(shop->get_interact_label(), "Tutup");
  EXPECT_EQ(pesan(), "Tutup nih. Kafe buka pagi dan siang aja.");
  EXPECT_TRUE(box->is_open);
  box->advance();
  step(2);

  shop->buka_fase = 0;
  EXPECT_EQ(pesan(), "Tutup nih. Kafe buka kapan-kapan aja.");
  box->advance();
  step(2);

  shop->nama_tempat = "Kafe Kopi Senja";
  shop->jadwal_per_hari = true;
  shop->buka_hari = {3, 3, 3, 3, 3, 3, 0};
  pada(6, Phase::PAGI);
  EXPECT_EQ(pesan(), "Maaf, Kafe Kopi Senja lagi tutup.");  // the first of the message's two lines
  box->advance();
  step(2);
  EXPECT_EQ(box->text_label()->text(), shop->teks_jadwal());
  box->advance();
  step(2);

  shop->segera_hadir = true;
  pada(0, Phase::PAGI);
  step();
  EXPECT_EQ(shop->label, "Segera hadir");
  EXPECT_EQ(pesan(), "Kafe Kopi Senja akan hadir. Tunggu kabar selanjutnya ya!");
  box->advance();
  step(2);

  shop->segera_hadir = false;
  step();
  EXPECT_EQ(shop->label, "Kafe");  // the open label is back at the next frame
}

TEST_F(ShopDoorTest, WeekdaySentenceGroupsDaysWithTheSameHours) {
  struct Case {
    std::array<int, 7> hari;
    const char* teks;
  } cases[] = {
      {{3, 3, 3, 3, 3, 2, 0},
       "Senin, Selasa, Rabu, Kamis, dan Jumat buka pagi dan siang. Sabtu hanya buka siang. Minggu tutup."},
      {{7, 7, 7, 7, 7, 7, 7}, "Senin, Selasa, Rabu, Kamis, Jumat, Sabtu, dan Minggu buka seharian."},
      // Closed last whatever its size; equal sizes keep their first appearance; high bits ignored.
      {{0, 0, 0, 4, 6, 6, 12}, "Kamis dan Minggu hanya buka malam. Jumat dan Sabtu buka siang dan malam. "
                               "Senin, Selasa, dan Rabu tutup."},
      {{1, 0, 0, 0, 0, 0, 0}, "Senin hanya buka pagi. Selasa, Rabu, Kamis, Jumat, Sabtu, dan Minggu tutup."},
  };
  for (const Case& c : cases) {
    shop->buka_hari = c.hari;
    EXPECT_EQ(shop->teks_jadwal(), c.teks);
  }
}

// The schedule is map data filled into translated sentences: whatever it reads ("Sunday: open
// all day." looks like a line spoken by someone called Sunday), it is shown as the narrator's text, in the player's language.
TEST_F(ShopDoorTest, ClosedMessageIsShownAsWrittenInThePlayersLanguage) {
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  shop->nama_tempat = "Kafe Kopi Senja";
  shop->jadwal_per_hari = true;
  shop->buka_hari = {0, 0, 0, 0, 0, 0, 7};  // a Sunday market
  pada(0, Phase::PAGI);
  const std::string jadwal = shop->teks_jadwal();
  EXPECT_EQ(jadwal, "Sunday: open all day. Monday, Tuesday, Wednesday, Thursday, Friday, and Saturday: closed.");
  EXPECT_EQ(pesan(), "Sorry, Kopi Senja Café is closed right now.");
  EXPECT_EQ(box->speaker(), DialogueBox::NARASI);
  box->advance();
  step(2);
  EXPECT_EQ(box->text_label()->text(), jadwal);
  EXPECT_EQ(box->speaker(), DialogueBox::NARASI);
  box->advance();
  step(2);
  EXPECT_FALSE(box->is_open);

  // Nor is a place's name from the map, which opens the coming-soon line.
  shop->segera_hadir = true;
  shop->nama_tempat = "Pasar: Malam";
  EXPECT_EQ(pesan(), "Pasar: Malam is coming soon. Stay tuned!");
  EXPECT_EQ(box->speaker(), DialogueBox::NARASI);
  eng::TranslationServer::set_locale("id");
}

}  // namespace
