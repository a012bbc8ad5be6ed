/*
 * Checks how the objects on the stall counter word their badges, choose their pictures, answer
 * taps and keep their counts. Objects are placed under a stage node and pointed at a fake stall
 * that writes down the calls it gets, so a tap is checked by comparing strings. Stock and
 * equipment live in the static PadaroState, which the tests change directly before asking an
 * object again. A second fixture builds the serving tray out of bare nodes, then watches where its
 * dishes move and how often it signals. The badge layer is tested last, on objects gathered from
 * the stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/node2d.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/viewport.hpp"
#include "engine/sprite2d.hpp"
#include "engine/translation_server.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/halaman_tombol.hpp"
#include "stall/label_stok.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/rak_matang.hpp"
#include "stall/stock_bowl.hpp"
#include "stall/tatakan.hpp"
#include "stall/tatakan_source.hpp"
#include "support/test_game.hpp"

using padaro::EtalaseSlot;
using padaro::HalamanTombol;
using padaro::LabelStok;
using padaro::PadaroShop;
using padaro::PadaroState;
using padaro::RakMatang;
using padaro::ShopObject;
using padaro::StockBowl;
using padaro::Tatakan;

namespace {

// Records what the counter asks of the stall.
class FakeShop : public PadaroShop {
 public:
  void tap_etalase(EtalaseSlot& slot) override { taps.push_back("etalase:" + slot.item_id()); }
  void tap_bowl(StockBowl& bowl) override { taps.push_back("bowl:" + bowl.item_id); }
  void tap_rak(RakMatang& rak) override { taps.push_back("rak:" + rak.item_id); }
  void tap_tatakan() override { taps.push_back("tatakan"); }
  // Notes the page asked for, then runs the real page turn, because the arrow tests read
  // shop.halaman and is_active() afterwards. The note holds the requested number even when no such
  // page exists.
  void ganti_halaman(int h) override {
    taps.push_back("halaman:" + std::to_string(h));
    PadaroShop::ganti_halaman(h);
  }
  std::vector<std::string> taps;
};

class ShopObjectTest : public padaro_test::TestGame {
 protected:
  // The stall gets a plain pointer to the fixture's menu, so menu is declared before shop and is
  // destroyed after it. Three dishes are on this menu; rendang, used further down, is not one of
  // them.
  void SetUp() override {
    TestGame::SetUp();
    menu = padaro::PadaroMenu::from_json(nlohmann::json::parse(R"({"items": [
      {"id": "nasi", "nama": "Nasi Putih"}, {"id": "ayam", "nama": "Ayam Goreng", "jenis": "GORENG"},
      {"id": "sambal_merah", "nama": "Sambal Merah", "jenis": "PELENGKAP"}]})"));
    shop.menu = &menu;
    stage = root()->make_child<eng::Node2D>("Stage");
  }
  // Puts a new T under the stage, which keeps ownership; the returned pointer is borrowed. The
  // order of calls matters, since a later object lies above an earlier one. With ke_stall false
  // the shop pointer is left as the constructor set it, which stands for an object outside a
  // stall.
  template <class T>
  T* taruh(eng::Vector2 at, bool ke_stall = true) {
    T* o = stage->make_child<T>();
    o->set_position(at);
    if (ke_stall) o->shop = &shop;
    return o;
  }
  padaro::PadaroMenu menu;
  FakeShop shop;
  eng::Node2D* stage = nullptr;
};

// The badge joins the menu's name for the dish with its stock. The cases sit on both sides of the
// colour change: 3 is still red and 4 is brown, while 0 is red and worded "Habis" instead of
// showing a number.
TEST_F(ShopObjectTest, DisplayTrayBadgeFollowsStockAndPhase) {
  EtalaseSlot* slot = taruh<EtalaseSlot>({100, 100});
  const eng::Color coklat = ShopObject::BADGE_BG, merah = ShopObject::BADGE_MERAH;
  struct Case {
    int64_t stok;
    std::string text;
    eng::Color bg;
  };
  slot->set_item_id("nasi");
  for (const Case& c : {Case{0, "Nasi Putih · Habis", merah}, Case{3, "Nasi Putih · 3", merah},
                        Case{4, "Nasi Putih · 4", coklat}}) {
    PadaroState::stok["nasi"] = c.stok;
    auto b = slot->badge_info();
    ASSERT_TRUE(b) << c.stok;
    EXPECT_EQ(b->text, c.text);
    EXPECT_EQ(b->bg, c.bg) << c.stok;
    EXPECT_EQ(b->pos, eng::Vector2(0, 50));
    EXPECT_EQ(b->fs, 13);
  }

  slot->set_item_id("");
  // The same slot now depends on the phase: during SETUP it invites a tap, centred and in larger
  // type, and once the stall is open (BUKA) it has no badge at all.
  shop.fase = PadaroShop::Fase::SETUP;
  auto kosong = slot->badge_info();
  ASSERT_TRUE(kosong);
  EXPECT_EQ(kosong->text, "Kosong · tap untuk isi");
  EXPECT_EQ(kosong->pos, eng::Vector2(0, 0));
  EXPECT_EQ(kosong->fs, 14);
  shop.fase = PadaroShop::Fase::BUKA;
  EXPECT_FALSE(slot->badge_info());

  // A slot without a stall has no badge even though its dish is set, and its tap must return
  // quietly instead of going through the shop pointer.
  EtalaseSlot* lepas = taruh<EtalaseSlot>({0, 0}, false);
  lepas->set_item_id("nasi");
  EXPECT_FALSE(lepas->badge_info());
  lepas->on_tap();
  EXPECT_TRUE(shop.taps.empty());
}

TEST_F(ShopObjectTest, DisplayTrayShowsItsDishWhileAnyIsLeft) {
  EtalaseSlot* slot = taruh<EtalaseSlot>({100, 100});
  // Looks the sprite up again on each call, so it reports the picture as it is now and not as it
  // was when the lambda was made.
  auto gambar = [&] { return slot->get_node_as<eng::Sprite2D>("Tray")->texture_path(); };
  EXPECT_EQ(gambar(), "assets/minigame/lauk_kosong.png");
  PadaroState::stok["nasi"] = 0;
  slot->set_item_id("nasi");
  EXPECT_EQ(gambar(), "assets/minigame/lauk_kosong.png");
  // The dish stays the same and just its stock goes from 0 to 2, so refresh() has to look the
  // stock up again and swap the picture.
  PadaroState::stok["nasi"] = 2;
  slot->refresh();
  EXPECT_EQ(gambar(), "assets/minigame/lauk_nasi.png");
  // Stock is set to 2 first, so the empty tray that follows can come from the missing picture and
  // not from being sold out.
  PadaroState::stok["rendang"] = 2;
  slot->set_item_id("rendang");  // no picture of its own
  EXPECT_EQ(gambar(), "assets/minigame/lauk_kosong.png");
}

TEST_F(ShopObjectTest, BowlAndRackBadges) {
  StockBowl* bowl = taruh<StockBowl>({0, 0});
  // The badge hangs near the lower edge of the click area: the area ends at y = -30 + 60 = 30 and
  // the badge sits 4 above that, at 26. Its x is the middle of the area, -40 + 80 / 2 = 0.
  bowl->area_klik = {-40, -30, 80, 60};
  PadaroState::stok["sambal_merah"] = 5;
  auto b = bowl->badge_info();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->text, "Sambal Merah · 5");
  EXPECT_EQ(b->pos, eng::Vector2(0, 26));
  // A short label replaces the menu's name in the badge, while the count after it stays.
  bowl->label_pendek = "Lalapan";
  EXPECT_EQ(bowl->badge_info()->text, "Lalapan · 5");

  RakMatang* rak = taruh<RakMatang>({0, 0});
  // Dish and capacity are not set here, so the text also pins the rack's defaults: ayam, with room
  // for 5.
  rak->jumlah = 2;
  auto r = rak->badge_info();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, "Ayam matang 2/5");
  EXPECT_EQ(r->pos, eng::Vector2(0, 46));
  // In English the rack names its dish, not the cooking ("Fried" of "Fried Chicken").
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  EXPECT_EQ(rak->badge_info()->text, "Chicken cooked 2/5");
  // The locale is shared by the whole process, so it is put back for the tests that follow. The
  // catalogue is asserted before the switch, so a failed load leaves the locale untouched.
  eng::TranslationServer::set_locale("id");
}

// Tray and bowl overlap at x = 110, where the bowl wins because it was added later. The pointer
// (PENUNJUK) was added last and lies over both, is counted among the gathered objects, and yet
// never takes a press.
TEST_F(ShopObjectTest, PressGoesToTheTopmostShownObject) {
  EtalaseSlot* bawah = taruh<EtalaseSlot>({100, 100});
  bawah->set_item_id("nasi");
  StockBowl* atas = taruh<StockBowl>({120, 100});
  HalamanTombol* penunjuk = taruh<HalamanTombol>({100, 100});
  penunjuk->arah = HalamanTombol::Arah::PENUNJUK;
  const auto objek = ShopObject::kumpulkan(*stage);
  ASSERT_EQ(objek.size(), 3u);

  EXPECT_EQ(ShopObject::kena(objek, {110, 100}), atas);
  EXPECT_EQ(ShopObject::kena(objek, {60, 100}), bawah);  // only the tray reaches there
  // The gathered list is not rebuilt after hide(), so kena() has to check visibility at the time
  // of the press.
  atas->hide();
  EXPECT_EQ(ShopObject::kena(objek, {110, 100}), bawah);
  bawah->hide();
  // The pointer is still shown at this spot, so a null result proves that it lets presses through.
  EXPECT_EQ(ShopObject::kena(objek, {110, 100}), nullptr);
  EXPECT_EQ(ShopObject::kena(objek, {500, 500}), nullptr);
}

// An arrow is active when there is a page on its side, and an inactive one must not call the stall
// when tapped. The second arrow keeps its default direction, which is to the right.
TEST_F(ShopObjectTest, PageArrowsTurnOnlyWhereThereIsAPage) {
  HalamanTombol* kiri = taruh<HalamanTombol>({0, 0});
  kiri->arah = HalamanTombol::Arah::KIRI;
  HalamanTombol* kanan = taruh<HalamanTombol>({0, 0});
  EXPECT_EQ(shop.jumlah_halaman(), 1);  // three trays at a new game
  EXPECT_FALSE(kiri->is_active());
  EXPECT_FALSE(kanan->is_active());
  kanan->on_tap();
  EXPECT_TRUE(shop.taps.empty());

  // One extra display raises the page count to 2 straight away. The stall is still on page 0, so
  // the left arrow stays dead and the right one leads to page 1.
  PadaroState::peralatan["etalase_tambahan"] = 1;
  EXPECT_EQ(shop.jumlah_halaman(), 2);
  kiri->on_tap();
  EXPECT_TRUE(shop.taps.empty());
  kanan->on_tap();
  EXPECT_EQ(shop.taps, std::vector<std::string>{"halaman:1"});
  EXPECT_EQ(shop.halaman, 1);
  EXPECT_TRUE(kiri->is_active());
  EXPECT_FALSE(kanan->is_active());
  // Page 7 does not exist; the stall stays on 1, the last of its two pages.
  shop.ganti_halaman(7);
  EXPECT_EQ(shop.halaman, 1);
}

TEST_F(ShopObjectTest, AnArrowWithNoPageThatWayIsDrawnFaint) {
  PadaroState::peralatan["etalase_tambahan"] = 1;
  HalamanTombol* kiri = taruh<HalamanTombol>({0, 0});
  kiri->arah = HalamanTombol::Arah::KIRI;
  eng::Viewport viewport(tree());
  // Draws the whole tree and keeps the colour of each circle command, cut as nine characters from
  // the '#': #rrggbbaa. The order of the result is the drawing order, so the rim comes before the
  // disc.
  auto discs = [&] {
    eng::RecordingCanvas canvas;
    viewport.draw(canvas);
    std::vector<std::string> out;
    for (const std::string& c : canvas.commands()) {
      if (c.rfind("circle", 0) == 0) out.push_back(c.substr(c.find('#'), 9));
    }
    return out;
  };
  // The dark rim at 0.9 of the arrow's opacity, then the yellow disc.
  EXPECT_EQ(discs(), (std::vector<std::string>{"#331f0f50", "#fac74059"}));
  // The faint arrow has opacity 0.35: 0.35 * 255 = 89 = 0x59 for the disc, and 0.9 * 0.35 * 255 =
  // 80 = 0x50 for the rim. On page 1 there is a page to the left, so the disc is ff and the rim
  // 0.9 * 255, rounded to 230 = 0xe6.
  shop.halaman = 1;
  EXPECT_EQ(discs(), (std::vector<std::string>{"#331f0fe6", "#fac740ff"}));
}

// Taking from an empty rack and adding to a full one both return false and leave the count alone,
// so jumlah stays between 0 and maks.
TEST_F(ShopObjectTest, RackKeepsToItsCapacity) {
  RakMatang* rak = taruh<RakMatang>({0, 0});
  rak->maks = 2;
  EXPECT_FALSE(rak->ambil());
  EXPECT_TRUE(rak->tambah());
  EXPECT_TRUE(rak->tambah());
  EXPECT_TRUE(rak->is_full());
  EXPECT_FALSE(rak->tambah());
  EXPECT_EQ(rak->jumlah, 2);
  EXPECT_TRUE(rak->ambil());
  EXPECT_EQ(rak->jumlah, 1);
  rak->on_tap();
  EXPECT_EQ(shop.taps, std::vector<std::string>{"rak:ayam"});
}

// Builds a tray by hand with the child names Tatakan looks up: Piring, Bungkus and one node per
// dish under Isi. The positions given here are the places the dishes reach when the tray is at
// full spread, and the expected values below are computed from them.
class TatakanTest : public ShopObjectTest {
 protected:
  void SetUp() override {
    ShopObjectTest::SetUp();
    auto t = std::make_unique<Tatakan>();
    t->make_child<eng::Node2D>("Piring");
    t->make_child<eng::Node2D>("Bungkus");
    eng::Node* isi = t->make_child<eng::Node>("Isi");
    for (const auto& [id, at] : std::vector<std::pair<std::string, eng::Vector2>>{
             {"nasi", {0, -15}}, {"ayam", {80, -15}}, {"a", {0, 65}}, {"b", {-80, -15}},
             {"c", {40, 40}}, {"d", {-40, 40}}, {"e", {40, -60}}}) {
      isi->make_child<eng::Node2D>(id)->set_position(at);
    }
    t->shop = &shop;
    tatakan = stage->add_child(std::move(t));
    // Counts the signals, so a test can tell one change from two and notice a change that stays
    // silent.
    tatakan->berubah.connect([this] { ++berubah; });
  }
  eng::Vector2 di(const std::string& id) {
    return tatakan->get_node_as<eng::Node2D>("Isi/" + id)->position();
  }
  Tatakan* tatakan = nullptr;
  int berubah = 0;
};

TEST_F(TatakanTest, DishesSpreadOutAsTheTrayFills) {
  // The four values fit 0.5 + (n - 1) / 12, held at 1 from seven dishes on: for n = 4 that is 0.5
  // + 3 / 12 = 0.75.
  EXPECT_FLOAT_EQ(tatakan->sebaran(1), 0.5f);
  EXPECT_FLOAT_EQ(tatakan->sebaran(4), 0.75f);
  EXPECT_FLOAT_EQ(tatakan->sebaran(7), 1.0f);
  EXPECT_FLOAT_EQ(tatakan->sebaran(9), 1.0f);

  // Without rice the dishes gather around (0, -10).
  tatakan->tambah("ayam");
  // Half of the way from the centre (0, -10) to the dish's place (80, -15) is (40, -12.5).
  EXPECT_EQ(di("ayam"), eng::Vector2(40, -12.5f));
  // With rice they gather around the rice's place; four dishes sit at three quarters.
  for (const char* id : {"nasi", "a", "b"}) tatakan->tambah(id);
  // The dish just added stands at its place at once: 0.75 * -80 = -60. The ones already there
  // glide, so they are read after 0.3 seconds; "a" then has y = -15 + 0.75 * (65 + 15) = 45.
  EXPECT_EQ(di("b"), eng::Vector2(-60, -15));
  run_seconds(0.3);
  EXPECT_EQ(di("ayam"), eng::Vector2(60, -15));
  EXPECT_EQ(di("a"), eng::Vector2(0, 45));
  for (const char* id : {"c", "d", "e"}) tatakan->tambah(id);
  run_seconds(0.3);
  EXPECT_EQ(di("ayam"), eng::Vector2(80, -15));
  EXPECT_EQ(di("e"), eng::Vector2(40, -60));
}

TEST_F(TatakanTest, ChangesSignalAndShowWhatIsOnTheTray) {
  // Removing from an empty tray changes nothing and must not signal.
  EXPECT_EQ(tatakan->hapus_terakhir(), "");
  EXPECT_EQ(berubah, 0);

  tatakan->set_mode(Tatakan::Mode::BUNGKUS);
  EXPECT_TRUE(tatakan->get_node_as<eng::Node2D>("Bungkus")->is_visible());
  EXPECT_FALSE(tatakan->get_node_as<eng::Node2D>("Piring")->is_visible());
  tatakan->tambah("nasi");
  tatakan->tambah("rendang");  // no picture: kept all the same
  EXPECT_EQ(tatakan->isi(), (std::vector<std::string>{"nasi", "rendang"}));
  EXPECT_TRUE(tatakan->get_node_as<eng::Node2D>("Isi/nasi")->is_visible());
  EXPECT_FALSE(tatakan->get_node_as<eng::Node2D>("Isi/ayam")->is_visible());
  // One signal for the mode and one for each of the two dishes, the one without a picture
  // included.
  EXPECT_EQ(berubah, 3);

  EXPECT_EQ(tatakan->hapus_terakhir(), "rendang");
  EXPECT_EQ(berubah, 4);
  EXPECT_TRUE(tatakan->has("nasi"));
  // Clearing drops the dishes and the mode together but signals once.
  tatakan->kosongkan();
  EXPECT_EQ(berubah, 5);
  EXPECT_EQ(tatakan->mode(), Tatakan::Mode::KOSONG);
  EXPECT_TRUE(tatakan->isi().empty());
  EXPECT_FALSE(tatakan->get_node_as<eng::Node2D>("Isi/nasi")->is_visible());
  // Clearing an already empty tray signals again, unlike hapus_terakhir().
  tatakan->kosongkan();
  EXPECT_EQ(berubah, 6);
}

TEST_F(ShopObjectTest, BadgeLayerSkipsHiddenObjectsAndPlacesBadgesInItsOwnSpace) {
  stage->set_position({10, 20});
  RakMatang* rak = taruh<RakMatang>({100, 100});
  taruh<RakMatang>({300, 100})->hide();
  taruh<RakMatang>({500, 100}, false);  // outside the stall: no badge
  auto* label = root()->make_child<LabelStok>();
  label->set_objek(ShopObject::kumpulkan(*stage));
  ASSERT_EQ(label->badges().size(), 1u);
  // The stage offset, the rack's position and the badge's own offset add up: (10, 20) + (100, 100)
  // + (0, 46) = (110, 166).
  EXPECT_EQ(label->badges()[0].pos, eng::Vector2(110, 166));
  rak->hide();
  // set_objek() is not called again, so the layer itself has to notice the hidden rack within this
  // time.
  run_seconds(0.15);
  EXPECT_TRUE(label->badges().empty());
}

}  // namespace
