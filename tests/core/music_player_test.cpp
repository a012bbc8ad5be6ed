// Music: the override stack over the world track and the cross-fades between tracks.
#include "core/music_player.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_calendar.hpp"
#include "engine/audio_player.hpp"
#include "engine/scene_tree.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::GameCalendar;
using padaro::MusicConfig;
using padaro::MusicPlayer;
using padaro::Phase;

constexpr const char* SIANG = "assets/audio/dunia_hari_kerja";
constexpr const char* AKHIR_PEKAN = "assets/audio/dunia_akhir_pekan";
constexpr const char* MALAM = "assets/audio/malam";
constexpr const char* IKAN = "assets/audio/minigame_santai";
constexpr const char* WARUNG = "assets/audio/warung";
constexpr const char* CUT_A = "assets/audio/cutscene_a";
constexpr const char* CUT_B = "assets/audio/cutscene_b";

class MusicPlayerTest : public padaro_test::TestGame {
 protected:
  // The configuration names no track for the village event, which the stack test relies on when it
  // pushes "acara".
  MusicConfig config() {
    MusicConfig c;
    c.cerah_senin_kamis = SIANG;
    c.cerah_weekend = AKHIR_PEKAN;
    c.malam = MALAM;
    c.minigame_fishing = IKAN;
    c.minigame_padaro = WARUNG;
    // The empty entry stands for a damaged record. A cutscene pick must skip it, since
    // CutsceneTracksNeverRepeatInARow accepts only the other two.
    c.cutscene_acak = {CUT_A, "", CUT_B};
    return c;
  }
  // The configuration goes in before the node enters the tree, because the tests read the world
  // track straight after this call, without a step. The tree owns the player and the returned
  // pointer only borrows it.
  MusicPlayer* start(MusicConfig c) {
    auto m = std::make_unique<MusicPlayer>();
    m->set_config(std::move(c));
    return root()->add_child(std::move(m));
  }
  std::vector<eng::AudioPlayer*> players(MusicPlayer* m) { return m->find_descendants<eng::AudioPlayer>(); }
  // Gives the target track only while a player exists, is playing and has a stream, otherwise an
  // empty string. Comparing with a track name therefore checks both the choice and that it really
  // sounds.
  std::string playing(MusicPlayer* m) {
    eng::AudioPlayer* p = m->pemutar();
    return p && p->is_playing() && p->stream() ? m->target_sekarang() : std::string();
  }
};

TEST_F(MusicPlayerTest, StackPushPopAndReplaceCrossFade) {
  MusicPlayer* m = start(config());
  EXPECT_EQ(playing(m), SIANG);
  ASSERT_EQ(players(m).size(), 1u);

  MusicPlayer::tumpuk("padaro");
  EXPECT_EQ(playing(m), WARUNG);
  EXPECT_EQ(players(m).size(), 2u);  // old and new sound together during the fade
  // Half a second in, the new track is louder than silence and softer than its goal. At 1.1 s in
  // total the fade is over and the old player is gone.
  run_seconds(0.5);
  EXPECT_GT(m->pemutar()->volume_db(), MusicPlayer::SENYAP_DB);
  EXPECT_LT(m->pemutar()->volume_db(), m->config.volume_db);
  run_seconds(0.6);
  EXPECT_EQ(players(m).size(), 1u);
  EXPECT_DOUBLE_EQ(m->pemutar()->volume_db(), m->config.volume_db);

  // The track given here is used directly, so the result does not depend on the random cutscene
  // pick.
  MusicPlayer::tumpuk("cutscene", std::string(CUT_B));
  EXPECT_EQ(playing(m), CUT_B);
  run_seconds(2.0);
  MusicPlayer::lepas("cutscene");
  // Back to the stall's track, started afresh.
  EXPECT_EQ(playing(m), WARUNG);
  // The stall's track had already run for over a second, so a position below 0.1 s shows that it
  // did not resume where it was.
  EXPECT_LT(m->pemutar()->get_playback_position(), 0.1);
  run_seconds(1.2);
  MusicPlayer::lepas("padaro");
  EXPECT_EQ(playing(m), SIANG);
  EXPECT_TRUE(m->tumpukan().empty());
}

TEST_F(MusicPlayerTest, TopmostEntryWithATrackPlays) {
  MusicPlayer* m = start(config());
  MusicPlayer::tumpuk("fishing");
  MusicPlayer::tumpuk("padaro");
  // The key is already in the stack, so it is moved and not added again: the size stays at 2.
  MusicPlayer::tumpuk("fishing");  // moves to the top
  ASSERT_EQ(m->tumpukan().size(), 2u);
  EXPECT_EQ(m->tumpukan().back().key, "fishing");
  EXPECT_EQ(playing(m), IKAN);

  // Let the fades finish so that the pointer kept below belongs to a settled player.
  run_seconds(1.2);
  eng::AudioPlayer* before = m->pemutar();
  MusicPlayer::tumpuk("acara");  // no track configured: transparent
  EXPECT_EQ(m->pemutar(), before);
  EXPECT_EQ(playing(m), IKAN);

  MusicPlayer::tumpuk("fishing");  // already on top: its track starts again
  // The restart shows as a new player object for the same track name, whereas the push without a
  // track kept the old object.
  EXPECT_NE(m->pemutar(), before);
  EXPECT_EQ(playing(m), IKAN);
}

