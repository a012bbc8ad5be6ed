// The drinks practice shift played through its eleven steps on a stall in drinks-tutorial mode:
// the shift open whichever side opens it, the one scripted customer paying exactly, a badly
// made drink that still lets the steps run on, and the jump to the last card on an early report.
#include "stall/tutorial_minuman_warung.hpp"

#include <gtest/gtest.h>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/es_teh_tata.hpp"
#include "drinks/minuman_data.hpp"
#include "drinks/tutor_minuman.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/change_panel.hpp"
#include "stall/qris_panel.hpp"
#include "stall/tatakan.hpp"
#include "warung_fixture.hpp"

namespace padaro {
namespace {

// Adds to the stall fixture a way to open the stall in tutorial mode and to wait for a given step
// while watching the payment panels.
class TutorialMinumanWarungTest : public WarungTest {
 protected:
  // The stall as the drinks lesson opens it: its sandbox, its tutorial, its shift.
  void buka_latihan(bool minuman = true) {
    // The flags are set before the stall enters the tree, so they already hold when it picks its
    // tutorial. With minuman false it opens as the ordinary tutorial instead.
    auto s = std::make_unique<PadaroShop>();
    s->penuh = true;
    s->tutorial = true;
    s->tutorial_minuman = minuman;
    shop = root()->add_child(std::move(s));
    step(2);
  }
  PadaroTutorial* tutor() { return shop->tutor.get(); }
  int indeks() { return tutor()->indeks(); }
  // Frames until the tutorial reaches step i (from 0), at most `detik` seconds.
  bool tunggu_langkah(int i, double detik = 10.0) {
    // Returns at once if step i is already reached. On the way it adds one to panel_bayar for each
    // frame in which the change or QR panel is visible, so a panel that shows up briefly between
    // two steps is noticed too.
    for (double t = 0; t < detik && indeks() != i; t += 1.0 / 60.0) {
      step();
      if (shop->panel_kembalian()->is_visible() || shop->panel_qris()->is_visible()) ++panel_bayar;
    }
    return indeks() == i;
  }
  int panel_bayar = 0;
};

TEST_F(TutorialMinumanWarungTest, ElevenStepsWithTwoSilentOnesAndNoWayToSkip) {
  buka_latihan();
  ASSERT_NE(dynamic_cast<TutorialMinumanWarung*>(tutor()), nullptr);
  const auto& l = tutor()->langkah();
  ASSERT_EQ(l.size(), 11u);
  for (size_t i = 0; i < l.size(); ++i) {
    // The silent steps, 4 and 7, are the ones in which the player is busy: making the drink and
    // waiting for the payment to finish.
    EXPECT_EQ(l[i].diam, i == 4 || i == 7) << i;
    EXPECT_EQ(l[i].akhir, i == 10) << i;
  }
  EXPECT_EQ(l[0].j, "Tutorial Minuman");
  EXPECT_FALSE(tutor()->tombol_lewati()->is_visible());
  const PadaroShop::SkripPelanggan p = TutorialMinumanWarung::pelanggan();
  EXPECT_EQ(p.items, std::vector<std::string>{"nasi"});
  EXPECT_EQ(p.bayar, "pas");
  EXPECT_EQ(p.minuman, TutorMinuman::IDX_MENU);
  EXPECT_EQ(MinumanData::nama(*p.minuman), "Es Kopi Americano");
}

TEST_F(TutorialMinumanWarungTest, TheShiftIsOpenAtStepTwoWhicheverSideOpenedIt) {
  for (const bool stall_dulu : {true, false}) {
    SCOPED_TRACE(stall_dulu ? "the stall opened it" : "step 1 opened it");
    // The ordinary tutorial is opened here because it leaves the stall in SETUP, the starting
    // point both rounds need.
    buka_latihan(false);
    ASSERT_EQ(shop->fase, PadaroShop::Fase::SETUP);
    shop->set_nampan(*slot(0), "nasi");
    shop->set_nampan(*slot(1), "telur");
    if (stall_dulu) shop->start_shift();
    // The drinks steps over a stall that is not yet open.
    shop->tutor->queue_free();
    auto t = std::make_unique<TutorialMinumanWarung>();
    t->shop = shop;
    shop->tutor = shop->find_child("UI")->add_child(std::move(t));
    step();
    EXPECT_EQ(shop->fase, PadaroShop::Fase::BUKA);
    tutor()->maju();
    EXPECT_EQ(shop->antrian.size(), 1u) << "the scripted customer, the only one";
    ASSERT_TRUE(tunggu_langkah(2, 5.0));
    EXPECT_TRUE(shop->antrian.empty());
    EXPECT_EQ(shop->order_minuman, TutorMinuman::IDX_MENU);
    // The stall is removed and given a frame to go, so the second round begins with a fresh one.
    shop->queue_free();
    step();
  }
}

TEST_F(TutorialMinumanWarungTest, ABadlyWrongDrinkStillLetsTheStepsRunToTheReport) {
  buka_latihan();
  EXPECT_EQ(shop->fase, PadaroShop::Fase::BUKA);
  // Remembered before the customer is served, to show that the rice on the plate did not come from
  // here.
  const int64_t nasi = PadaroState::stok["nasi"];
  tutor()->maju();
  ASSERT_TRUE(tunggu_langkah(2, 5.0));
  EXPECT_EQ(shop->tatakan()->mode(), Tatakan::Mode::PIRING);
  EXPECT_EQ(shop->tatakan()->isi(), std::vector<std::string>{"nasi"});
  EXPECT_EQ(PadaroState::stok["nasi"], nasi) << "the lesson's rice is not taken from stock";
  tutor()->maju();
  ASSERT_EQ(indeks(), 3);
  EXPECT_EQ(tutor()->sorotan(), shop->btn_minuman()->get_global_rect());

  shop->btn_minuman()->pressed.emit();
  ASSERT_TRUE(tunggu_langkah(4, 1.0));
  ASSERT_NE(EsTehMinigame::instance.get(), nullptr);
  EXPECT_NE(tree().root()->find_descendant<TutorMinuman>(), nullptr) << "the lesson lies over the panel";
  // Milk poured into the coffee's glass, and served: a disaster.
  EsTehMinigame* m = EsTehMinigame::instance.get();
  // A short wait lets the panel settle before the press. Holding the milk for 2.5 seconds pours
  // it, and letting go ends the pour before the glass is served.
  run_seconds(0.4);
  m->tekan(EsTehTata::kotak_panel(EsTehTata::rak_dari_kunci("susu")).center());
  run_seconds(2.5);
  m->lepas();
  m->sajikan();
  ASSERT_TRUE(tunggu_langkah(5, 4.0));
  EXPECT_TRUE(PadaroShop::_minuman_parah(shop->_hasil_minum));
  EXPECT_EQ(shop->btn_minuman()->text(), "Minuman ✗");
  // The highlight is read a frame after the step changes, so that it has been updated.
  step();
  EXPECT_EQ(tutor()->sorotan(), shop->btn_minuman()->get_global_rect()) << "the button is shown again";

  // The drawer is read before payment, so the check below sees just what this customer adds: the
  // price of the rice, with nothing for the ruined drink.
  const int64_t kas = PadaroState::total_kas();
  tutor()->maju();
  ASSERT_EQ(indeks(), 6);
  shop->btn_selesaikan()->pressed.emit();
  // Passes through the silent step 7 without a call to maju(); the payment itself moves the steps
  // on.
  ASSERT_TRUE(tunggu_langkah(8, 8.0));
  EXPECT_EQ(panel_bayar, 0) << "exact cash: no change panel, no QR";
  EXPECT_EQ(PadaroState::total_kas(), kas + shop->menu->harga("nasi")) << "only the food is paid";
  tutor()->maju();
  shop->btn_tutup()->pressed.emit();
  ASSERT_TRUE(tunggu_langkah(10, 1.0));
  // Extra time after the last card shows that neither the steps nor the phase move any further.
  run_seconds(2.0);
  EXPECT_EQ(shop->fase, PadaroShop::Fase::LAPORAN);
  EXPECT_EQ(indeks(), 10);
}

TEST_F(TutorialMinumanWarungTest, AnEarlyReportJumpsToTheLastStep) {
  buka_latihan();
  tutor()->maju();
  ASSERT_TRUE(tunggu_langkah(2, 5.0));
  // The shift ends while the tutorial is still at step 2, so steps 3 to 9 can no longer be played
  // and must be skipped in one go.
  shop->end_shift(false);
  ASSERT_TRUE(tunggu_langkah(10, 5.0));
  EXPECT_EQ(shop->fase, PadaroShop::Fase::LAPORAN);
  EXPECT_EQ(tutor()->label_judul()->text(), "Tutorial selesai!");
  step();
  EXPECT_TRUE(kepala_laporan_tampak(tutor()->kartu()->get_global_rect())) << "the report's title and stars stay in sight";
}

}  // namespace
}  // namespace padaro
