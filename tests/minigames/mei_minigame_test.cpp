// The minigame frame: opening and refusing, options, the end and its card, the registry of open
// screens, fitting the window to the screen, input routing and the cached static layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_speed.hpp"
#include "core/layar_penuh.hpp"
#include "core/sfx.hpp"
#include "engine/gui.hpp"
#include "engine/log.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/task.hpp"
#include "engine/viewport.hpp"
#include "minigames/mei_baut.hpp"
#include "minigames/mei_minigame.hpp"
#include "support/minigame_test.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {
namespace {

using eng::Vector2;

// A game that shows what the frame does with it.
class UjiMinigame : public MeiMinigame {
 public:
  // Ties each field to its option name. An option overwrites the field through this registration,
  // so a field left out here would keep its default. The name "uji" is the one the warnings must
  // carry.
  UjiMinigame() {
    set_nama("uji");
    setelan("jumlah", jumlah);
    setelan("waktu", waktu);
    setelan("acak", acak);
    setelan("sebutan", sebutan);
  }
  int jumlah = 5;
  double waktu = 70.0;
  bool acak = false;
  std::string sebutan = "x";

  // Stays -1 until _siapkan has run, so a value of 5 or 4 also proves that set-up took place.
  int jumlah_saat_siapkan = -1;
  int frame = 0;
  std::vector<eng::Control::Pointer> masukan;

  void akhiri(int b) { _akhiri(b); }

 protected:
  // Notes jumlah as set-up finds it: 4 with the option {"jumlah", 4} means options were applied
  // first, 5 would mean they came too late.
  void _siapkan() override {
    judul = "Uji";
    jumlah_saat_siapkan = jumlah;
  }
  void _tiap_frame(double) override { ++frame; }
  void _masukan(const eng::Control::Pointer& e) override { masukan.push_back(e); }
};

class MeiMinigameTest : public padaro_test::MinigameTest {
 protected:
  // The frame takes ownership of the game; the returned pointer only watches it and dangles once
  // the game has closed and been freed.
  UjiMinigame* buka_uji(eng::Dictionary opsi = {}) {
    return dynamic_cast<UjiMinigame*>(buka(std::make_unique<UjiMinigame>(), std::move(opsi)));
  }
  std::vector<std::string> peringatan;
  // The sink captures this fixture, so it has to be removed before the fixture dies; TearDown does
  // that even when a test stops at a failed ASSERT.
  void tangkap_log() {
    eng::log::set_sink([this](eng::log::Level l, std::string_view s) {
      if (l == eng::log::Level::WARNING) peringatan.emplace_back(s);
    });
  }
  void TearDown() override {
    eng::log::set_sink(nullptr);
    MinigameTest::TearDown();
  }
};

TEST_F(MeiMinigameTest, RefusesAnUnknownKeyAndASecondGameWithZeroAtOnce) {
  EXPECT_EQ(buka("tidak_ada"), nullptr);
  EXPECT_EQ(hasil, 0);
  EXPECT_FALSE(LayarPenuh::ada());

  UjiMinigame* pertama = buka_uji();
  ASSERT_NE(pertama, nullptr);
  // Copied now, because the refused second call below puts its own 0 in hasil.
  std::optional<int> hasil_pertama = hasil;
  EXPECT_FALSE(hasil_pertama) << "still playing";
  EXPECT_EQ(buka("pasang_baut"), pertama) << "the open game stays";
  EXPECT_EQ(hasil, 0);
  // The test calls no step() itself: both frames were run inside the buka calls, so the refused
  // one let the open game run on.
  EXPECT_EQ(pertama->frame, 2) << "it went on undisturbed";
  EXPECT_EQ(tree().root()->find_descendants<MeiMinigame>().size(), 1u);
}

TEST_F(MeiMinigameTest, OptionsSetSettingsByNameBeforeSetUp) {
  tangkap_log();
  // Mixes good options with ones to pass over: 55 is a whole number for a real setting, "judul"
  // and "asing" were not registered, and the key 7 is not even a string.
  UjiMinigame* g = buka_uji({{"jumlah", 4}, {"waktu", 55}, {"judul", "Lain"}, {"asing", 1},
                             {"acak", true}, {"sebutan", "y"}, {7, 1}});
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->jumlah_saat_siapkan, 4);
  EXPECT_DOUBLE_EQ(g->waktu, 55.0) << "a whole number serves a real setting";
  EXPECT_TRUE(g->acak);
  EXPECT_EQ(g->sebutan, "y");
  EXPECT_EQ(g->judul, "Uji") << "set-up sets the title";
  EXPECT_TRUE(peringatan.empty()) << "unknown names pass silently";
}

