// The outfits demo's scripted run, played as the headless game plays it: "Celemek Hijau" bought
// by QRIS and worn at once, then set for today in the wardrobe's weekly schedule.
#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "core/player_profile.hpp"
#include "items/jadwal_outfit_panel.hpp"
#include "items/outfit_data.hpp"
#include "stall/padaro_state.hpp"
#include "support/demo_skrip.hpp"

namespace padaro {
namespace {

class DemoBusanaTest : public padaro_test::DemoSkripTest {};

TEST_F(DemoBusanaTest, TheScriptedRunBuysTheGreenApronByQrisWearsItAndSchedulesItForToday) {
  EXPECT_TRUE(mainkan("demo/busana", "demo_busana.txt"));
  EXPECT_TRUE(OutfitData::terbuka("cewe_outfit1"));
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_outfit1");
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL - OutfitData::harga("cewe_outfit1"));
  EXPECT_EQ(PadaroState::total_kas(), 50000) << "paid by QRIS only";
  ASSERT_TRUE(GameCalendar::instance);
  const int hari = GameCalendar::instance->get_weekday();
  EXPECT_EQ(PlayerProfile::jadwal_hari(hari), "cewe_outfit1");
  for (int h = 0; h < PlayerProfile::HARI_SEMINGGU; ++h) {
    if (h != hari) {
      EXPECT_EQ(PlayerProfile::jadwal_hari(h), "") << h;
    }
  }
  EXPECT_TRUE(JadwalOutfitPanel::is_open()) << "the run ends in the schedule";
}

}  // namespace
}  // namespace padaro
