// The slot the ride script continues from (tests/fixtures/scripts/ojek_catatan.txt): the first
// morning on padaro in front of the stall, every tutorial done, with the board's quest running
// and three villagers' rice-pack orders, so the HUD's quest note is as tall as it gets.
// PADARO_UPDATE_GOLDEN=1 writes it anew; otherwise the committed slot is checked.
#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "quests/quest_tracker.hpp"
#include "stall/nasi_bungkus.hpp"
#include "support/slot_fixture.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

constexpr const char* SLOT = "ojek_catatan.dat";

class QuestSlotFixtureTest : public padaro_test::TestGame {};

TEST_F(QuestSlotFixtureTest, TheRideScriptsSlotHoldsAQuestAndThreeOrders) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  if (padaro_test::tulis_slot_baru()) {
    padaro_test::mulai_slot_baru();
    for (const char* f : {"intro_selesai", "tutor_warung", "tutor_action", "tutor_etalase", "tutor_layani", "tutor_selesai"}) {
      GameFlags::set_flag(f);
    }
    DailyQuest::dev_paksa[0] = eng::Dictionary{{"tipe", "ikan"}, {"npc", "pak_yanto"}, {"item", "lele"},
                                               {"jumlah", int64_t{3}}, {"hadiah", int64_t{21000}}};
    ASSERT_TRUE(DailyQuest::ambil(0));
    DailyQuest::dev_paksa.clear();
    const std::string bungkus = NasiBungkus::buat_id({"nasi", "ayam"});
    eng::Array pesanan;
    for (const char* npc : {"bu_lala", "kang_cecep", "mei"}) {
      pesanan.push_back(eng::Dictionary{{"npc", npc}, {"hari", int64_t{1}}, {"batas", int64_t{6}},
                                        {"isi", eng::Array{bungkus, bungkus}}, {"hadiah", int64_t{24000}}});
    }
    GameFlags::set_flag(PesananNpc::KUNCI, pesanan);
    padaro_test::simpan_slot_fixture(SLOT, "scenes/maps/padaro", {1280, 800}, 0);
    GTEST_SKIP() << "wrote the ride script's slot";
  }
  ASSERT_TRUE(padaro_test::muat_slot_fixture(SLOT));
  SaveGame::pulihkan_kalender();
  EXPECT_EQ(cal->get_total_day(), 1);
  EXPECT_EQ(cal->phase, Phase::PAGI);
  EXPECT_TRUE(GameFlags::has("tutor_selesai"));
  EXPECT_FALSE(DailyQuest::aktif().empty());
  EXPECT_EQ(PesananNpc::daftar().size(), 3u);
  EXPECT_EQ(SaveGame::pending_map, "scenes/maps/padaro");
}

}  // namespace
