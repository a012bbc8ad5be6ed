// The set-up screen's other ways and the shift's edges: wrapped rice for the bag, the
// management window, the QR sticker switch, the food effect at opening, refusing a pause or
// a break while serving, closing around the counter customer, and closing when stock runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "engine/label.hpp"
#include "items/buff_makanan.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "stall/kelola_panel.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/shop_customer.hpp"
#include "stall/stock_bowl.hpp"
#include "stall/tatakan.hpp"
#include "stall/warung_fixture.hpp"

namespace padaro {
namespace {

using PadaroShopSetupTest = WarungTest;

// Meets the packing phase's refusals one after another: no paper, a plate instead of paper, paper
// without rice, then rice without a main dish. Stock starts at 5 of each so the portions can be
// followed: rice is 4 after the first pack, 3 after the second, and the rice laid on the third
// paper must come back when packing ends.
TEST_F(PadaroShopSetupTest, WrappedRiceGoesToTheBagAndSameDishesStack) {
  PadaroState::peralatan["wadah_sambal_merah"] = 1;
  buka();
  ASSERT_TRUE(shop->bisa_bungkus_sendiri());
  PadaroState::stok["nasi"] = 5;
  PadaroState::stok["telur"] = 5;
  PadaroState::stok["sambal_merah"] = 5;
  shop->_mulai_bungkus();
  ASSERT_EQ(shop->fase, PadaroShop::Fase::BUNGKUS);
  EXPECT_EQ(shop->teks_jam(), "Nasi Bungkus");
  Tatakan* t = shop->tatakan();
  auto* sambal = objek<StockBowl>("Bowl_sambal_merah");

  shop->_simpan_bungkus();
  // Every refusal here is read from the toast, so each check has to follow its own action before
  // the next one replaces the text.
  EXPECT_EQ(shop->teks_toast(), "Ambil kertas bungkus dulu!");
  ambil_piring();
  EXPECT_EQ(shop->teks_toast(), "Nasi bungkus pakai kertas bungkus, bukan piring!");
  ketuk(*objek<TatakanSource>("Bungkusan"));
  ASSERT_EQ(t->mode(), Tatakan::Mode::BUNGKUS);
  shop->_simpan_bungkus();
  EXPECT_EQ(shop->teks_toast(), "Nasi bungkus harus ada nasinya!");
  ketuk(*slot(0));
  ketuk(*sambal);
  shop->_simpan_bungkus();
  // Rice and sambal already lie on the paper here, so the sambal does not count as the one dish
  // asked for; the egg from the second tray does.
  EXPECT_EQ(shop->teks_toast(), "Tambahkan minimal 1 lauk selain nasi!");
  ketuk(*slot(1));
  shop->_simpan_bungkus();
  const std::string id = "nasi_bungkus:nasi,sambal_merah,telur";
  EXPECT_EQ(Inventory::count(id), 1);
  EXPECT_TRUE(t->isi().empty());
  EXPECT_EQ(PadaroState::stok["nasi"], 4) << "the pack's portions stay used";

  // The same dishes in another order make the same bag item.
  ketuk(*objek<TatakanSource>("Bungkusan"));
  // Egg, sambal, rice this time against rice, sambal, egg before. Both must give one id, or the
  // bag would hold two stacks of the same meal.
  ketuk(*slot(1));
  ketuk(*sambal);
  ketuk(*slot(0));
  shop->_simpan_bungkus();
  EXPECT_EQ(Inventory::count(id), 2);
  EXPECT_EQ(shop->teks_toast(), "Nasi bungkus masuk tas! (×2)");

  // "Selesai" with dishes on the paper gives them back.
  ketuk(*objek<TatakanSource>("Bungkusan"));
  ketuk(*slot(0));
  shop->_selesai_bungkus();
  EXPECT_EQ(shop->fase, PadaroShop::Fase::SETUP);
  // The unsaved paper had taken rice from 3 to 2; leaving the phase puts that portion back.
  EXPECT_EQ(PadaroState::stok["nasi"], 3);
  EXPECT_TRUE(t->isi().empty());
}

// The panel exists during packing and just when there is something to list: the first start finds
// no order and leaves it null, so the quest is stored before packing starts again. Saving the
// matching pack then turns the bullet into a tick and the bag count from 0 to 1.
TEST_F(PadaroShopSetupTest, ThePackingPanelListsTheBoardsPackQuestAndTicksItWhenInTheBag) {
  buka();
  shop->_mulai_bungkus();
  EXPECT_EQ(shop->panel_pesanan(), nullptr) << "no order, no panel";
  shop->_selesai_bungkus();

  GameFlags::set_flag(DailyQuest::KUNCI, eng::Dictionary{{"tipe", "bungkus"},
                                                         {"npc", "joko"},
                                                         {"item", "nasi_bungkus:nasi,telur"},
                                                         {"jumlah", int64_t{1}},
                                                         {"batas", int64_t{99}}});
  shop->_mulai_bungkus();
  ASSERT_NE(shop->panel_pesanan(), nullptr);
  // The packing instruction's toast, at the top like the panel, is drawn over it.
  const eng::Node* ui = shop->panel_pesanan()->parent();
  ASSERT_NE(shop->panel_toast(), nullptr);
  ASSERT_EQ(shop->panel_toast()->parent(), ui);
  // Gives a node's index among its siblings, where a higher index is drawn later and so on top. A
  // node that is not found gives child_count(), which would let a missing toast pass the
  // comparison, hence the parent check before it.
  auto urutan = [ui](const eng::Node* n) {
    for (size_t i = 0; i < ui->child_count(); ++i) {
      if (ui->child(i) == n) return i;
    }
    return ui->child_count();
  };
  EXPECT_LT(urutan(shop->panel_pesanan()), urutan(shop->panel_toast()));
  EXPECT_EQ(shop->teks_toast(), "Bikin nasi bungkus: ambil kertas bungkus, tap nasi + lauk (bebas), lalu Simpan ke Tas.");
  // Looks the labels up again on each call, because the panel's lines change after a pack is saved
  // and old pointers or text would not show that.
  auto teks = [this] {
    std::string out;
    for (const eng::Label* l : shop->panel_pesanan()->find_descendants<eng::Label>()) out += l->text() + "\n";
    return out;
  };
  EXPECT_NE(teks().find("Quest papan · antar ke "), std::string::npos) << teks();
  EXPECT_NE(teks().find("• Nasi Putih, Telur Dadar ×1  (di tas 0)"), std::string::npos) << teks();
  ketuk(*objek<TatakanSource>("Bungkusan"));
  // Egg before rice, while the quest's id names rice first: the pack still has to count for the
  // quest.
  ketuk(*slot(1));
  ketuk(*slot(0));
  shop->_simpan_bungkus();
  // The bag changed in the call above; the panel's line is read after a frame has passed.
  step();
  EXPECT_NE(teks().find("✓ Nasi Putih, Telur Dadar ×1  (di tas 1)"), std::string::npos) << teks();
  shop->_selesai_bungkus();
  step();
  EXPECT_EQ(shop->panel_pesanan(), nullptr);
}

// The stall's painted sign stays readable while packing: the instruction at the top centre and
// the orders list at the top left, with the longest dish names in every order, keep off it.
TEST_F(PadaroShopSetupTest, TheStallsSignStaysClearOfTheInstructionAndTheOrdersList) {
  // The sign's rectangle is read from the same layout data the scene is stored in, so moving the
  // sign there moves this check with it.
  std::ifstream f(std::string(eng::Engine::data_root()) + "/scenes/minigame/padaro_shop.json");
  const nlohmann::json tata = nlohmann::json::parse(f, nullptr, false);
  eng::Rect2 papan;
  for (const nlohmann::json& o : tata.value("objek", nlohmann::json::array())) {
    if (o.value("nama", "") != "PapanNama") continue;
    // The area is stored relative to the object's position: its first two numbers are an offset
    // added to pos, the last two are the width and height.
    papan = eng::Rect2(o["pos"][0].get<float>() + o["area"][0].get<float>(), o["pos"][1].get<float>() + o["area"][1].get<float>(),
                       o["area"][2].get<float>(), o["area"][3].get<float>());
  }
  // Without a PapanNama entry the rectangle would stay empty and the overlap checks below would
  // prove nothing.
  ASSERT_GT(papan.size.x, 0) << "the sign's place is in the counter's layout";
  buka();
  std::vector<const MenuItem*> lauk;
  for (const MenuItem& m : shop->menu->items) {
    if (m.jenis != MenuItem::Jenis::PELENGKAP && m.id != "nasi") lauk.push_back(&m);
  }
  // The two packs below use the entries 0 to 3.
  ASSERT_GE(lauk.size(), 4u);
  // Longest names first, measured in bytes, so the lines built from them are about as wide as the
  // menu can make them.
  std::sort(lauk.begin(), lauk.end(), [](const MenuItem* a, const MenuItem* b) { return a->nama.size() > b->nama.size(); });
  const std::string satu = NasiBungkus::buat_id({"nasi", lauk[0]->id, lauk[1]->id});
  const std::string dua = NasiBungkus::buat_id({"nasi", lauk[2]->id, lauk[3]->id});
  const int64_t hari = cal->get_total_day();
  eng::Array pesanan;
  // Three villagers with two packs each, plus the board's quest further down, make a tall list as
  // well as a wide one.
  for (const char* npc : {"joko", "kang_cecep", "bu_lala"}) {
    pesanan.push_back(eng::Dictionary{{"npc", npc}, {"hari", hari}, {"batas", hari + 3}, {"isi", eng::Array{satu, dua}},
                                      {"hadiah", int64_t{30000}}});
  }
  GameFlags::set_flag(PesananNpc::KUNCI, pesanan);
  GameFlags::set_flag(DailyQuest::KUNCI, eng::Dictionary{{"tipe", "bungkus"}, {"npc", "joko"}, {"item", satu},
                                                         {"jumlah", int64_t{1}}, {"batas", int64_t{99}}});
  shop->_mulai_bungkus();
  step(2);
  ASSERT_NE(shop->panel_pesanan(), nullptr);
  ASSERT_NE(shop->panel_toast(), nullptr);
  ASSERT_TRUE(shop->panel_toast()->is_visible_in_tree());
  for (const eng::Control* c : {shop->panel_pesanan(), shop->panel_toast()}) {
    // The global rectangle after two frames is used, so the size includes the text that was laid
    // out.
    const eng::Rect2 r = c->get_global_rect();
    EXPECT_FALSE(r.intersects(papan)) << c->name() << " reaches " << r.end().x << ", " << r.end().y;
  }
}

// Two packs of rice and egg and one of rice and chicken are ordered, with the egg pack named first
// and last. The panel must fold equal packs into one line with a count, and show the days left as
// the deadline minus today, here 3.
TEST_F(PadaroShopSetupTest, ThePackingPanelListsVillagersOrdersWithDaysLeftAboveTheBoardsQuest) {
  const int64_t hari = cal->get_total_day();
  GameFlags::set_flag(PesananNpc::KUNCI,
                      eng::Array{eng::Dictionary{{"npc", "joko"}, {"hari", hari}, {"batas", hari + 3},
                                       {"isi", eng::Array{"nasi_bungkus:nasi,telur", "nasi_bungkus:nasi,ayam",
                                                     "nasi_bungkus:nasi,telur"}},
                                       {"hadiah", int64_t{30000}}}});
  GameFlags::set_flag(DailyQuest::KUNCI, eng::Dictionary{{"tipe", "bungkus"},
                                                         {"npc", "joko"},
                                                         {"item", "nasi_bungkus:nasi,telur"},
                                                         {"jumlah", int64_t{1}},
                                                         {"batas", int64_t{99}}});
  // Two egg packs meet the villager's two and, separately, the board's one. Both lines are ticked
  // although three are wanted in total: each order is held against the whole bag, not against what
  // the other would leave.
  Inventory::add("nasi_bungkus:nasi,telur", 2);
  buka();
  shop->_mulai_bungkus();
  ASSERT_NE(shop->panel_pesanan(), nullptr);
  std::vector<std::string> baris;
  for (const eng::Label* l : shop->panel_pesanan()->find_descendants<eng::Label>()) baris.push_back(l->text());
  const std::vector<std::string> harap{
      "Pesanan " + PesananNpc::nama_npc("joko") + " · sisa 3 hari",
      "• " + NasiBungkus::ringkasan("nasi_bungkus:nasi,ayam") + " ×1  (di tas 0)",
      "✓ Nasi Putih, Telur Dadar ×2  (di tas 2)",
      "Quest papan · antar ke " + DailyQuest::nama_npc("joko"),
      "✓ Nasi Putih, Telur Dadar ×1  (di tas 2)",
  };
  EXPECT_EQ(baris, harap);
}

// Packing is refused in two situations, each with its own stall: one opened in tutorial mode, and
// one opened after the calendar has been removed.
TEST_F(PadaroShopSetupTest, NoPackingInTheTutorialOrWithoutACalendar) {
  auto s = std::make_unique<PadaroShop>();
  s->penuh = true;
  // Set before the stall joins the tree, so it is already in tutorial mode when it starts.
  s->tutorial = true;
  shop = root()->add_child(std::move(s));
  step();
  EXPECT_FALSE(shop->bisa_bungkus_sendiri());
  shop->_mulai_bungkus();
  EXPECT_EQ(shop->fase, PadaroShop::Fase::SETUP);
  // queue_free() takes effect on a later frame, so a step follows it before the next stall or the
  // calendar is dealt with.
  shop->queue_free();
  step();
  cal->queue_free();
  step();
  buka();
  EXPECT_FALSE(shop->bisa_bungkus_sendiri());
}

// While the window is open the counter must ignore presses: pressing a tray picks nothing up.
// Control returns once the window's closed signal has been handled.
TEST_F(PadaroShopSetupTest, TheManagementWindowHoldsTheCounterUntilClosed) {
  buka();
  shop->buka_kelola();
  step();
  ASSERT_TRUE(KelolaPanel::is_open());
  EXPECT_FALSE(shop->_interactive());
  shop->tekan(slot(0)->position());
  EXPECT_FALSE(shop->memegang());
  // Emitting the signal stands for the player closing the window; the two frames after it let the
  // window go away.
  KelolaPanel::instance->closed.emit();
  step(2);
  EXPECT_FALSE(KelolaPanel::is_open());
  EXPECT_TRUE(shop->_interactive());
}

TEST_F(PadaroShopSetupTest, TheQrStickerSwitchFlipsItsFlag) {
  buka();
  // Shows that the set-up screen does have buttons, so the missing sticker row below is not just
  // an empty screen.
  EXPECT_EQ(shop->find_descendant<eng::Button>() != nullptr, true);
  EXPECT_FALSE(tap_control_with_text("Sticker QRIS: NYALA")) << "no sticker, no row";
  shop->queue_free();
  step();
  // The tool is given between two stalls, because the row is expected on a set-up screen opened
  // while the sticker is owned.
  PadaroState::peralatan["stiker_qris"] = 1;
  buka();
  EXPECT_TRUE(shop->stiker_qris_aktif());
  ASSERT_TRUE(tap_control_with_text("Sticker QRIS: NYALA"));
  // The flag is stored the other way round: set means switched off, so a game that never touched
  // the switch has the sticker on.
  EXPECT_TRUE(GameFlags::has(PadaroShop::FLAG_STIKER_MATI));
  EXPECT_FALSE(shop->stiker_qris_aktif());
  ASSERT_TRUE(tap_control_with_text("Sticker QRIS: MATI"));
  EXPECT_TRUE(shop->stiker_qris_aktif());
}

// Opening moves the effect from the shared table into the stall and empties the table, so one meal
// serves one shift. Its toast has to wait behind the opening greeting and shows about two seconds
// later.
TEST_F(PadaroShopSetupTest, OpeningTakesTheFoodEffectAndSetsTheGuideFlag) {
  BuffMakanan::aktif["warung"] = "kafe_mie_goreng";
  buka_shift();
  EXPECT_EQ(shop->_buff_warung, "kafe_mie_goreng");
  EXPECT_TRUE(BuffMakanan::aktif.empty());
  EXPECT_TRUE(GameFlags::has("tutor_etalase"));
  EXPECT_DOUBLE_EQ(shop->spawn_timer, 3.0);
  EXPECT_EQ(shop->teks_toast(), "Warung buka! Semangat jualan!");
  run_seconds(2.1);
  EXPECT_EQ(shop->teks_toast(), "Efek Mie Goreng Spesial aktif: pelanggan lebih sabar!");
}

// The customer's state is set by hand instead of playing an order. During payment both the manual
// pause and the break are refused; the signal counter proves that no break was announced, not
// merely that the toast appeared.
TEST_F(PadaroShopSetupTest, NoPauseOrBreakWhileACustomerIsServed) {
  PadaroState::peralatan["papan_jeda"] = 1;
  buka_shift();
  int dijeda = 0;
  shop->dijeda.connect([&dijeda] { ++dijeda; });
  shop->cust = PadaroShop::Cust::BAYAR;
  shop->pause_manual();
  EXPECT_FALSE(shop->paused());
  EXPECT_EQ(shop->teks_toast(), "Selesaikan dulu pelanggan yang sedang dilayani.");
  shop->jeda();
  EXPECT_EQ(dijeda, 0);
  shop->cust = PadaroShop::Cust::PESAN;  // waiting for the order: the stall may pause
  shop->jeda();
  EXPECT_EQ(dijeda, 1);
}

// Closing treats the two customer states differently. A payment holds the stall in TUTUP for as
// long as it runs, while a customer still waiting to order is sent off and the report follows
// after a little over two seconds.
TEST_F(PadaroShopSetupTest, ClosingLetsAPaymentFinishAndSendsAWaitingCustomerHome) {
  buka_shift();
  shop->cust = PadaroShop::Cust::BAYAR;
  shop->end_shift(false);
  run_seconds(2.0);
  EXPECT_EQ(shop->fase, PadaroShop::Fase::TUTUP) << "the payment is still running";
  shop->cust = PadaroShop::Cust::KOSONG;
  run_seconds(0.7);
  EXPECT_EQ(shop->fase, PadaroShop::Fase::LAPORAN);
  shop->queue_free();
  step();

  PadaroState::fase_tutup.clear();  // a second stall, as if in the next phase
  buka_shift();
  ShopCustomer* c = shop->pelanggan();
  ASSERT_NE(c, nullptr);
  // The customer is shown by hand because no real arrival was played; otherwise the later check
  // that they are gone would pass from the start.
  c->show();
  shop->cust = PadaroShop::Cust::PESAN;
  shop->end_shift(false);
  step();
  EXPECT_EQ(shop->cust, PadaroShop::Cust::PERGI);
  run_seconds(1.6);
  EXPECT_FALSE(c->is_visible());
  EXPECT_EQ(shop->fase, PadaroShop::Fase::TUTUP);
  run_seconds(0.6);
  EXPECT_EQ(shop->fase, PadaroShop::Fase::LAPORAN);
  // Being sent home at closing is not counted as a customer who ran off.
  EXPECT_EQ(shop->stats["kabur"], 0);
}

// Reporting empty stock twice must not stack two cards. The shift stays open behind the card and
// closes when the player taps it away, so a second tap on the same text has to find nothing.
TEST_F(PadaroShopSetupTest, RunningOutOfStockShowsTheCardOnceAndThenCloses) {
  buka_shift();
  shop->stok_habis();
  shop->stok_habis();
  run_seconds(0.5);
  EXPECT_TRUE(PadaroState::ucap_habis);
  EXPECT_FALSE(shop->paused()) << "the shift is not frozen under the card";
  EXPECT_EQ(shop->fase, PadaroShop::Fase::BUKA);
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step(2);
  EXPECT_NE(shop->fase, PadaroShop::Fase::BUKA);
  EXPECT_FALSE(tap_control_with_text("Mengerti")) << "one card only";
}

}  // namespace
}  // namespace padaro
