// The bag on a headless tree: its cards and frames, the detail of each kind with its action,
// fish into stall stock, the vitamin's rules, and the bag button's key.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/label.hpp"
#include "items/buff_makanan.hpp"
#include "items/inventory_button.hpp"
#include "items/inventory_panel.hpp"
#include "items/vitamin.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

class InventoryPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    Inventory::reset();
  }
  void TearDown() override {
    PadaroShop::sedang_jeda.reset();
    TestGame::TearDown();
  }
  InventoryPanel* buka() {
    eng::spawn(*root(), InventoryPanel::open_bag(tree()));
    step(3);
    return InventoryPanel::instance.get();
  }
  // The texts of the detail column's labels and buttons, in order.
  static std::vector<std::string> teks_detail(InventoryPanel& w) {
    std::vector<std::string> out;
    eng::Node* d = nullptr;
    for (eng::Node* n : w.find_descendants<eng::Node>()) {
      if (n->name() == "Detail") d = n;
    }
    if (!d) return out;
    std::function<void(eng::Node&)> jalan = [&](eng::Node& n) {
      if (auto* l = dynamic_cast<eng::Label*>(&n); l && l->is_visible_in_tree()) out.push_back(l->text());
      if (auto* b = dynamic_cast<eng::Button*>(&n); b && b->is_visible_in_tree()) out.push_back("[" + b->text() + "]");
      for (const auto& c : n.children()) jalan(*c);
    };
    jalan(*d);
    return out;
  }
  static bool ada(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  static eng::Button* aksi(InventoryPanel& w) {
    for (eng::Button* b : w.find_descendants<eng::Button>()) {
      if (b->name().starts_with("Aksi") && b->is_visible_in_tree()) return b;
    }
    return nullptr;
  }
};

TEST_F(InventoryPanelTest, EachKindHasItsSubLineAndAction) {
  struct Kasus {
    const char* id;
    const char* sub;
    const char* tombol;  // "" for none
    bool jumlah;
  };
  const Kasus kasus[] = {
      {"vitamin", "Obat · Puskesmas", "Energi masih penuh", true},
      {"amplop_mei_kecil", "Hadiah dari Mei", "Buka Amplop", true},
      {"surat_dani", "Dari Dani", "Baca Surat", false},
      {"syal_laras", "Kenang-kenangan dari Laras", "", true},
      {"pancing_bambu", "Pancing · Level 0", "", true},
      {"umpan_cacing", "Umpan", "", true},
      {"kafe_kopi_susu", "Minuman Kafe", "Konsumsi", true},
      {"sepatu_bekas", "Sampah", "Buang", true},
      {"kembung", "Ikan", "Jadikan bahan warung", true},
  };
  GameCalendar::pastikan(tree());
  PadaroState::peralatan["wajan"] = 1;
  for (const Kasus& k : kasus) Inventory::add(k.id, 2);
  Inventory::add("benda_asing", 1);
  InventoryPanel* w = buka();
  ASSERT_TRUE(w);
  for (const Kasus& k : kasus) {
    w->select(k.id);
    step();
    const auto t = teks_detail(*w);
    EXPECT_TRUE(ada(t, k.sub)) << k.id;
    eng::Button* b = aksi(*w);
    EXPECT_EQ(b ? b->text() : "", k.tombol) << k.id << " " << testing::PrintToString(t);
    EXPECT_EQ(ada(t, "Jumlah"), k.jumlah) << k.id;
  }
  EXPECT_EQ(w->card_sub("benda_asing"), "×1");
  w->select("benda_asing");
  step();
  EXPECT_TRUE(teks_detail(*w).empty());
}

TEST_F(InventoryPanelTest, FramesFillTwelvePlacesOnly) {
  InventoryPanel* w = buka();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->frames(), 12);
  EXPECT_TRUE(ada(teks_detail(*w), "Tas masih kosong.\nCoba mancing di dermaga!"));
  w->closed.emit();
  step(2);
  for (int i = 0; i < 13; ++i) Inventory::add("benda_" + std::to_string(i), 1);
  w = buka();
  EXPECT_EQ(w->frames(), 0);
  EXPECT_EQ(w->card_order().size(), 13u);
}

TEST_F(InventoryPanelTest, FishBecomeStallStockAllOrNothing) {
  Inventory::add("kembung", 5);
  Inventory::add("sepatu_bekas", 1);
  InventoryPanel* w = buka();
  ASSERT_TRUE(w);
  PadaroState::peralatan.erase("wajan");
  EXPECT_FALSE(w->jadikan_bahan("kembung", 1));  // no pan
  w->select("kembung");
  step();
  EXPECT_EQ(aksi(*w)->text(), "Butuh penggorengan");
  EXPECT_TRUE(aksi(*w)->is_disabled());

  PadaroState::peralatan["wajan"] = 1;
  PadaroState::siapkan_stok(PadaroMenu::muat());
  const int64_t awal = PadaroState::stok["ikan"];
  EXPECT_FALSE(w->jadikan_bahan("kembung", 6));  // more than the bag holds
  EXPECT_FALSE(w->jadikan_bahan("sepatu_bekas", 1));
  EXPECT_FALSE(w->jadikan_bahan("kembung", 0));
  EXPECT_EQ(PadaroState::stok["ikan"], awal);
  EXPECT_EQ(Inventory::count("kembung"), 5);

  w->select("kembung");
  for (int i = 0; i < 9; ++i) w->ubah_qty(1);
  EXPECT_EQ(w->qty(), 5);
  for (int i = 0; i < 9; ++i) w->ubah_qty(-1);
  EXPECT_EQ(w->qty(), 1);
  w->ubah_qty(2);
  EXPECT_TRUE(w->jadikan_bahan("kembung", w->qty()));
  EXPECT_EQ(PadaroState::stok["ikan"], awal + 3);
  EXPECT_EQ(Inventory::count("kembung"), 2);
  EXPECT_EQ(w->selected, "kembung");
  EXPECT_EQ(w->qty(), 1);  // a rebuilt detail starts again at 1
  EXPECT_TRUE(w->jadikan_bahan("kembung", 2));
  EXPECT_EQ(w->card_order(), std::vector<std::string>{"sepatu_bekas"});
  EXPECT_EQ(w->selected, "sepatu_bekas");
}

