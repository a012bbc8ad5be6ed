// Ambience and confetti: which effects show for the map, phase and weather, the power-saving
// particle counts, and the confetti layers' timing.
#include "weather/ambient_fx.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_calendar.hpp"
#include "core/sfx.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/viewport.hpp"
#include "settings/grafis_settings.hpp"
#include "story/event_kampung.hpp"
#include "support/test_game.hpp"
#include "weather/confetti_fx.hpp"
#include "weather/cuaca.hpp"
#include "weather/weather_fx.hpp"

namespace {

using padaro::AmbientFX;
using padaro::Cuaca;
using padaro::GameCalendar;
using padaro::Phase;
using Efek = padaro::AmbientFX::Efek;
using Jenis = padaro::Cuaca::Jenis;
using Mode = padaro::AmbientFX::Mode;

class AmbientTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    padaro::EventKampung::set_records({});
    padaro::Sfx::reset();
  }
  void TearDown() override {
    Cuaca::reset();
    padaro::EventKampung::reset();
    padaro::Sfx::reset();
    TestGame::TearDown();
  }
  AmbientFX* ambience(Mode m) {
    auto a = std::make_unique<AmbientFX>();
    a->setup(eng::Rect2(0, 0, 1600, 1000), m);
    return root()->add_child(std::move(a));
  }
  // Which effects are on, as "sinar kabut daun debu kunang" flags.
  static std::string shown(const AmbientFX& a) {
    std::string s;
    for (Efek e : {Efek::SINAR, Efek::KABUT, Efek::DAUN, Efek::DEBU, Efek::KUNANG}) s += a.opacity(e) > 0 ? '1' : '0';
    return s;
  }
};

TEST_F(AmbientTest, EffectsFollowMapPhaseAndWeather) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  struct Case {
    Mode mode;
    Jenis cuaca;
    Phase fase;
    const char* on;  // rays, mist, leaves, motes, fireflies
  };
  for (const Case& c : {
           Case{Mode::LUAR, Jenis::CERAH, Phase::PAGI, "11110"},
           Case{Mode::LUAR, Jenis::CERAH, Phase::SIANG, "00110"},
           Case{Mode::LUAR, Jenis::CERAH, Phase::MALAM, "00001"},
           Case{Mode::LUAR, Jenis::HUJAN, Phase::PAGI, "01000"},
           Case{Mode::LUAR, Jenis::MENDUNG, Phase::MALAM, "01001"},
           Case{Mode::LUAR, Jenis::HUJAN, Phase::MALAM, "01000"},
           Case{Mode::DALAM, Jenis::CERAH, Phase::PAGI, "10010"},
           Case{Mode::DALAM, Jenis::CERAH, Phase::SIANG, "10010"},
           Case{Mode::DALAM, Jenis::HUJAN, Phase::PAGI, "00000"},
           Case{Mode::DALAM, Jenis::CERAH, Phase::MALAM, "00000"},
       }) {
    Cuaca::paksa_aktif = true;
    Cuaca::paksa = c.cuaca;
    cal->pasang_tanggal({.phase = c.fase});
    AmbientFX* a = ambience(c.mode);
    EXPECT_EQ(shown(*a), c.on) << int(c.mode) << int(c.cuaca) << int(c.fase);
    a->queue_free();
    step();
  }
}

TEST_F(AmbientTest, IndoorMapsHaveNoOutdoorEffects) {
  AmbientFX* a = ambience(Mode::DALAM);
  EXPECT_EQ(a->jumlah_sinar(), 3);
  EXPECT_EQ(a->emitter(Efek::DAUN), nullptr);
  EXPECT_FALSE(a->emitter(Efek::KUNANG)->is_visible());
  EXPECT_EQ(a->emitter(Efek::KUNANG)->amount(), 1);
  EXPECT_EQ(ambience(Mode::LUAR)->jumlah_sinar(), 5);
}

TEST_F(AmbientTest, DayChangeFadesToTheNewDaysTargets) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  cal->pasang_tanggal({.phase = Phase::MALAM});
  AmbientFX* a = ambience(Mode::LUAR);
  EXPECT_EQ(shown(*a), "00001");
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Jenis::HUJAN;
  cal->sleep();
  run_seconds(1.0);
  EXPECT_GT(a->opacity(Efek::KUNANG), 0.0);  // fading out
  EXPECT_GT(a->opacity(Efek::KABUT), 0.0);   // fading in
  run_seconds(1.6);
  EXPECT_EQ(shown(*a), "01000");
  EXPECT_FALSE(a->emitter(Efek::KUNANG)->is_emitting());
}