TEST_F(MeiMinigameTest, AnOptionOfTheWrongTypeKeepsTheDefaultWithAWarning) {
  tangkap_log();
  struct Kasus {
    const char* setelan;
    // Covers text for numbers, a fraction for a whole number, NaN for a real, and a number for a
    // bool and for a string. Each case gets a fresh game and all four fields are checked, so a bad
    // value may not spill into another setting.
    eng::Variant nilai;
  } kasus[] = {{"jumlah", "empat"}, {"jumlah", 4.5}, {"waktu", "lama"}, {"waktu", std::nan("")},
               {"acak", 1}, {"sebutan", 3}};
  for (const Kasus& k : kasus) {
    peringatan.clear();
    // Never opened, so _siapkan does not run: terapkan_opsi works on the bare object.
    UjiMinigame g;
    g.terapkan_opsi({{k.setelan, k.nilai}});
    EXPECT_EQ(g.jumlah, 5);
    EXPECT_DOUBLE_EQ(g.waktu, 70.0);
    EXPECT_FALSE(g.acak);
    EXPECT_EQ(g.sebutan, "x");
    ASSERT_EQ(peringatan.size(), 1u) << k.setelan;
    EXPECT_NE(peringatan[0].find("uji"), std::string::npos) << peringatan[0];
    EXPECT_NE(peringatan[0].find(k.setelan), std::string::npos) << peringatan[0];
  }
  UjiMinigame g;
  // Counterpart of the 4.5 case above: a real is taken when it has no fraction, so the type alone
  // does not decide.
  g.terapkan_opsi({{"jumlah", 3.0}});
  EXPECT_EQ(g.jumlah, 3) << "a whole real serves a whole-number setting";
}

TEST_F(MeiMinigameTest, SkippingGivesZeroWithoutSoundOrCardAndClosesAtTheFrameEnd) {
  UjiMinigame* g = buka_uji();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(LayarPenuh::terbuka("minigame"));
  EXPECT_TRUE(GameSpeed::minigame_terbuka());
  // Without this the wanted speed could be 1.0 anyway. With it on, the 1.0 must come from the open
  // minigame, and KALI has to return after closing.
  GameSpeed::aktif = true;
  EXPECT_DOUBLE_EQ(GameSpeed::skala_diinginkan(), 1.0) << "normal speed under a minigame";
  ASSERT_TRUE(tap_control_with_text("Lewati"));
  EXPECT_EQ(hasil, 0);
  // Recorded at the moment the answer arrived, whereas is_open() below is read after the tap's
  // frames have run.
  EXPECT_TRUE(terbuka_saat_kembali) << "open until the end of the frame that answered";
  EXPECT_EQ(Sfx::sedang_bunyi(), 0);
  EXPECT_FALSE(MeiMinigame::is_open());
  EXPECT_FALSE(LayarPenuh::ada());
  EXPECT_DOUBLE_EQ(GameSpeed::skala_diinginkan(), GameSpeed::KALI);
  EXPECT_TRUE(root()->find_descendants<MeiMinigame>().empty());
}

TEST_F(MeiMinigameTest, TheResultIsClampedAndOnlyTheFirstEndCounts) {
  struct Kasus {
    int akhir;
    int bintang;
    // 5 is clamped to 3 and -1 to 0. A result of 0 shows no card, so the answer comes without
    // Lanjut.
    bool kartu;
  } kasus[] = {{5, 3, true}, {2, 2, true}, {1, 1, true}, {0, 0, false}, {-1, 0, false}};
  for (const Kasus& k : kasus) {
    UjiMinigame* g = buka_uji();
    ASSERT_NE(g, nullptr);
    g->akhiri(k.akhir);
    // If the later end counted, the cases 2, 1, 0 and -1 would all turn into 3.
    g->akhiri(3);  // a late time-out
    EXPECT_EQ(g->bintang, k.bintang) << k.akhir;
    step();
    if (k.kartu) {
      EXPECT_EQ(bintang_kartu(), k.bintang);
      EXPECT_FALSE(hasil) << "the card waits for Lanjut";
      EXPECT_GT(Sfx::sedang_bunyi(), 0) << "coin";
      const int frame = g->frame;
      step(120);
      EXPECT_EQ(g->frame, frame) << "the game step stops at the end";
      EXPECT_TRUE(lanjut());
    }
    EXPECT_EQ(hasil, k.bintang) << k.akhir;
    step();
    EXPECT_FALSE(MeiMinigame::is_open());
    // Silences the coin of this round; otherwise it could still be sounding and satisfy the next
    // round's check.
    Sfx::reset();
  }
}

