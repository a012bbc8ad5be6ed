// The stall's hands: the tray picker (only dishes the stall may sell) and moving trays in set-up,
// carrying raw pieces to the pans, filling the serving tray, Undo and Clear, the display's pages
// and the stage's fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/button.hpp"
#include "engine/grid_container.hpp"
#include "engine/gui.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/halaman_tombol.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/qris_panel.hpp"
#include "stall/resep_lauk.hpp"
#include "stall/rak_matang.hpp"
#include "stall/shop_customer.hpp"
#include "stall/change_panel.hpp"
#include "stall/stock_bowl.hpp"
#include "stall/tatakan.hpp"
#include "stall/tatakan_source.hpp"
#include "stall/wajan.hpp"
#include "stall/warung_fixture.hpp"

namespace padaro {
namespace {

using PadaroShopInputTest = WarungTest;

TEST_F(PadaroShopInputTest, ThePickerListsWhatCanBeShownAndGreysWhatIsShownElsewhere) {
  // Without a pan the stall cannot fry, which is what keeps "ayam" off the list further down.
  PadaroState::peralatan["wajan"] = 0;
  buka({"", "telur", "kangkung"});
  PadaroState::stok["telur"] = 0;     // shown elsewhere: listed, disabled, even without stock
  PadaroState::stok["kangkung"] = 4;  // shown elsewhere
  PadaroState::stok["bihun"] = 0;     // no stock, not shown: left out
  PadaroState::stok["oreg"] = 3;
  // Pressing an empty tray opens the picker at once.
  shop->tekan(slot(0)->position());
  ASSERT_TRUE(shop->picker_terbuka());
  const auto p = pilihan();
  // Finds a dish in the picker's list of ids and enabled flags. A null result means the dish is
  // left out, while an entry with false means it is listed but greyed; the checks below need to
  // tell these apart. The pointer leads into p, so p must stay alive.
  auto cari = [&p](const std::string& id) -> const std::pair<std::string, bool>* {
    for (const auto& e : p) {
      if (e.first == id) return &e;
    }
    return nullptr;
  };
  ASSERT_NE(cari("telur"), nullptr);
  EXPECT_FALSE(cari("telur")->second);
  ASSERT_NE(cari("kangkung"), nullptr);
  EXPECT_FALSE(cari("kangkung")->second);
  ASSERT_NE(cari("oreg"), nullptr);
  EXPECT_TRUE(cari("oreg")->second);
  EXPECT_EQ(cari("bihun"), nullptr);
  EXPECT_EQ(cari("sambal_merah"), nullptr) << "sides live in their bowls";
  EXPECT_EQ(cari("ayam"), nullptr) << "no pan, no fried dish";

  // While it is open the counter takes no press.
  shop->tekan(slot(1)->position());
  // The pressed tray holds a dish and would normally be picked up at once, so holding nothing
  // shows that the open picker blocked the press.
  EXPECT_FALSE(shop->memegang());
  // Choosing a dish closes the picker and also writes the display that is saved.
  shop->set_nampan(*slot(0), "oreg");
  EXPECT_FALSE(shop->picker_terbuka());
  EXPECT_EQ(PadaroState::etalase[0], "oreg");

  // The tray's own dish without stock is not offered for it.
  PadaroState::stok["kangkung"] = 0;
  PadaroState::peralatan["wajan"] = 1;
  // Tray 2 holds kangkung itself, so the rule for dishes shown elsewhere does not apply and the
  // missing stock takes it off the list. With one pan owned, "ayam" is now offered.
  shop->open_nampan_picker(*slot(2));
  const auto q = pilihan();
  EXPECT_TRUE(std::none_of(q.begin(), q.end(), [](const auto& e) { return e.first == "kangkung"; }));
  EXPECT_TRUE(std::any_of(q.begin(), q.end(), [](const auto& e) { return e.first == "ayam"; }));
}

TEST_F(PadaroShopInputTest, ADishWhoseRecipeIsNotLearnedIsNotOfferedAndKeepsItsStock) {
  // Learned recipes are kept as flags, so clearing the flags leaves these four dishes unlearned.
  GameFlags::reset();
  PadaroState::peralatan["wajan"] = 1;
  buka({"", "tahu_goreng"});
  for (const char* id : {"tahu_goreng", "tempe_goreng", "perkedel", "terong_balado"}) PadaroState::stok[id] = 10;
  // An old display holding a dish the stall may not sell gives the tray up.
  EXPECT_EQ(slot(1)->item_id(), "");
  shop->open_nampan_picker(*slot(0));
  // Reads the list anew on each call, because the picker is opened a second time below with one
  // more recipe known.
  auto ada = [this](const std::string& id) {
    const auto p = pilihan();
    return std::any_of(p.begin(), p.end(), [&id](const auto& e) { return e.first == id; });
  };
  EXPECT_TRUE(ada("nasi"));
  for (const char* id : {"tahu_goreng", "tempe_goreng", "perkedel", "terong_balado"}) {
    EXPECT_FALSE(ada(id)) << id << ": the recipe is not learned";
    EXPECT_EQ(PadaroState::stok[id], 10) << id;
  }
  shop->tutup_picker();
  // One flag, the prefix plus the dish id, unlocks one dish: tahu_goreng appears and tempe_goreng
  // stays away.
  GameFlags::set_flag(std::string(ResepLauk::PREFIKS) + "tahu_goreng");
  shop->open_nampan_picker(*slot(0));
  EXPECT_TRUE(ada("tahu_goreng"));
  EXPECT_FALSE(ada("tempe_goreng"));
}

TEST_F(PadaroShopInputTest, InSetUpATapOpensThePickerAndADragPastEighteenSwaps) {
  buka();
  const eng::Vector2 a = slot(0)->position();
  const eng::Vector2 b = slot(1)->position();
  // Moved 17 units: still a tap, so the picker opens on release.
  shop->tekan(a);
  // A tray with a dish is only held on the press, because it is not yet known whether a tap or a
  // drag follows. An empty tray has nothing to drag and opens the picker straight away.
  ASSERT_TRUE(shop->memegang());
  shop->geser(a + eng::Vector2{17, 0});
  EXPECT_FALSE(shop->dragging());
  shop->lepas(a + eng::Vector2{17, 0});
  EXPECT_TRUE(shop->picker_terbuka());
  EXPECT_FALSE(shop->memegang());
  shop->tutup_picker();

  // Dragged onto the same tray or onto nothing: no change.
  for (eng::Vector2 ke : {a + eng::Vector2{30, 0}, eng::Vector2{300, 100}}) {
    shop->tekan(a);
    shop->geser(ke);
    EXPECT_TRUE(shop->dragging());
    shop->lepas(ke);
    EXPECT_FALSE(shop->picker_terbuka());
    EXPECT_EQ(slot(0)->item_id(), "nasi");
  }

  // A drop on another tray exchanges the two dishes, both on the counter and in the saved display.
  // If one of the two fell behind, the trays would come back wrong after a reload.
  shop->tekan(a);
  shop->geser(b);
  shop->lepas(b);
  EXPECT_EQ(slot(0)->item_id(), "telur");
  EXPECT_EQ(slot(1)->item_id(), "nasi");
  EXPECT_EQ(PadaroState::etalase[0], "telur");
  EXPECT_EQ(PadaroState::etalase[1], "nasi");
  EXPECT_EQ(slot(0)->modulate().a, 1.0f) << "the carried tray is drawn whole again";
  EXPECT_FALSE(shop->memegang());
}

TEST_F(PadaroShopInputTest, DishesGoOnAPlateOnceEachAndStockIsTakenPerPortion) {
  buka_shift();
  PadaroState::stok["nasi"] = 5;
  PadaroState::stok["sambal_merah"] = 3;
  PadaroState::peralatan["wadah_sambal_merah"] = 1;
  // The bowl was bought after the counter was set up, so the objects are refreshed to make it
  // appear; the tap on Bowl_sambal_merah below needs it.
  shop->_refresh_objects();
  Tatakan* t = shop->tatakan();
  ASSERT_NE(t, nullptr);

  // With no plate or paper there is nowhere to put the rice, so the tap ends in a hint and takes
  // no stock.
  ketuk(*slot(0));
  EXPECT_EQ(shop->teks_toast(), "Ambil piring (makan sini) atau bungkus dulu!");
  EXPECT_EQ(PadaroState::stok["nasi"], 5);
  ambil_piring();
  ASSERT_EQ(t->mode(), Tatakan::Mode::PIRING);
  ketuk(*slot(0));
  ketuk(*objek<StockBowl>("Bowl_sambal_merah"));
  EXPECT_EQ(t->isi(), (std::vector<std::string>{"nasi", "sambal_merah"}));
  EXPECT_EQ(PadaroState::stok["nasi"], 4);
  EXPECT_EQ(PadaroState::stok["sambal_merah"], 2);
  // A dish goes on a plate once, so the second tap is refused before stock is touched and the
  // count stays at 4.
  ketuk(*slot(0));
  EXPECT_EQ(shop->teks_toast(), "Nasi Putih sudah ada di tatakan");
  EXPECT_EQ(PadaroState::stok["nasi"], 4);

  // The wrapping paper takes over the plate's dishes.
  ketuk(*objek<TatakanSource>("Bungkusan"));
  EXPECT_EQ(t->mode(), Tatakan::Mode::BUNGKUS);
  EXPECT_EQ(shop->teks_toast(), "Tatakan diganti, isinya ikut dipindah");
  EXPECT_EQ(t->isi().size(), 2u);

  // An empty rack tells the player to fry first.
  ketuk(*rak("ayam"));
  EXPECT_EQ(shop->teks_toast(), "Belum ada Ayam Goreng matang. Goreng dulu!");
}

TEST_F(PadaroShopInputTest, ARawPieceIsCarriedByTwoTapsOntoAnOiledPan) {
  buka_shift();
  Wajan* pan = objek<Wajan>("Wajan1");
  ASSERT_NE(pan, nullptr);
  // The first tap on an empty pan pours the oil; raw pieces are accepted only after that.
  ketuk(*pan);
  ASSERT_EQ(pan->state(), Wajan::State::MINYAK);
  const int64_t ayam = PadaroState::stok["ayam"];

  // A press that misses everything lets the piece go.
  ketuk(*slot(2));
  ASSERT_EQ(shop->held(), "ayam");
  EXPECT_EQ(shop->teks_toast(), "Taruh di wajan yang ada minyaknya");
  shop->tekan({300, 60});
  EXPECT_FALSE(shop->memegang());
  EXPECT_EQ(pan->state(), Wajan::State::MINYAK);
  EXPECT_EQ(PadaroState::stok["ayam"], ayam);

  ketuk(*slot(2));
  shop->tekan(pan->position());
  EXPECT_FALSE(shop->memegang());
  EXPECT_EQ(pan->state(), Wajan::State::GORENG);
  EXPECT_EQ(PadaroState::stok["ayam"], ayam - 1);

  // No raw stock left: nothing to carry.
  PadaroState::stok["ayam"] = 0;
  ketuk(*slot(2));
  EXPECT_FALSE(shop->memegang());
  EXPECT_EQ(shop->teks_toast(), "Stok Ayam Goreng mentah habis!");

  // A fried piece comes off its rack without touching stock.
  run_seconds(6.2);
  ketuk(*pan);
  ASSERT_EQ(rak("ayam")->jumlah, 1);
  ambil_piring();
  ketuk(*rak("ayam"));
  EXPECT_EQ(rak("ayam")->jumlah, 0);
  EXPECT_TRUE(shop->tatakan()->has("ayam"));
  // Stock was already taken when the piece went into the pan; taking it again from the rack would
  // charge the portion twice.
  EXPECT_EQ(PadaroState::stok["ayam"], 0);
}

TEST_F(PadaroShopInputTest, UndoAndClearGiveDishesBackAndAFullRackSendsThePieceToStock) {
  buka_shift();
  PadaroState::stok["nasi"] = 5;
  PadaroState::stok["telur"] = 5;
  // Chicken stock starts at zero so that a fried piece which lands in stock instead of on its rack
  // shows up at once.
  PadaroState::stok["ayam"] = 0;
  RakMatang* r = rak("ayam");
  r->jumlah = 2;
  ambil_piring();
  shop->undo_tatakan();
  EXPECT_EQ(shop->teks_toast(), "Tatakan sudah kosong");

  ketuk(*slot(0));
  ketuk(*r);
  ASSERT_EQ(r->jumlah, 1);
  // Undo takes back the last dish first: the chicken returns to its rack, and the next Undo
  // returns the rice to stock.
  shop->undo_tatakan();
  EXPECT_EQ(r->jumlah, 2) << "a fried piece goes back onto its rack";
  EXPECT_EQ(PadaroState::stok["ayam"], 0);
  shop->undo_tatakan();
  EXPECT_EQ(PadaroState::stok["nasi"], 5);
  EXPECT_EQ(shop->tatakan()->mode(), Tatakan::Mode::PIRING) << "Undo keeps the plate";

  ketuk(*slot(0));
  ketuk(*slot(1));
  ketuk(*r);
  // The rack held 2 and gave one away; filling it to the limit leaves that piece no place to
  // return to. Clear must then add it to stock, 0 + 1 = 1, and not push the rack past its limit.
  r->jumlah = r->maks;  // the rack filled up meanwhile
  shop->clear_tatakan();
  EXPECT_TRUE(shop->tatakan()->isi().empty());
  // Clear also removes the plate, while Undo leaves it standing.
  EXPECT_EQ(shop->tatakan()->mode(), Tatakan::Mode::KOSONG);
  EXPECT_EQ(PadaroState::stok["nasi"], 5);
  EXPECT_EQ(PadaroState::stok["telur"], 5);
  EXPECT_EQ(r->jumlah, r->maks);
  EXPECT_EQ(PadaroState::stok["ayam"], 1) << "no room on the rack: the portion goes to stock";
}

TEST_F(PadaroShopInputTest, TheServingTrayGivesItsDishesBackWhenTheShiftEnds) {
  buka_shift();
  PadaroState::stok["nasi"] = 5;
  ambil_piring();
  ketuk(*slot(0));
  ASSERT_EQ(PadaroState::stok["nasi"], 4);
  // The rice on the plate was paid for with stock, 5 - 1 = 4, and was never served, so closing the
  // shift must bring the count back to 5.
  shop->end_shift(false);
  EXPECT_EQ(PadaroState::stok["nasi"], 5);
  EXPECT_TRUE(shop->tatakan()->isi().empty());
}

TEST_F(PadaroShopInputTest, ASaveDuringAShiftWritesTheCounterFoodBack) {
  // Two pans are needed so that more pieces are in use than the rack has room for.
  PadaroState::peralatan["wajan"] = 2;
  buka_shift();
  PadaroState::stok["nasi"] = 5;
  PadaroState::stok["ayam"] = 5;
  RakMatang* r = rak("ayam");
  r->jumlah = r->maks - 1;
  ambil_piring();
  ketuk(*slot(0));
  ketuk(*r);  // one piece off the rack onto the plate: the rack has two free places now
  for (const char* nama : {"Wajan1", "Wajan2"}) {
    Wajan* pan = objek<Wajan>(nama);
    ketuk(*pan);
    ketuk(*slot(2));
    shop->tekan(pan->position());
    ASSERT_EQ(pan->state(), Wajan::State::GORENG) << nama;
  }
  // Each pan took one raw piece, 5 - 2 = 3. The piece on the plate came from the rack and changed
  // no stock.
  ASSERT_EQ(PadaroState::stok["ayam"], 3);
  ASSERT_EQ(PadaroState::stok["nasi"], 4);

  // Prepares the food on the counter for the save that to_dict then writes; the order of the two
  // calls matters.
  shop->_simpan_rak();
  const eng::Dictionary d = PadaroState::to_dict();
  const eng::Dictionary* stok = d.find("stok")->dictionary_ptr();
  const eng::Dictionary* raks = d.find("rak_matang")->dictionary_ptr();
  ASSERT_NE(stok, nullptr);
  ASSERT_NE(raks, nullptr);
  // Two pans and the plate's piece: the rack's two free places take two, one goes to stock.
  EXPECT_EQ(raks->get_int("ayam", 0), r->maks);
  // Live stock of 3 plus the one piece the rack cannot take gives 4. The rice on the plate is
  // added in the same way, 4 + 1 = 5.
  EXPECT_EQ(stok->get_int("ayam", 0), 4);
  EXPECT_EQ(stok->get_int("nasi", 0), 5);
  EXPECT_EQ(PadaroState::stok["nasi"], 4) << "the live shift keeps its plate";

  // Once the shift has given everything back, a save writes stock as it stands.
  shop->end_shift(false);
  // The shift has already returned its food, so this call must clear what the earlier save added;
  // otherwise those portions would be counted a second time.
  shop->_simpan_rak();
  EXPECT_EQ(PadaroState::to_dict().find("stok")->dictionary_ptr()->get_int("ayam", 0), PadaroState::stok["ayam"]);
  // The total at the start was 5 raw pieces and maks - 1 on the rack, which is 4 + maks. Pieces
  // may change places, but the sum must hold.
  EXPECT_EQ(PadaroState::stok["ayam"] + r->jumlah, 4 + r->maks) << "no piece lost or doubled";
}

TEST_F(PadaroShopInputTest, SavedRacksAreCappedToTheRackAndBelowZeroReadsZero) {
  PadaroState::rak_matang = {{"ayam", 99}, {"ikan", -3}};
  // Rack pieces last for the day they were fried. Marking them as today's keeps them, so the
  // limits at both ends can be tested.
  PadaroState::rak_hari = cal->get_total_day();
  buka({"nasi"});
  EXPECT_EQ(rak("ayam")->jumlah, rak("ayam")->maks);
  EXPECT_EQ(rak("ikan")->jumlah, 0);
  EXPECT_TRUE(rak("ayam")->is_visible()) << "a rack with pieces shows, displayed or not";
  EXPECT_FALSE(rak("ikan")->is_visible());
  // Yesterday's pieces are thrown away.
  shop->queue_free();
  step();
  PadaroState::rak_matang = {{"ayam", 2}};
  PadaroState::rak_hari = cal->get_total_day() - 1;
  buka({"nasi"});
  EXPECT_EQ(rak("ayam")->jumlah, 0);
  // The saved record is emptied along with the rack, so the old pieces cannot come back through a
  // later load.
  EXPECT_TRUE(PadaroState::rak_matang.empty());
}

TEST_F(PadaroShopInputTest, APaymentPanelHoldsTheCounterAndThePlateTicksTheOrderBoard) {
  buka_shift();
  PadaroState::stok["nasi"] = 5;
  ShopCustomer* c = shop->pelanggan();
  ASSERT_NE(c, nullptr);
  c->show();
  // Gives the customer a fixed order of two dishes, so the ticks on the board can be checked one
  // by one as the plate fills.
  c->say_pesanan("", {{"nasi", "Nasi Putih", 1}, {"telur", "Telur Dadar", 1}}, false);
  ambil_piring();
  ketuk(*slot(0));
  EXPECT_TRUE(c->ceklis().at("nasi").ok);
  EXPECT_FALSE(c->ceklis().at("telur").ok);

  // Each of the two payment panels is shown alone, since either one has to block the counter by
  // itself. The tap on the egg tray must then leave the plate as it is.
  for (eng::Control* panel : {static_cast<eng::Control*>(shop->panel_kembalian()),
                              static_cast<eng::Control*>(shop->panel_qris())}) {
    ASSERT_NE(panel, nullptr);
    panel->show();
    EXPECT_FALSE(shop->_interactive());
    ketuk(*slot(1));
    EXPECT_FALSE(shop->tatakan()->has("telur"));
    panel->hide();
  }
  // The same tap works once both panels are hidden, which proves that the panels stopped it and
  // not a missing plate or stock.
  ketuk(*slot(1));
  EXPECT_TRUE(c->ceklis().at("telur").ok);
}

TEST_F(PadaroShopInputTest, PressesWhileFrozenDoNothing) {
  buka_shift();
  PadaroState::stok["nasi"] = 5;
  ambil_piring();
  shop->_set_paused(true);
  ketuk(*slot(0));
  shop->clear_tatakan();
  EXPECT_EQ(PadaroState::stok["nasi"], 5);
  // Clear would have set the tray to KOSONG and returned the rice, so a plate still standing shows
  // that the call was refused while paused.
  EXPECT_EQ(shop->tatakan()->mode(), Tatakan::Mode::PIRING);
}

TEST_F(PadaroShopInputTest, PagesFollowTheTraysOwnedAndTheExtraDisplay) {
  struct Kasus {
    int64_t nampan;
    int64_t tambahan;
    int halaman;
    int terlihat_hal_2;
  } kasus[] = {{3, 0, 1, 0}, {8, 0, 1, 0}, {9, 0, 2, 1}, {3, 1, 2, 0}, {16, 1, 2, 8}};
  for (const Kasus& k : kasus) {
    PadaroState::peralatan["nampan"] = k.nampan;
    PadaroState::peralatan["etalase_tambahan"] = k.tambahan;
    buka({"nasi", "", "", "", "", "", "", "", "telur"});
    EXPECT_EQ(shop->jumlah_halaman(), k.halaman) << k.nampan;
    EXPECT_EQ(objek<HalamanTombol>("HalamanKanan")->is_visible(), k.halaman > 1) << k.nampan;
    // With a single page there is nowhere to turn to, so the first page stays and shows its own
    // trays: 3 of 3, or 8 of 8.
    shop->ganti_halaman(1);
    int terlihat = 0;
    for (EtalaseSlot* s : shop->_slots()) terlihat += s->is_visible() ? 1 : 0;
    EXPECT_EQ(terlihat, k.halaman > 1 ? k.terlihat_hal_2 : std::min<int64_t>(k.nampan, 8)) << k.nampan;
    // A tray beyond the owned count keeps its dish but does not count for opening.
    EXPECT_EQ(slot(8)->item_id(), "telur");
    // Rice on the first tray is not enough to open. The egg stands on the ninth tray, so the
    // display is ready with 9 or 16 trays and not with 3 or 8.
    EXPECT_EQ(shop->etalase_siap(), k.nampan >= 9) << k.nampan;
    shop->queue_free();
    step();
  }
}

TEST_F(PadaroShopInputTest, OnAWiderScreenTheStageIsCentredAndTouchesFindTheirTray) {
  eng::Gui::of(tree()).set_screen_size({1560, 720});
  buka({""});
  step();
  EXPECT_EQ(shop->panggung()->scale(), (eng::Vector2{1, 1}));
  // The stage is 1280 by 720. On this screen it keeps its size, and the spare width is split
  // evenly: (1560 - 1280) / 2 = 140.
  EXPECT_EQ(shop->panggung()->position(), (eng::Vector2{140, 0}));
  // Trays are placed in stage units while touches arrive in screen units, so the 140 units of
  // margin are added here and stage_point has to take them off again.
  const eng::Vector2 layar = slot(0)->position() + eng::Vector2{140, 0};
  EXPECT_EQ(shop->stage_point(layar), slot(0)->position());
  pointer_down(layar);
  pointer_up(layar);
  EXPECT_TRUE(shop->picker_terbuka());

  eng::Gui::of(tree()).set_screen_size({960, 720});
  step();
  // On a narrower screen the width sets the scale: 960 / 1280 = 0.75. The stage is then 720 * 0.75
  // = 540 high, and the 180 units left over are split into 90 above and 90 below.
  EXPECT_FLOAT_EQ(shop->panggung()->scale().x, 0.75f);
  EXPECT_EQ(shop->panggung()->position(), (eng::Vector2{0, 90}));
}

}  // namespace
}  // namespace padaro
