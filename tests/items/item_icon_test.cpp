// Item icons: which drawing every form of item id gets, the stall picture winning over the
// code drawing where one exists, ids that must never become paths, and the drawings' rules
// that tell items apart (the fish's facing, the QRIS pattern, the smallest sizes).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/image.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "items/item_icon.hpp"
#include "items/item_icon_gambar.hpp"
#include "activities/fish_db.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using G = ItemIcon::Gambar;

namespace {

class ItemIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    padaro_test::reset_all_services();
    root.write("assets/fishing/fish_list.json", R"({"ikan": [
      {"id": "mujair", "nama": "Mujair", "motif": "TOTOL"},
      {"id": "nila", "nama": "Nila"},
      {"id": "sepatu_bekas", "nama": "Sepatu", "sampah": true},
      {"id": "sampah_bergambar", "nama": "Kaleng", "sampah": true}]})");
    root.write("assets/serangga/serangga_list.json", R"({"serangga": [{"id": "serangga_capung"}]})");
    for (const char* p : {"ikan/nila", "ikan/sampah_bergambar", "minigame/bungkusan", "minigame/ayam",
                          "minigame/plating_telur", "minigame/pancing_bambu", "minigame/vitamin",
                          "minigame/perabot_wajan", "minigame/mujair", "minigame/kafe_teh_manis",
                          "minigame/hadiah_peci", "minigame/mnm_teh", "minigame/minuman_es",
                          "minigame/stall_minuman", "minigame/serangga_capung", "minigame/serangga_hilang"}) {
      root.write(std::string("assets/") + p + ".png", "");
    }
  }
  test_support::TempDataRoot root;
};

TEST_F(ItemIconTest, EveryFormOfIdGetsItsDrawing) {
  struct Case {
    const char* id;
    G gambar;
    const char* tekstur;
  };
  const Case cases[] = {
      {"", G::KOSONG, ""},
      {"nasi_bungkus:nasi,ayam", G::TEKSTUR, "bungkusan"},
      {"ayam", G::TEKSTUR, "ayam"},
      {"telur", G::TEKSTUR, "plating_telur"},
      {"tempe_goreng", G::KOSONG, ""},  // a dish without a picture draws nothing
      {"mujair", G::IKAN, ""},          // fish never look in the stall's folder
      {"nila", G::IKAN_TEKSTUR, ""},
      {"sepatu_bekas", G::SEPATU, ""},
      {"sampah_bergambar", G::IKAN_TEKSTUR, ""},
      {"serangga_capung", G::SERANGGA, ""},
      {"serangga_hilang", G::TEKSTUR, "serangga_hilang"},  // not in the list: an ordinary id
      {"serangga_lain", G::KOSONG, ""},
      {"kafe_teh_manis", G::KAFE, ""},
      {"hadiah_peci", G::HADIAH, ""},
      {"hadiah_tidak_ada", G::KOSONG, ""},
      {"mnm_teh", G::BAHAN, ""},
      {"stall_minuman", G::STALL_MINUMAN, ""},
      {"minuman_panas", G::MINUMAN_PANAS, ""},
      {"minuman_es", G::MINUMAN_ES, ""},
      {"minuman_es_kopi", G::MINUMAN_ES, ""},
      {"pancing_bambu", G::TEKSTUR, "pancing_bambu"},  // gear with a picture shows it
      {"pancing_fiber", G::PANCING, ""},
      {"pancing_entah", G::PANCING, ""},
      {"umpan_cacing", G::UMPAN, ""},
      {"perabot_wajan", G::TEKSTUR, "perabot_wajan"},
      {"perabot_nampan", G::TETAP, ""},
      {"vitamin", G::TEKSTUR, "vitamin"},
      {"surat_dani", G::TETAP, ""},
      {"gas_12kg", G::TETAP, ""},
      {"perabot_lain", G::KOSONG, ""},
      // Ids from slots and messages that are no safe name are never looked up as pictures.
      {"../minigame/ayam", G::KOSONG, ""},
      {"Ayam", G::KOSONG, ""},
      {"ayam/../ayam", G::KOSONG, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemIcon::pilih(c.id), c.gambar) << c.id;
    EXPECT_EQ(ItemIcon::nama_tekstur(c.id), c.tekstur) << c.id;
  }
}