TEST_F(MeiMinigameTest, TheCallerGoneStillFreesTheGameOnceItEnds) {
  UjiMinigame* g = buka_uji();
  ASSERT_NE(g, nullptr);
  // Removes the node that awaits the result while the game is open. Closing must therefore not
  // depend on the caller, and no result is checked here.
  root()->get_node("Pemanggil")->queue_free();
  step();
  ASSERT_TRUE(MeiMinigame::is_open()) << "the player still sees the game";
  g->akhiri(2);
  ASSERT_TRUE(lanjut());
  step();
  EXPECT_FALSE(MeiMinigame::is_open());
  EXPECT_FALSE(LayarPenuh::ada());
}

TEST_F(MeiMinigameTest, TheWindowFitsEveryScreenAndTakesTapsAfterAResize) {
  // The window is 860×540, and its position is that of the unscaled window: (800 - 860) / 2 = -30.
  // It shrinks about its centre to leave 10 px above and below, so at 480 high the scale is (480 -
  // 20) / 540. It does not grow past 1.
  struct Kasus {
    Vector2 layar;
    float skala;
    Vector2 posisi;
  } kasus[] = {{{1280, 720}, 1.0f, {210, 90}},
               {{1600, 720}, 1.0f, {370, 90}},
               {{800, 480}, 460.0f / 540.0f, {-30, -30}},
               {{640, 360}, 340.0f / 540.0f, {-110, -90}}};
  MeiBaut* g = dynamic_cast<MeiBaut*>(buka("pasang_baut"));
  ASSERT_NE(g, nullptr);
  for (const Kasus& k : kasus) {
    eng::Gui::of(tree()).set_screen_size(k.layar);
    step();
    EXPECT_NEAR(g->jendela()->scale().x, k.skala, 1e-4) << k.layar.x;
    EXPECT_EQ(g->jendela()->position(), k.posisi) << k.layar.x;
    const eng::Rect2 r = g->jendela()->get_screen_rect();
    EXPECT_NEAR(r.center().x, k.layar.x / 2, 0.5f) << "centred";
    EXPECT_GE(r.position.y, 10.0f - 1e-3f);
  }
  // At 640×360 the first bolt is still where the player sees it.
  tekan(MeiBaut::POSISI[0] + Vector2{30, 0});
  EXPECT_EQ(g->aktif(), 0);
}

TEST_F(MeiMinigameTest, PointerEventsReachTheGameInWindowCoordinatesOnce) {
  UjiMinigame* g = buka_uji();
  ASSERT_NE(g, nullptr);
  tekan({100, 200});
  gerak({900, 600});  // held: the drag stays with the window outside it
  lepas({900, 600});
  ASSERT_EQ(g->masukan.size(), 4u) << "motion to the press point, press, drag, release";
  EXPECT_EQ(g->masukan[1].kind, eng::Control::Pointer::PRESS);
  EXPECT_EQ(g->masukan[1].position, Vector2(100, 200));
  EXPECT_EQ(g->masukan[2].kind, eng::Control::Pointer::MOTION);
  EXPECT_EQ(g->masukan[2].position, Vector2(900, 600));
  EXPECT_EQ(g->masukan[3].kind, eng::Control::Pointer::RELEASE);

  // A real touch plays; a second finger does not.
  g->masukan.clear();
  const Vector2 p = layar({300, 300});
  // Finger 1 lands first on purpose: the game must choose by finger number, not by who came first.
  push(eng::TouchEvent{.finger = 1, .position = p, .pressed = true});
  push(eng::TouchEvent{.finger = 0, .position = p, .pressed = true});
  step();
  ASSERT_EQ(g->masukan.size(), 1u);
  EXPECT_EQ(g->masukan[0].id, 0);
}

// The game waits in the coroutine's own frame while the card is up and is moved out only when the
// round starts. hasil is written after that, so it must outlive the task; the fixture's member
// does.
eng::Task<> ronde_lalu_main(eng::SceneTree& tree, std::unique_ptr<UjiMinigame> game, std::optional<int>* hasil) {
  co_await InfoKartu::tampilkan(tree, "Ronde 1 dari 1", "Uji", "Mulai");
  *hasil = co_await MeiMinigame::mainkan_objek(tree, std::move(game));
}