// Effects that switch on later than the map's creation are in full swing at once, as those
// on from the start are: the leaves at the first clear morning, the fireflies at dusk.
TEST_F(AmbientTest, EffectsSwitchingOnLaterStartInFullSwing) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Jenis::HUJAN;
  cal->pasang_tanggal({.phase = Phase::PAGI});
  AmbientFX* a = ambience(Mode::LUAR);
  run_seconds(8.0);  // every particle effect is off: the air has emptied
  for (Efek e : {Efek::DAUN, Efek::DEBU, Efek::KUNANG}) ASSERT_EQ(a->emitter(e)->active_count(), 0);

  struct Case {
    Jenis cuaca;
    Phase fase;
    Efek efek;
    int jumlah;
  };
  for (const Case& c : {Case{Jenis::CERAH, Phase::SIANG, Efek::DAUN, 14},
                        Case{Jenis::CERAH, Phase::SIANG, Efek::DEBU, 40},
                        Case{Jenis::MENDUNG, Phase::MALAM, Efek::KUNANG, 50}}) {
    SCOPED_TRACE(int(c.efek));
    Cuaca::paksa = c.cuaca;
    cal->set_phase(c.fase);
    step();
    EXPECT_GT(a->emitter(c.efek)->active_count(), c.jumlah / 2);
  }
}

TEST_F(AmbientTest, PowerSavingHalvesParticleCounts) {
  struct Case {
    bool hemat;
    Mode mode;
    int daun, debu, kunang;
  };
  for (const Case& c : {Case{false, Mode::LUAR, 14, 40, 50}, Case{true, Mode::LUAR, 7, 20, 25},
                        Case{true, Mode::DALAM, 0, 10, 1}}) {
    padaro::GrafisSettings::hemat = c.hemat;
    AmbientFX* a = ambience(c.mode);
    if (c.daun) {
      EXPECT_EQ(a->emitter(Efek::DAUN)->amount(), c.daun);
    }
    EXPECT_EQ(a->emitter(Efek::DEBU)->amount(), c.debu);
    EXPECT_EQ(a->emitter(Efek::KUNANG)->amount(), c.kunang);
  }
  // The same map always gets the same mist.
  EXPECT_EQ(ambience(Mode::LUAR)->pusat_kabut(), ambience(Mode::LUAR)->pusat_kabut());
}

eng::Task<> tembak_lalu(eng::SceneTree& tree, double& selesai_pada) {
  co_await padaro::ConfettiFX::tembak(tree);
  selesai_pada = tree.game_time();
}

TEST_F(AmbientTest, ConfettiBurstReturnsEarlyAndItsLayerGoesAfterItsLife) {
  const double mulai = tree().game_time();
  double selesai = -1.0;
  eng::spawn(*root(), tembak_lalu(tree(), selesai));
  eng::spawn(*root(), tembak_lalu(tree(), selesai));  // within 45 ms: both bursts, one sound
  step();
  EXPECT_EQ(root()->find_descendants<padaro::ConfettiFX>().size(), 2u);
  EXPECT_EQ(padaro::Sfx::sedang_bunyi(), 1);
  run_seconds(1.0);
  EXPECT_NEAR(selesai - mulai, padaro::ConfettiFX::TEMBAK_SELESAI, 2 * FRAME);
  padaro::ConfettiFX::hujan(tree());
  run_seconds(2.3);
  // The bursts' layers are gone at 3.2 s; the rain's stays until its own end.
  EXPECT_EQ(root()->find_descendants<padaro::ConfettiFX>().size(), 1u);
  run_seconds(1.0);
  EXPECT_TRUE(root()->find_descendants<padaro::ConfettiFX>().empty());
}

}  // namespace

namespace {

int count_prefix(const std::vector<std::string>& lines, std::string_view prefix) {
  int n = 0;
  for (const std::string& l : lines) n += l.starts_with(prefix);
  return n;
}

// A rainy morning outdoors, drawn: the mist and the rays show as polygons, the lamps and
// particles draw without a render context, and the confetti layer on top.
TEST_F(AmbientTest, AmbienceRainAndConfettiDraw) {
  eng::Viewport viewport(tree());
  GameCalendar* cal = GameCalendar::pastikan(tree());
  cal->pasang_tanggal({.phase = Phase::PAGI});
  AmbientFX* a = ambience(Mode::LUAR);
  step(3);
  eng::RecordingCanvas clear;
  viewport.draw(clear);
  // A clear morning: five rays, and six mist patches of three ellipses.
  EXPECT_EQ(count_prefix(clear.commands(), "polygon"), 5 + 6 * 3);

  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Jenis::HUJAN;
  cal->set_phase(Phase::PAGI);
  a->add_to_group("game_map");
  root()->add_child(std::make_unique<padaro::WeatherFX>());
  padaro::ConfettiFX::hujan(tree());
  run_seconds(3.0);
  eng::RecordingCanvas rainy;
  viewport.draw(rainy);
  EXPECT_EQ(count_prefix(rainy.commands(), "polygon"), 6 * 3);  // the rays are gone
  EXPECT_GT(viewport.drawn_item_count(), 5u);
}

}  // namespace