TEST_F(ItemIconTest, TheIconLetsTapsThroughAndFollowsItsId) {
  ItemIcon icon;
  EXPECT_EQ(icon.mouse_filter(), eng::MouseFilter::IGNORE);
  icon.set_size({74, 74});
  eng::RecordingCanvas c;
  icon.set_item_id("kafe_roti_bakar");
  ItemIcon::gambar(c, eng::Rect2(0, 0, 74, 74), icon.item_id());
  EXPECT_FALSE(c.commands().empty());
  c.clear_commands();
  icon.set_item_id("");
  ItemIcon::gambar(c, eng::Rect2(0, 0, 74, 74), icon.item_id());
  EXPECT_TRUE(c.commands().empty());
}

// A bag of cards paints each kind of icon once: icons of one id and size share a picture, an
// icon that changes to another item shows that item's, never the old one's, and a window opened
// again paints nothing anew.
class ItemIconBersamaTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    layar = eng::SdlRenderer::create_software(160, 40);
    ASSERT_TRUE(layar);
  }
  void TearDown() override {
    for (ItemIcon* i : ikon) root()->remove_child(i);
    layar.reset();
    TestGame::TearDown();
  }
  ItemIcon* tambah(const char* id, float x, float sisi) {
    auto i = std::make_unique<ItemIcon>();
    i->set_item_id(id);
    i->set_position({x, 0});
    i->set_size({sisi, sisi});
    ikon.push_back(root()->add_child(std::move(i)));
    return ikon.back();
  }
  eng::Image gambar() { return *draw_frame(*layar); }
  // The pixels of the 40×40 square at x.
  static std::vector<uint32_t> kotak(const eng::Image& img, int x) {
    std::vector<uint32_t> v;
    for (int y = 0; y < 40; ++y) {
      for (int dx = 0; dx < 40; ++dx) {
        const eng::Color c = img.get_pixel(x + dx, y);
        v.push_back(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255));
      }
    }
    return v;
  }
  std::unique_ptr<eng::SdlRenderer> layar;
  std::vector<ItemIcon*> ikon;
};

TEST_F(ItemIconBersamaTest, IconsShareTheirPictureOnlyWithTheSameItemAtTheSameSize) {
  const uint64_t awal = ItemIcon::kali_dilukis();
  tambah("kafe_roti_bakar", 0, 40);
  ItemIcon* b = tambah("kafe_roti_bakar", 40, 40);
  tambah("kafe_kopi_susu", 80, 40);
  tambah("kafe_roti_bakar", 120, 30);  // smaller: a picture of its own
  eng::Image img = gambar();
  EXPECT_EQ(ItemIcon::kali_dilukis() - awal, 3u);
  EXPECT_EQ(kotak(img, 0), kotak(img, 40));
  EXPECT_NE(kotak(img, 0), kotak(img, 80));

  b->set_item_id("kafe_kopi_susu");
  img = gambar();
  EXPECT_EQ(ItemIcon::kali_dilukis() - awal, 3u);
  EXPECT_EQ(kotak(img, 40), kotak(img, 80));
  EXPECT_NE(kotak(img, 0), kotak(img, 40));

  // Closed and opened again: fresh icons find the pictures painted before.
  for (ItemIcon* i : ikon) root()->remove_child(i);
  ikon.clear();
  tambah("kafe_kopi_susu", 0, 40);
  tambah("kafe_roti_bakar", 40, 40);
  gambar();
  EXPECT_EQ(ItemIcon::kali_dilukis() - awal, 3u);
}