// A double tap on the round card's "Mulai": the game opens under the finger after the first
// tap, and the second must not play a move on a board the player has not seen yet.
TEST_F(MeiMinigameTest, TheSecondTapOfADoubleTapOnMulaiDoesNotReachTheGame) {
  auto* pemanggil = root()->make_child<eng::Node>("Pemanggil");
  eng::spawn(*pemanggil, ronde_lalu_main(tree(), std::make_unique<UjiMinigame>(), &hasil));
  step();
  eng::Control* mulai = eng::Gui::of(tree()).find_control_showing("Mulai");
  ASSERT_NE(mulai, nullptr);
  wait_until_tappable(mulai);
  const Vector2 at = mulai->get_screen_rect().center();
  double_tap(at);
  auto* g = dynamic_cast<UjiMinigame*>(MeiMinigame::instance.get());
  ASSERT_NE(g, nullptr) << "the first tap started the round";
  // Guards the next check: had the second tap fallen outside the window, the game would have seen
  // no press anyway.
  ASSERT_TRUE(g->jendela()->get_screen_rect().has_point(at));
  EXPECT_TRUE(std::none_of(g->masukan.begin(), g->masukan.end(),
                           [](const eng::Control::Pointer& e) { return e.kind != eng::Control::Pointer::MOTION; }));
  EXPECT_FALSE(g->selesai_main);

  // A moment later the board plays.
  wait_until_tappable(at);
  // masukan is not cleared before this press, so a count of 1 also shows that the swallowed tap
  // was not delivered late.
  pointer_down(at);
  pointer_up(at);
  EXPECT_EQ(std::count_if(g->masukan.begin(), g->masukan.end(),
                          [](const eng::Control::Pointer& e) { return e.kind == eng::Control::Pointer::PRESS; }),
            1);
}

// The last move is the first tap of a double tap: the star card opens under the finger, and
// the second tap must not press "Lanjut" before the player has seen the stars.
TEST_F(MeiMinigameTest, TheSecondTapOfADoubleTapThatEndsTheGameDoesNotSkipTheStarCard) {
  // Ends on the press, not the release, so the card is already opening while the finger is still
  // down.
  class SatuKetuk : public UjiMinigame {
   protected:
    void _masukan(const eng::Control::Pointer& e) override {
      if (e.kind == eng::Control::Pointer::PRESS) _akhiri(2);
    }
  };
  MeiMinigame* g = buka(std::make_unique<SatuKetuk>());
  ASSERT_NE(g, nullptr);
  // Where "Lanjut" will show: the card laid out for a frame before the game starts.
  auto* tombol = dynamic_cast<eng::Control*>(g->get_node("Jendela/Kartu/Panel/Isi/Lanjut"));
  ASSERT_NE(tombol, nullptr);
  // Shown for one frame only to give the button its place on the screen, then hidden again before
  // play.
  g->get_node_as<eng::Control>("Jendela/Kartu")->show();
  step();
  const Vector2 at = tombol->get_screen_rect().center();
  g->get_node_as<eng::Control>("Jendela/Kartu")->hide();
  step();
  wait_until_tappable(at);
  double_tap(at);
  EXPECT_EQ(bintang_kartu(), 2) << "the first tap ended the game";
  EXPECT_FALSE(hasil) << "the second tap reached Lanjut";
  ASSERT_TRUE(lanjut());
  EXPECT_EQ(hasil, 2);
}

TEST_F(MeiMinigameTest, TheFrameAndStaticLayerArePaintedOncePerPlay) {
  // At 1280×720 the window has scale 1, so its cached texture is drawn at the full 860×540 looked
  // for below.
  std::unique_ptr<eng::RenderContext> context = eng::RenderContext::create_headless(1280, 720);
  ASSERT_TRUE(context);
  eng::Viewport viewport(tree(), context.get());
  MeiMinigame* g = buka("pasang_baut");
  ASSERT_NE(g, nullptr);
  eng::RecordingCanvas canvas;
  for (int i = 0; i < 5; ++i) {
    step();
    // Keeps only the last frame's commands, so the dump shows the cache still in use on the fifth
    // frame.
    canvas.clear_commands();
    viewport.draw(canvas);
  }
  EXPECT_EQ(g->gambar_statik_kali(), 1);
  EXPECT_NE(canvas.dump().find("texture <860x540>"), std::string::npos) << "the cached window";
}

TEST_F(MeiMinigameTest, EffectsAgeAndGoAfterTheirLife) {
  UjiMinigame* g = buka_uji();
  ASSERT_NE(g, nullptr);
  g->efek_teks({430, 300}, "DOK!");
  g->efek_percik({430, 300});
  // One text and twelve sparks. The text outlives the sparks: it is still there after 0.75 s and
  // gone by about 1.05 s.
  EXPECT_EQ(g->efek().size(), 13u);
  EXPECT_EQ(g->efek()[0].teks, "DOK!");
  run_seconds(0.75);
  EXPECT_EQ(g->efek().size(), 1u) << "the sparks are gone";
  // Ends the game while the text is still fading: effects must age on although _tiap_frame is no
  // longer called.
  g->akhiri(1);
  run_seconds(0.3);
  EXPECT_TRUE(g->efek().empty()) << "they fade on under the card";
}

}  // namespace
}  // namespace padaro
