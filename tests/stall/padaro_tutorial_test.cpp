// The tutorial's steps and practice customers, its open window and card: which strips block
// touches around the highlighted thing, and where the card goes so it keeps clear of it.
#include "stall/padaro_tutorial.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "core/game_flags.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "stall/change_panel.hpp"
#include "stall/kelola_panel.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/qris_panel.hpp"
#include "stall/rak_matang.hpp"
#include "stall/shop_customer.hpp"
#include "stall/tatakan.hpp"
#include "stall/uang_lembar.hpp"
#include "stall/wajan.hpp"
#include "stall/warung_fixture.hpp"

namespace padaro {
namespace {

// The strip and card functions take the screen size as an argument, so they can be tested without
// opening a stall.
const eng::Vector2 LAYAR{1280, 720};

// Opens up members the tutorial keeps to itself, so a test can place its own steps and jump to one
// without playing up to it.
struct TutorialUji : PadaroTutorial {
  using PadaroTutorial::_i;
  using PadaroTutorial::_langkah;
  using PadaroTutorial::_susun_langkah;
};

// The step numbers are relied on by the play-through further down, so inserting or moving a step
// means updating both. Steps 13 and 22 show no card and have no title; they wait for something to
// happen in the stall. Step 25 is the last, and no other carries the closing mark.
TEST(PadaroTutorialStepsTest, TwentySixStepsEndingOnTheReportWithTwoSilentWaits) {
  TutorialUji t;
  t._susun_langkah();
  t._susun_langkah();  // built again from scratch, not appended
  const auto& l = t.langkah();
  ASSERT_EQ(l.size(), 26u);
  for (size_t i = 0; i < l.size(); ++i) {
    const bool diam = i == 13 || i == 22;
    EXPECT_EQ(l[i].diam, diam) << i;
    EXPECT_EQ(l[i].j.empty(), diam) << i;
    EXPECT_EQ(l[i].akhir, i == 25) << i;
  }
  EXPECT_EQ(l[25].j, "Tutorial selesai!");
}

// The practice orders are chosen for what they teach, so the test guards the conditions and not
// just the lists. The bill is summed from the menu's present prices: if they ever rose to 20,000
// or more, the first customer would no longer need change.
TEST(PadaroTutorialStepsTest, TheFirstCustomerGetsChangeAndTheSecondPaysByQr) {
  const PadaroMenu& menu = PadaroMenu::muat();
  const PadaroShop::SkripPelanggan satu = PadaroTutorial::pelanggan1();
  int64_t tagihan = 0;
  for (const std::string& id : satu.items) tagihan += menu.harga(id);
  const int64_t dibayar = std::accumulate(satu.lembar.begin(), satu.lembar.end(), int64_t{0});
  EXPECT_EQ(dibayar, 20000);
  EXPECT_GT(dibayar, tagihan) << "an exact payment would skip the change lesson";
  EXPECT_EQ(satu.bungkus, false);
  EXPECT_EQ(satu.bayar, "tunai");

  const PadaroShop::SkripPelanggan dua = PadaroTutorial::pelanggan2();
  EXPECT_EQ(dua.items, (std::vector<std::string>{"nasi", "ayam"})) << "the frying lesson needs chicken";
  EXPECT_EQ(dua.bungkus, true);
  EXPECT_EQ(dua.bayar, "qris");
  // A payment by QR hands over no notes.
  EXPECT_TRUE(dua.lembar.empty());
}

using PadaroTutorialLatihanTest = WarungTest;

// Refilling happens when the learner would otherwise be stuck: chicken when both the raw stock and
// the rack are empty, oil when it is at 0. The first half repeats the call outside the tutorial,
// where it must leave the player's real stock alone.
TEST_F(PadaroTutorialLatihanTest, BurningEveryChickenStillLeavesPracticeChickenAndOilButNeverRealStock) {
  // Outside the tutorial nothing is topped up.
  buka();
  TutorialUji t;
  t.shop = shop;
  PadaroState::stok["ayam"] = 0;
  PadaroState::minyak = 0;
  t.isi_ulang_latihan();
  EXPECT_EQ(PadaroState::stok["ayam"], 0);
  EXPECT_EQ(PadaroState::minyak, 0);

  // The flag is switched on the stall that is already open, so both halves run against the same
  // counter.
  shop->tutorial = true;
  ASSERT_NE(rak("ayam"), nullptr);
  rak("ayam")->jumlah = 1;
  t.isi_ulang_latihan();
  EXPECT_EQ(PadaroState::stok["ayam"], 0) << "a fried piece on the rack is still chicken to serve";
  EXPECT_EQ(PadaroState::minyak, 20);

  rak("ayam")->jumlah = 0;
  PadaroState::minyak = 5;
  t.isi_ulang_latihan();
  // Raw stock and rack are both at 0 now, so the practice portion of 4 arrives.
  EXPECT_EQ(PadaroState::stok["ayam"], 4);
  EXPECT_EQ(PadaroState::minyak, 5) << "oil left is not topped up";

  PadaroState::stok["ayam"] = 1;
  t.isi_ulang_latihan();
  EXPECT_EQ(PadaroState::stok["ayam"], 1);
}

// Touches are let through inside one rectangle, worked out anew on each call from the current step
// and from whether a picker is open. An open picker takes precedence over the step's highlight,
// since the player has to choose from it.
TEST_F(PadaroTutorialLatihanTest, TheWindowIsTheHighlightGrownBy14OrThePickersPanelGrownBy6) {
  buka();
  TutorialUji t;
  t.shop = shop;
  EXPECT_TRUE(t.izin().penuh) << "no step yet: touches go everywhere";

  PadaroTutorial::Langkah l;
  l.sorot = [] { return eng::Rect2(100, 200, 50, 40); };
  l.selesai = [] { return false; };
  // Three steps for three answers: one that highlights a place, the same one waiting for Lanjut,
  // and an empty one that highlights nothing.
  t._langkah = {l, l, PadaroTutorial::Langkah{}};
  t._langkah[1].lanjut = true;
  t._i = 0;
  EXPECT_FALSE(t.izin().penuh);
  // 14 is added on each side: 100 and 200 move back to 86 and 186, and 50 by 40 grows by 28 to 78
  // by 68.
  EXPECT_EQ(t.izin().r, eng::Rect2(86, 186, 78, 68));

  shop->open_nampan_picker(*slot(0));
  step();
  const eng::PanelContainer* pilihan = shop->picker()->find_descendant<eng::PanelContainer>();
  ASSERT_NE(pilihan, nullptr);
  EXPECT_EQ(t.izin().r, pilihan->get_global_rect().grown(6));
  eng::Control* picker = shop->picker();
  EXPECT_EQ(PadaroTutorial::rect_ctrl(picker), picker->get_global_rect());
  picker->set_visible(false);
  EXPECT_EQ(PadaroTutorial::rect_ctrl(picker), eng::Rect2()) << "a hidden control highlights nothing";
  // The picker has to be gone before the other steps are asked, or its panel would still decide
  // the window.
  shop->tutup_picker();
  step();

  t._i = 1;
  // This step has the same highlight as step 0, so the empty rectangle comes from its Lanjut
  // button alone.
  EXPECT_EQ(t.izin().r, eng::Rect2()) << "a card waiting for Lanjut blocks everything";
  t._i = 2;
  EXPECT_EQ(t.izin().r, eng::Rect2()) << "nothing highlighted, nothing open";
  EXPECT_FALSE(t.izin().penuh);
}

// The strips above and below the window run the full width, and those beside it are just as high
// as the window, so they meet without overlapping. An empty window leaves a single strip over the
// whole screen.
TEST(PadaroTutorialStripTest, StripsCoverEverythingButTheWindow) {
  EXPECT_TRUE(PadaroTutorial::strip_untuk({true, {}}, LAYAR).empty()) << "a whole-screen window blocks nothing";
  EXPECT_EQ(PadaroTutorial::strip_untuk({false, {}}, LAYAR), std::vector<eng::Rect2>{eng::Rect2(0, 0, 1280, 720)});

  // The window spans 100 to 400 across and 200 to 250 down, so the lower strip starts at 250 with
  // 470 left, and the right one at 400 with 880 left.
  const std::vector<eng::Rect2> s = PadaroTutorial::strip_untuk({false, {100, 200, 300, 50}}, LAYAR);
  const std::vector<eng::Rect2> harap{{0, 0, 1280, 200}, {0, 250, 1280, 470}, {0, 200, 100, 50}, {400, 200, 880, 50}};
  EXPECT_EQ(s, harap);
  // Every point is blocked exactly when it lies outside the window.
  for (const eng::Vector2 p : {eng::Vector2{99, 210}, {100, 210}, {399, 249}, {400, 249}, {640, 10}, {640, 700}}) {
    int kena = 0;
    for (const eng::Rect2& r : s) kena += r.has_point(p) ? 1 : 0;
    EXPECT_EQ(kena, eng::Rect2(100, 200, 300, 50).has_point(p) ? 0 : 1) << p.x << "," << p.y;
  }
}

TEST(PadaroTutorialStripTest, AWindowAtTheEdgeIsCutToTheScreenAndLeavesOutEmptyStrips) {
  // A highlight grown past the top-left corner.
  const std::vector<eng::Rect2> s = PadaroTutorial::strip_untuk({false, {-14, -14, 200, 100}}, LAYAR);
  // Cut to the screen, the window is 186 wide and 86 high in the corner. Nothing is left above it
  // or to its left, so two strips remain instead of four.
  const std::vector<eng::Rect2> harap{{0, 86, 1280, 634}, {186, 0, 1094, 86}};
  EXPECT_EQ(s, harap);
  // Entirely off screen: nowhere open.
  EXPECT_EQ(PadaroTutorial::strip_untuk({false, {1300, 10, 50, 50}}, LAYAR).size(), 1u);
}

// A press on a strip is always swallowed. A release is swallowed too, unless a piece is being
// dragged: then it must get through, or the piece would stay held when let go outside the window.
// Movement passes in any case.
TEST(PadaroTutorialStripTest, StripsSwallowPressesAndReleasesButLetADraggedPieceDrop) {
  struct Kasus {
    eng::InputEvent e;
    bool menyeret;
    bool telan;
  };
  const eng::TouchEvent tekan{.finger = 0, .position = {5, 5}, .pressed = true, .emulated = false};
  const eng::TouchEvent lepas{.finger = 0, .position = {5, 5}, .pressed = false, .emulated = false};
  eng::MouseButtonEvent klik;
  klik.pressed = true;
  eng::MouseButtonEvent klik_lepas;
  const std::vector<Kasus> kasus{
      {tekan, false, true},       {tekan, true, true},          {lepas, false, true},
      {lepas, true, false},       {klik, true, true},           {klik_lepas, false, true},
      {klik_lepas, true, false},  {eng::DragEvent{}, false, false}, {eng::MouseMotionEvent{}, false, false},
  };
  for (size_t i = 0; i < kasus.size(); ++i) {
    EXPECT_EQ(PadaroTutorial::telan(kasus[i].e, kasus[i].menyeret), kasus[i].telan) << i;
  }
}

// The joined rectangle reaches from the smallest corner (10, 5) to the largest (110, 60), which is
// 100 by 55. An empty one must be left out and not joined, because its corner at 0, 0 would
// stretch the result to the screen's corner.
TEST(PadaroTutorialStripTest, TwoHighlightsJoinAndAMissingOneIsIgnored) {
  const eng::Rect2 a(10, 20, 30, 40), b(100, 5, 10, 10);
  EXPECT_EQ(PadaroTutorial::gabung(a, b), eng::Rect2(10, 5, 100, 55));
  EXPECT_EQ(PadaroTutorial::gabung(a, {}), a);
  EXPECT_EQ(PadaroTutorial::gabung({}, b), b);
  EXPECT_EQ(PadaroTutorial::gabung({}, {}), eng::Rect2());
  EXPECT_EQ(PadaroTutorial::rect_ctrl(nullptr), eng::Rect2());
}

// The places are tried in a fixed order and the first without any overlap wins. If none is free,
// the one with the least covered area is taken.
TEST(PadaroTutorialCardTest, TheCardTakesTheFirstFreePlaceElseTheLeastCovered) {
  const eng::Vector2 kartu{560, 200};
  EXPECT_EQ(PadaroTutorial::posisi_kartu(kartu, LAYAR, {}), eng::Vector2(462, 62));

  struct Kasus {
    const char* apa;
    std::vector<eng::Rect2> halangan;
    eng::Vector2 harap;
  };
  // In the fourth case the top places are fully covered, 560 × 200 = 112,000, and so is the bottom
  // left. At the bottom right the obstacles cover 388 × 200 plus 172 × 12, together 79,664, which
  // is the least.
  const std::vector<Kasus> kasus{
      {"the first place covered: the top centre", {{700, 220, 50, 30}}, {360, 6}},
      {"the top centre covered too: the top left", {{700, 200, 50, 50}}, {8, 6}},
      {"the whole top covered: bottom left", {{0, 0, 1280, 300}}, {8, 512}},
      {"everything covered a little, the bottom right least",
       {{0, 0, 1280, 300}, {0, 500, 1100, 220}, {1100, 700, 180, 20}},
       {712, 512}},
      // Equal overlap everywhere: the first place stays, a later one must be clearly better.
      {"a tie keeps the first place", {{0, 0, 1280, 720}}, {462, 62}},
  };
  for (const Kasus& k : kasus) EXPECT_EQ(PadaroTutorial::posisi_kartu(kartu, LAYAR, k.halangan), k.harap) << k.apa;

  // Odd sizes still land on whole units.
  const eng::Vector2 p = PadaroTutorial::posisi_kartu({561, 201}, LAYAR, {{400, 0, 700, 300}});
  // Compared with its own rounded value, so the check holds for whichever place is chosen.
  EXPECT_EQ(p, eng::Vector2(std::round(p.x), std::round(p.y)));
}

// The stall opened in tutorial mode, as the entrance opens it, with its overlay.
class PadaroTutorialRunTest : public WarungTest {
 protected:
  // Builds the stall by hand because tutorial mode has to be set before it joins the tree. The
  // flag marks the tutorial as played before, which turns this run into a replay that may be
  // skipped.
  PadaroTutorial* buka_tutorial(bool ulang = false) {
    if (ulang) GameFlags::set_flag("tutor_warung");
    auto s = std::make_unique<PadaroShop>();
    s->penuh = true;
    s->tutorial = true;
    shop = root()->add_child(std::move(s));
    step(2);
    tutor = shop->tutor.get();
    return tutor;
  }
  eng::Vector2 tengah(const eng::Rect2& r) { return r.position + r.size * 0.5f; }
  // Sends the touch through the screen and not straight to the stall, so the strips get their
  // chance to swallow it.
  void ketuk_layar(eng::Vector2 p) {
    pointer_down(p);
    pointer_up(p);
  }
  void ketuk_obj(const ShopObject* o) {
    ASSERT_NE(o, nullptr);
    ketuk_layar(tengah(PadaroTutorial::rect_obj(o)));
    step();
  }
  // Waits first, since a control that has just appeared may not accept a touch yet.
  void ketuk_ctrl(eng::Control* c) {
    ASSERT_NE(c, nullptr);
    wait_until_tappable(c);
    ketuk_layar(tengah(c->get_screen_rect()));
    step();
  }
  // Up to `detik` seconds until the tutorial is on step i.
  bool tunggu_langkah(int i, double detik = 10.0) {
    // Moves in slices of a tenth of a second and stops as soon as the step is reached, so later
    // steps are not run past.
    for (double t = 0; t < detik && tutor->indeks() != i; t += 0.1) run_seconds(0.1);
    return tutor->indeks() == i;
  }
  void lanjut(int sesudahnya) {
    ASSERT_TRUE(tutor->tombol_lanjut()->is_visible_in_tree()) << tutor->indeks();
    ketuk_ctrl(tutor->tombol_lanjut());
    EXPECT_EQ(tutor->indeks(), sesudahnya);
  }
  Wajan* wajan() { return objek<Wajan>("Wajan1"); }
  // The pan's chicken left until it is done (or burnt), then tapped onto the rack or away.
  void goreng_sampai(Wajan::State st) {
    // The state is looked at every tenth of a second, because chicken that is done goes on to burn
    // when left in the pan.
    for (double t = 0; t < 30 && wajan()->state() != st; t += 0.1) run_seconds(0.1);
    ASSERT_EQ(wajan()->state(), st);
  }
  // Takes the chicken from its tray and drops it on the pan, as a player drags.
  void seret_ayam_ke_wajan() {
    const eng::Vector2 dari = tengah(PadaroTutorial::rect_obj(slot(2)));
    const eng::Vector2 ke = tengah(PadaroTutorial::rect_obj(wajan()));
    pointer_down(dari);
    // Eight small moves lead from the tray to the pan, so the drag passes over the places between
    // them as a finger would.
    for (int i = 1; i <= 8; ++i) pointer_move(dari + (ke - dari) * (static_cast<float>(i) / 8.0f));
    pointer_up(ke);
    step();
  }
  // Does what the current step asks, as a player would, until step `sampai` (or a step that
  // does not move on).
  void mainkan(int sampai) {
    // The limit of 60 rounds ends the loop even if a step keeps sending the player back.
    for (int kali = 0; kali < 60 && tutor->indeks() < sampai; ++kali) {
      step();  // a step already done moves on by itself
      const int i = tutor->indeks();
      if (i >= sampai) return;
      // On this counter a free place always exists: the card never covers what to touch.
      const eng::Rect2 r = tutor->sorotan();
      if (tutor->kartu()->is_visible_in_tree() && r.size.x > 0) {
        EXPECT_FALSE(tutor->kartu()->get_global_rect().intersects(r)) << "step " << i;
      }
      // Nor what the customer says: beside an ordinary card, and below the payment window while
      // the compact card holds the top of the screen.
      const ShopCustomer* c = shop->pelanggan();
      const eng::Control* balon = c ? c->balon() : nullptr;
      if (tutor->kartu()->is_visible_in_tree() && balon && balon->is_visible_in_tree()) {
        const eng::Rect2 b = balon->get_global_rect();
        EXPECT_FALSE(tutor->kartu()->get_global_rect().intersects(b)) << "step " << i;
        EXPECT_TRUE(b.position.x >= 0 && b.position.y >= 0 && b.end().x <= PadaroShop::BASE_SIZE.x &&
                    b.end().y <= PadaroShop::BASE_SIZE.y)
            << "step " << i;
        // The two payment windows are looked up anew in each round and may be missing or hidden,
        // so both are tested before their place is compared with the speech bubble.
        for (const eng::Control* jendela : {shop->panel_kembalian()->get_node_as<eng::Control>("Isi/Tengah/Kartu"),
                                            shop->panel_qris()->get_node_as<eng::Control>("Isi/Area")}) {
          if (jendela && jendela->is_visible_in_tree()) {
            EXPECT_FALSE(jendela->get_global_rect().intersects(b)) << "step " << i;
          }
        }
      }
      lakukan(i);
      // A failed ASSERT leaves just the helper it stands in, so the loop has to check for it and
      // stop by itself.
      if (::testing::Test::HasFatalFailure()) return;
      step();
      // Without this, a stuck step would be repeated until the round limit and the test would not
      // say which one it was.
      if (tutor->indeks() == i) {
        ADD_FAILURE() << "step " << i << " did not move on";
        return;
      }
    }
  }
  void pilih_nampan(size_t i, const char* nama) {
    ketuk_obj(slot(i));
    ASSERT_TRUE(shop->picker_terbuka()) << i;
    // While the picker is open the frame goes away, although the step itself has not changed.
    EXPECT_EQ(tutor->sorotan(), eng::Rect2()) << "no frame over the picker";
    ASSERT_TRUE(tap_control_with_text(nama)) << nama;
  }
  // Pays the change by tapping notes in the drawer, beginning with the largest kind that still
  // fits. A kind is used while the drawer has such notes and they do not exceed what is owed. The
  // amount shown on the card must be the same one the panel asks for.
  void kasih_kembalian() {
    ChangePanel* kembalian = shop->panel_kembalian();
    int64_t sisa = kembalian->kembalian();
    EXPECT_EQ(sisa, 20000 - tutor->total({"nasi", "telur"}));
    EXPECT_NE(tutor->label_isi()->text().find(PadaroState::rupiah(sisa)), std::string::npos);
    for (auto it = PadaroState::kas.rbegin(); it != PadaroState::kas.rend() && sisa > 0; ++it) {
      for (int64_t n = 0; n < it->second && it->first <= sisa; ++n) {
        UangLembar* u = nullptr;
        for (UangLembar* x : kembalian->find_descendants<UangLembar>()) {
          // Notes are found by name, "Laci" followed by their value, and hidden ones are passed
          // over because they cannot be tapped.
          if (x->name() == "Laci" + std::to_string(it->first) && x->is_visible_in_tree()) u = x;
        }
        ketuk_ctrl(u);
        sisa -= it->first;
      }
    }
    // The drawer must be able to make the amount exactly; otherwise the hand-over button would be
    // tapped with change still owed.
    ASSERT_EQ(sisa, 0);
    ASSERT_TRUE(tap_control_with_text("Serahkan Kembalian ✓"));
  }
  // Drags the card from its resting place to the target and holds it there until the scan is done,
  // at most 300 frames, before letting go. Both points are relative to the window's area, so its
  // place on the screen is added to each.
  void scan_qris() {
    QrisPanel* qris = shop->panel_qris();
    qris->goyang = 0;
    run_seconds(0.4);
    const eng::Vector2 asal = qris->get_node_as<eng::Control>("Isi/Area")->get_screen_rect().position;
    pointer_down(asal + QrisPanel::RUMAH_KARTU);
    pointer_move(asal + qris->rect_target(0).center());
    for (int i = 0; i < 300 && !qris->done; ++i) step();
    pointer_up(asal + qris->rect_target(0).center());
  }
  // Maps each step to what its card asks for. The cases follow the step numbers, so they have to
  // be kept in line with the tutorial's list; a number without a case, such as the last step, is
  // reported as a failure.
  void lakukan(int i) {
    switch (i) {
      case 0: case 4: case 7: case 12: case 23:
        if (i == 4) {
          EXPECT_EQ(tutor->sorotan(), PadaroTutorial::rect_ctrl(shop->btn_kelola()));
          // The button is highlighted, but the step waits for Lanjut, so the strips must swallow
          // this tap.
          ketuk_ctrl(shop->btn_kelola());
          EXPECT_FALSE(KelolaPanel::is_open()) << "Kelola is only shown";
        }
        lanjut(i + 1);
        return;
      case 1: pilih_nampan(0, "Nasi Putih"); return;
      case 2: pilih_nampan(1, "Telur Dadar"); return;
      case 3: pilih_nampan(2, "Ayam Goreng"); return;
      case 5: ketuk_ctrl(shop->btn_buka()); return;
      // Nothing to tap here: these steps end when the stall itself moves on.
      case 6: case 14: tunggu_langkah(i + 1); return;
      case 8:
        EXPECT_EQ(shop->order_items, (std::vector<std::string>{"nasi", "telur"}));
        ketuk_obj(objek<ShopObject>("TumpukanPiring"));
        return;
      case 9: case 19:
        ketuk_obj(slot(0));
        // The first customer gets egg from the second tray, the second one fried chicken from the
        // rack. The cast gives both sides of the choice a common type.
        ketuk_obj(i == 9 ? static_cast<ShopObject*>(slot(1)) : rak("ayam"));
        return;
      case 10: case 20:
        ketuk_ctrl(shop->btn_selesaikan());
        tunggu_langkah(i + 1);
        return;
      case 11:
        EXPECT_EQ(tutor->kartu()->size().x, PadaroTutorial::LEBAR_KARTU_RINGKAS);
        EXPECT_TRUE(tutor->strip_tampak().empty()) << "the change panel takes every touch";
        kasih_kembalian();
        tunggu_langkah(12);
        return;
      case 13: case 22: tunggu_langkah(i + 1); return;
      case 15:
        EXPECT_TRUE(shop->order_bungkus);
        ketuk_obj(objek<ShopObject>("Bungkusan"));
        return;
      case 16: ketuk_obj(wajan()); return;
      case 17: seret_ayam_ke_wajan(); return;
      case 18:
        goreng_sampai(Wajan::State::MATANG);
        ketuk_obj(wajan());
        return;
      case 21: {
        // Read before the scan, so the payment can be checked as a difference whatever the balance
        // was.
        const int64_t bank = PadaroState::saldo_bank;
        scan_qris();
        tunggu_langkah(22);
        EXPECT_EQ(PadaroState::saldo_bank, bank + tutor->total({"nasi", "ayam"}));
        return;
      }
      case 24: ketuk_ctrl(shop->btn_tutup()); tunggu_langkah(25); return;
      default: ADD_FAILURE() << "no action for step " << i;
    }
  }
  PadaroTutorial* tutor = nullptr;
};

TEST_F(PadaroTutorialRunTest, TheFirstCardBlocksTheCounterUntilLanjutAndTheFirstRunHasNoSkip) {
  ASSERT_NE(buka_tutorial(), nullptr);
  EXPECT_EQ(tutor->indeks(), 0);
  ASSERT_TRUE(tutor->kartu()->is_visible_in_tree());
  EXPECT_EQ(tutor->label_judul()->text(), "Selamat datang di dapur Padaro!");
  EXPECT_TRUE(tutor->tombol_lanjut()->is_visible_in_tree());
  EXPECT_FALSE(tutor->tombol_lewati()->is_visible_in_tree()) << "the first run must be played through";
  EXPECT_EQ(tutor->strip_tampak(), std::vector<eng::Rect2>{eng::Rect2(0, 0, 1280, 720)});
  EXPECT_EQ(tutor->kartu()->size().x, PadaroTutorial::LEBAR_KARTU);

  // The first tray, under the strip: nothing opens.
  ketuk_layar(tengah(PadaroTutorial::rect_obj(slot(0))));
  step(2);
  EXPECT_FALSE(shop->picker_terbuka());
  ASSERT_TRUE(tap_control_with_text("Lanjut"));
  EXPECT_EQ(tutor->indeks(), 1);
}

// The window has its own buttons, so card and strips must both step aside while it is open. They
// come back on the same step, and four strips show that its highlight is open again.
TEST_F(PadaroTutorialRunTest, KelolaOpenedHidesTheCardAndFreesTheScreenUntilItCloses) {
  ASSERT_NE(buka_tutorial(), nullptr);
  mainkan(1);
  shop->buka_kelola();
  step(2);
  ASSERT_TRUE(KelolaPanel::is_open());
  EXPECT_FALSE(tutor->kartu()->is_visible_in_tree());
  EXPECT_TRUE(tutor->strip_tampak().empty());
  KelolaPanel::instance->closed.emit();
  step(2);
  ASSERT_FALSE(KelolaPanel::is_open());
  EXPECT_TRUE(tutor->kartu()->is_visible_in_tree());
  EXPECT_EQ(tutor->strip_tampak().size(), 4u);
}

// Skipping ends the tutorial for good. The signal carries true for a skipped run and must not be
// sent again, even when the tutorial is told to advance or the shift really starts afterwards.
TEST_F(PadaroTutorialRunTest, SkippingAReplayLeavesTheStallToThePlayerAndIsAnnouncedOnce) {
  ASSERT_NE(buka_tutorial(true), nullptr);
  std::vector<bool> diumumkan;
  tutor->selesai.connect([&diumumkan](bool lewat) { diumumkan.push_back(lewat); });
  ASSERT_TRUE(tutor->tombol_lewati()->is_visible_in_tree()) << "a replay may be skipped";
  ASSERT_TRUE(tap_control_with_text("Lewati tutorial"));
  step();
  EXPECT_EQ(diumumkan, std::vector<bool>{true});
  EXPECT_TRUE(tutor->sudah_selesai());
  EXPECT_FALSE(tutor->kartu()->is_visible_in_tree());
  EXPECT_TRUE(tutor->strip_tampak().empty());
  EXPECT_EQ(tutor->sorotan(), eng::Rect2());

  // The counter takes touches again, and later changes of the stall are left alone.
  ketuk_layar(tengah(PadaroTutorial::rect_obj(slot(1))));
  step(2);
  EXPECT_TRUE(shop->picker_terbuka());
  shop->tutup_picker();
  // Asked to go on after its end, the tutorial has to stay silent.
  tutor->maju();
  shop->start_shift();
  step(3);
  EXPECT_EQ(diumumkan.size(), 1u);
  EXPECT_FALSE(tutor->kartu()->is_visible_in_tree());
}

// The shift is opened and closed by direct calls while the tutorial still stands near its
// beginning. The report then makes the steps between pointless, so it goes straight to the last
// card and does not count as finished yet.
TEST_F(PadaroTutorialRunTest, TheReportOpeningEarlyJumpsToTheLastStep) {
  ASSERT_NE(buka_tutorial(true), nullptr);
  // Two trays are filled by hand so that the stall has something on display when it opens.
  shop->set_nampan(*slot(0), "nasi");
  shop->set_nampan(*slot(1), "telur");
  shop->start_shift();
  shop->end_shift(false);
  for (int i = 0; i < 300 && shop->fase != PadaroShop::Fase::LAPORAN; ++i) step();
  ASSERT_EQ(shop->fase, PadaroShop::Fase::LAPORAN);
  step();
  EXPECT_EQ(tutor->indeks(), 25);
  EXPECT_EQ(tutor->label_judul()->text(), "Tutorial selesai!");
  EXPECT_FALSE(tutor->tombol_lewati()->is_visible_in_tree()) << "no skip on the last card";
  EXPECT_TRUE(tutor->strip_tampak().empty()) << "the report takes every touch";
  EXPECT_FALSE(tutor->sudah_selesai());
  // The card is read with the report: it leaves the report's title and stars in sight.
  EXPECT_TRUE(kepala_laporan_tampak(tutor->kartu()->get_global_rect()));
}

// Carries out steps 0 to 24 through touches and waiting. The totals at the end show that both
// practice customers were really served, and that the QR takings equal the second one's bill.
TEST_F(PadaroTutorialRunTest, TheWholeFirstShiftIsPlayedThroughByDoingWhatEachCardAsks) {
  ASSERT_NE(buka_tutorial(), nullptr);
  int closed = 0;
  shop->closed.connect([&closed] { ++closed; });
  mainkan(25);
  ASSERT_EQ(tutor->indeks(), 25);
  EXPECT_EQ(tutor->label_judul()->text(), "Tutorial selesai!");
  // Step 25 may be reached before the report is up, so the test waits for the phase itself, at
  // most 300 frames.
  for (int i = 0; i < 300 && shop->fase != PadaroShop::Fase::LAPORAN; ++i) step();
  step();
  EXPECT_TRUE(tutor->strip_tampak().empty());
  EXPECT_FALSE(tutor->sudah_selesai()) << "the last card stays until the stall closes";
  EXPECT_EQ(shop->stats["dilayani"], 2);
  EXPECT_EQ(shop->stats["qris"], tutor->total({"nasi", "ayam"}));
  ASSERT_TRUE(tap_control_with_text("Oke"));
  EXPECT_EQ(closed, 1);
}

// Looks at two ways of leaving the expected order: a dish dropped on a tray outside the window,
// and a dish taken away after its step was done. The first is accepted, the second sends the
// tutorial back to the step that puts it on display.
TEST_F(PadaroTutorialRunTest, ADragFromTheWindowDropsOutsideItAndALostDishSendsThePlayerBack) {
  ASSERT_NE(buka_tutorial(), nullptr);
  mainkan(2);
  shop->set_nampan(*slot(1), "ayam");
  step();
  ketuk_obj(slot(2));
  EXPECT_FALSE(shop->picker_terbuka()) << "the third tray is not the one asked for";
  // The second tray dragged onto the third, which lies under a strip: the trays swap.
  const eng::Vector2 dari = tengah(PadaroTutorial::rect_obj(slot(1)));
  const eng::Vector2 ke = tengah(PadaroTutorial::rect_obj(slot(2)));
  pointer_down(dari);
  for (int i = 1; i <= 8; ++i) pointer_move(dari + (ke - dari) * (static_cast<float>(i) / 8.0f));
  // The release happens over a strip, which lets it through because a piece is being dragged.
  pointer_up(ke);
  step();
  EXPECT_EQ(slot(2)->item_id(), "ayam");
  EXPECT_EQ(slot(1)->item_id(), "");
  mainkan(4);
  ASSERT_EQ(tutor->indeks(), 4) << "the chicken already on display ends its step at once";

  // Rice taken off the display again: back to the first tray, so the stall can still open.
  shop->set_nampan(*slot(0), "");
  step(2);
  EXPECT_EQ(tutor->indeks(), 1);
  // Replays from the first tray; the egg and chicken steps are still fulfilled and pass without a
  // tap.
  mainkan(6);
  EXPECT_EQ(shop->fase, PadaroShop::Fase::BUKA);
}

// How far the player is sent back depends on the oil. With none left the pan has to be prepared
// again, step 16; with oil still in it, putting in new chicken is enough, step 17. Either way the
// practice chicken is refilled when it runs out, so the lesson can be finished.
TEST_F(PadaroTutorialRunTest, BurntChickenSendsThePlayerBackAndBurningTheLastPieceStillEndsTheRun) {
  ASSERT_NE(buka_tutorial(), nullptr);
  mainkan(16);
  // One piece of chicken and one portion of oil left.
  PadaroState::stok["ayam"] = 1;
  PadaroState::minyak = 1;
  mainkan(18);
  // Kept to show that the card's text changes within the same step once the piece is burnt.
  const std::string biasa = tutor->label_isi()->text();
  goreng_sampai(Wajan::State::GOSONG);
  step();
  EXPECT_NE(tutor->label_isi()->text(), biasa);
  // Searching backwards from position 0 can match at the very start alone, so this tests how the
  // text begins.
  EXPECT_EQ(tutor->label_isi()->text().rfind("Yah, gosong!", 0), 0u);
  // Tapping the pan throws the burnt piece away, and that is what leaves the learner without
  // chicken and triggers the refill.
  ketuk_obj(wajan());
  step();
  EXPECT_EQ(tutor->indeks(), 16) << "the oil ran out with the burnt piece";
  EXPECT_EQ(PadaroState::stok["ayam"], PadaroTutorial::AYAM_LATIHAN);
  EXPECT_EQ(PadaroState::minyak, PadaroTutorial::MINYAK_LATIHAN);

  mainkan(18);
  goreng_sampai(Wajan::State::GOSONG);
  ketuk_obj(wajan());
  step();
  EXPECT_EQ(tutor->indeks(), 17) << "the pan still has oil";
  mainkan(25);
  EXPECT_EQ(tutor->indeks(), 25);
  EXPECT_EQ(shop->stats["dilayani"], 2);
}

}  // namespace
}  // namespace padaro