TEST(ItemIconGambar, TheQrisPatternIsTheStickersOwn) {
  const char* baris[] = {"XXXXXXX", "X.X.X.X", "XXX.XXX", "XXXXXXX", "XXX.X..", "X.X.X..", "XXXXXXX"};
  for (int j = 0; j < 7; ++j) {
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ikon::qris_isi(i, j), baris[j][i] == 'X') << i << "," << j;
  }
}

TEST(ItemIconGambar, FineDrawingsShowNothingBelowEightPixels) {
  padaro_test::reset_all_services();
  for (const char* id : {"perabot_stiker_qris", "perabot_penyimpanan", "amplop_mei_kecil", "syal_laras"}) {
    eng::RecordingCanvas c;
    ItemIcon::gambar(c, eng::Rect2(0, 0, 7, 40), id);
    EXPECT_TRUE(c.commands().empty()) << id;
    ItemIcon::gambar(c, eng::Rect2(0, 0, 8, 40), id);
    EXPECT_FALSE(c.commands().empty()) << id;
  }
  for (const char* id : {"perabot_nampan", "vitamin", "pancing_pro", "kafe_jus_jeruk"}) {
    eng::RecordingCanvas c;
    ItemIcon::gambar(c, eng::Rect2(0, 0, 7, 40), id);
    EXPECT_FALSE(c.commands().empty()) << id;
  }
}

// The eye's white tells which way the head points: its place on the screen, through the
// drawing's own transform (mirrored for a fish facing left).
float mata_x(float facing) {
  FishItem f;
  f.id = "tanpa_gambar";
  eng::RecordingCanvas c;
  ItemIcon::draw_fish(c, eng::Rect2(0, 0, 200, 60), f, facing);
  float asal = 0, skala = 1, x = -1;
  for (const std::string& perintah : c.commands()) {
    auto angka = [&perintah](const std::string& kunci) {
      std::istringstream in(perintah.substr(perintah.find(kunci) + kunci.size()));
      float v = 0;
      in >> v;
      return v;
    };
    if (perintah.rfind("push_transform", 0) == 0) {
      asal = angka("origin=(");
      if (perintah.find("scale=(") != std::string::npos) skala = angka("scale=(");
      // A mirror reads as a half turn with the y axis flipped.
      if (perintah.find("rotation=") != std::string::npos) skala *= std::cos(angka("rotation="));
    } else if (perintah.rfind("circle (", 0) == 0 && perintah.find("#ffffffff") != std::string::npos) {
      x = asal + skala * angka("circle (");
    }
  }
  EXPECT_GE(x, 0.0f) << "no eye drawn";
  return x;
}

TEST(ItemIconGambar, TheFishShapeFacesTheWayItIsTold) {
  padaro_test::reset_all_services();
  EXPECT_GT(mata_x(1.0f), 100.0f);
  EXPECT_LT(mata_x(-1.0f), 100.0f);
}

}  // namespace

namespace {

// Each kind draws its own shape: one record in the same colours, only the kind changed.
TEST(ItemIconGambar, EachFishKindDrawsAShapeOfItsOwn) {
  padaro_test::reset_all_services();
  using B = FishItem::Bentuk;
  std::vector<std::string> gambar;
  for (B b : {B::BIASA, B::BULAT, B::RAMPING, B::KAKAP, B::ARWANA, B::LELE, B::BELUT, B::KEPITING, B::SEPATU,
              B::KALENG}) {
    FishItem f;
    f.id = "tanpa_gambar";
    f.bentuk = b;
    eng::RecordingCanvas c;
    ItemIcon::draw_fish(c, eng::Rect2(0, 0, 112, 56), f);
    for (const std::string& lain : gambar) EXPECT_NE(c.dump(), lain) << int(b);
    gambar.push_back(c.dump());
  }
  // The catalogue names a kind for every catch, the shoe and the can among them.
  for (const FishItem& f : FishDB::data().ikan) {
    if (f.sampah) {
      EXPECT_TRUE(f.bentuk == B::SEPATU || f.bentuk == B::KALENG) << f.id;
    }
  }
}

}  // namespace