TEST_F(InventoryPanelTest, TrashGoesWholeAndCafeItemIsEaten) {
  Inventory::add("sepatu_bekas", 3);
  Inventory::add("kafe_kopi_susu", 2);
  BuffMakanan::reset();
  InventoryPanel* w = buka();
  ASSERT_TRUE(w);
  w->buang("sepatu_bekas");
  EXPECT_EQ(Inventory::count("sepatu_bekas"), 0);
  EXPECT_EQ(w->card_order(), std::vector<std::string>{"kafe_kopi_susu"});
  w->konsumsi("kafe_kopi_susu");
  step();
  EXPECT_EQ(Inventory::count("kafe_kopi_susu"), 1);
  const auto t = teks_detail(*w);
  EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& s) {
    return s.rfind("Sedang aktif untuk Tangkap Serangga", 0) == 0 && s.find("(sudah aktif)") != std::string::npos;
  }));
}

TEST_F(InventoryPanelTest, VitaminRules) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  GameFlags::reset();
  const std::string penuh = "Energi masih penuh, vitamin belum perlu diminum.";
  const std::string habis = "Hari ini sudah minum 3 vitamin. Besok lagi, ya.";
  Inventory::add("vitamin", 9);
  const auto fase = cal->phase;

  cal->actions_left = 3;
  EXPECT_EQ(Vitamin::alasan_tidak_bisa(), penuh);
  EXPECT_FALSE(Vitamin::pakai());
  int terakhir = -1;
  cal->actions_changed.connect(*root(), [&](int n) { terakhir = n; });
  for (int i = 0; i < 3; ++i) {
    cal->actions_left = 2;
    EXPECT_TRUE(Vitamin::pakai()) << i;
    EXPECT_EQ(cal->actions_left, 3);
    EXPECT_EQ(terakhir, 3);
  }
  EXPECT_EQ(cal->phase, fase);
  EXPECT_EQ(Inventory::count("vitamin"), 6);
  cal->actions_left = 1;
  EXPECT_EQ(Vitamin::alasan_tidak_bisa(), habis);
  EXPECT_FALSE(Vitamin::pakai());

  // A paused stall comes first, even with the day's vitamins used up.
  auto* jeda = root()->make_child<PadaroShop>();
  jeda->kunci_jeda = PadaroState::kunci_fase();
  PadaroShop::sedang_jeda = jeda;
  EXPECT_EQ(Vitamin::alasan_tidak_bisa(),
            "Warung masih buka. Balik ke Padaro dulu dan tutup warungnya, baru bisa minum vitamin.");
  PadaroShop::sedang_jeda.reset();

  cal->day += 1;  // a new day counts from 0
  EXPECT_EQ(Vitamin::dipakai_hari_ini(), 0);
  EXPECT_TRUE(Vitamin::pakai());
  EXPECT_EQ(Vitamin::dipakai_hari_ini(), 1);

  cal->actions_left = 1;
  InventoryPanel* w = buka();
  ASSERT_TRUE(w);
  w->select("vitamin");
  step();
  ASSERT_TRUE(aksi(*w));
  EXPECT_FALSE(aksi(*w)->is_disabled());
  w->minum_vitamin();
  EXPECT_EQ(cal->actions_left, 2);
  EXPECT_EQ(w->selected, "vitamin");
}

TEST_F(InventoryPanelTest, KeyIOpensTheBagOnlyWhenFree) {
  auto* player = root()->make_child<Player>();
  root()->make_child<InventoryButton>();
  auto* box = root()->add_child(std::make_unique<DialogueBox>());
  step();
  box->is_open = true;
  tap_key(eng::Key::I);
  step();
  EXPECT_FALSE(InventoryPanel::is_open());
  box->is_open = false;
  player->can_control = false;  // a scene holds the player
  tap_key(eng::Key::I);
  step();
  EXPECT_FALSE(InventoryPanel::is_open());
  player->can_control = true;
  tap_key(eng::Key::I);
  step(2);
  ASSERT_TRUE(InventoryPanel::is_open());
  EXPECT_FALSE(player->can_control);
  InventoryPanel* w = InventoryPanel::instance.get();
  tap_key(eng::Key::I);  // already open: nothing new
  step(2);
  EXPECT_EQ(InventoryPanel::instance.get(), w);
  w->closed.emit();
  step(2);
  EXPECT_FALSE(InventoryPanel::is_open());
  EXPECT_TRUE(player->can_control);
}

// The stall and other full-screen scenes hide the HUD layer the bag button sits on: I then does
// nothing, and opens the bag again once the HUD is back.
TEST_F(InventoryPanelTest, KeyIDoesNothingWhileTheHudIsHidden) {
  root()->make_child<Player>();
  auto* hud = root()->make_child<eng::CanvasLayer>("HUD");
  hud->make_child<eng::Control>("Skala")->make_child<InventoryButton>();
  step();
  hud->hide();
  tap_key(eng::Key::I);
  step(2);
  EXPECT_FALSE(InventoryPanel::is_open());
  hud->show();
  tap_key(eng::Key::I);
  step(2);
  ASSERT_TRUE(InventoryPanel::is_open());
  InventoryPanel::instance->closed.emit();
  step(2);
}

}  // namespace