TEST_F(MusicPlayerTest, WorldTrackFollowsPhaseAndWeekday) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  // The date is set before the player starts, so its first track is already that of a Monday
  // morning.
  cal->pasang_tanggal({.day = 1, .phase = Phase::PAGI});  // a Monday
  MusicPlayer* m = start(config());
  EXPECT_EQ(playing(m), SIANG);
  run_seconds(1.2);

  eng::AudioPlayer* pagi = m->pemutar();
  cal->set_phase(Phase::SIANG);
  EXPECT_EQ(m->pemutar(), pagi);  // the same track keeps playing

  cal->set_phase(Phase::MALAM);
  EXPECT_EQ(playing(m), MALAM);
  run_seconds(1.05);
  EXPECT_EQ(players(m).size(), 1u);

  // Day 1 is a Monday, so day 5 is the Friday of the same week.
  cal->pasang_tanggal({.day = 5, .phase = Phase::PAGI});  // Friday counts as weekend
  cal->set_phase(Phase::PAGI);
  EXPECT_EQ(playing(m), AKHIR_PEKAN);
}

TEST_F(MusicPlayerTest, CutsceneTracksNeverRepeatInARow) {
  MusicPlayer* m = start(config());
  std::string last;
  // Two usable tracks without repeats must alternate. The first draw is compared with an empty
  // string, so either track may open.
  for (int i = 0; i < 8; ++i) {
    std::string t = m->track_untuk("cutscene");
    ASSERT_TRUE(t == CUT_A || t == CUT_B) << t;
    EXPECT_NE(t, last);
    last = t;
  }
}

TEST_F(MusicPlayerTest, WithoutPlayerOrTracksItIsSilent) {
  // Push and pop run here with no player in the tree and must simply do nothing.
  MusicPlayer::tumpuk("padaro");
  MusicPlayer::lepas("padaro");
  MusicPlayer* m = start(MusicConfig{});
  MusicPlayer::tumpuk("padaro");
  EXPECT_EQ(m->pemutar(), nullptr);
  EXPECT_TRUE(players(m).empty());
}

TEST(MusicConfigTest, RecordFieldsAreTypeCheckedAndClamped) {
  auto c = MusicConfig::from_json(nlohmann::json::parse(R"({
    "malam": "assets/audio/malam", "cerah_weekend": 5, "hari_weekend": ["Sabtu", "Minggu", 3],
    "cutscene_acak": ["a", 7, "b"], "volume_db": 99, "fade_detik": 0.34})"));
  EXPECT_EQ(c.malam, "assets/audio/malam");
  EXPECT_EQ(c.cerah_weekend, "");
  // Each weekday is one bit, with Monday as bit 0: Saturday is 1 << 5 = 32 and Sunday 1 << 6 = 64.
  // The number 3 in the list is dropped and the valid days are kept.
  EXPECT_EQ(c.hari_weekend, 32 | 64);
  EXPECT_EQ(c.cutscene_acak, (std::vector<std::string>{"a", "b"}));
  EXPECT_DOUBLE_EQ(c.volume_db, 6.0);
  // The fade comes back in tenths of a second, 0.34 as 0.3. The tolerance is needed because 0.3
  // has no exact binary form.
  EXPECT_NEAR(c.fade_detik, 0.3, 1e-9);
  // A record that is not an object falls back to the default weekend days.
  EXPECT_EQ(MusicConfig::from_json(nlohmann::json::array()).hari_weekend, MusicConfig::WEEKEND_BAWAAN);
  // Each damaged field is named, so a track that never plays is not a mystery.
  std::vector<std::string> peringatan;
  MusicConfig::from_json(nlohmann::json::parse(R"({
    "malam": "assets/audio/malam", "cerah_weekend": 5, "hari_weekend": ["Sabtu", "Libur"],
    "cutscene_acak": "a", "volume_db": "keras"})"), &peringatan);
  // The valid "malam" gives no warning, and one bad day is enough to report the whole list. The
  // comparison also fixes the order of the messages.
  EXPECT_EQ(peringatan, (std::vector<std::string>{
                            "'cerah_weekend' should be a track name",
                            "'cutscene_acak' should be a list of track names",
                            "'hari_weekend' holds an entry that is no weekday (Senin ... Minggu)",
                            "'volume_db' should be a number"}));
  // The shipped record names tracks that exist.
  MusicConfig shipped = MusicConfig::load();
  EXPECT_FALSE(shipped.cerah_senin_kamis.empty());
  for (const std::string& t : {shipped.cerah_senin_kamis, shipped.cerah_weekend, shipped.malam,
                               shipped.minigame_fishing, shipped.minigame_padaro, shipped.minigame_bola,
                               shipped.acara_kampung, shipped.cutscene}) {
    EXPECT_TRUE(eng::AudioStream::load(t) != nullptr) << t;
  }
}

}  // namespace
