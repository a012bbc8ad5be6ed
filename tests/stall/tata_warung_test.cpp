/*
 * Checks that a counter can be built from its JSON record. The first test loads the real record
 * and menu and walks through both, asking for each picture, tray node, rack and bowl that a dish
 * needs. The second feeds a small record with mistakes to the builder and checks that each mistake
 * is reported under the record's name while the usable entries still become objects. No scene tree
 * is set up; the built stage is inspected as it is returned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/rak_matang.hpp"
#include "stall/stock_bowl.hpp"
#include "stall/tata_warung.hpp"
#include "stall/tatakan.hpp"
#include "stall/tatakan_source.hpp"

using padaro::MenuItem;
using padaro::ShopObject;
using padaro::TataWarung;

namespace {

class TataWarungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log sink is global. It is silenced here because the second test causes warnings on
    // purpose, and TearDown() resets it so that later tests can log again.
    eng::log::set_sink([](eng::log::Level, std::string_view) {});
  }
  void TearDown() override { eng::log::set_sink(nullptr); }
};

// The returned pointers point into the tree under n and last no longer than it does.
template <class T>
std::vector<T*> semua(eng::Node& n) {
  return n.find_descendants<T>();
}

// The content check: the counter's record builds cleanly and every picture it and the menu
// call for is there.
TEST_F(TataWarungTest, TheCountersRecordAndPicturesAgree) {
  TataWarung::Hasil h = TataWarung::muat();
  // The streamed part is evaluated when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(h.peringatan.empty()) << h.peringatan.front();
  ASSERT_TRUE(h.panggung);
  // The tray count here and the dish count below are fixed numbers: adding a tray to the record or
  // a dish to the menu means changing them too.
  EXPECT_EQ(semua<padaro::EtalaseSlot>(*h.panggung).size(), 16u);
  for (const char* latar : {"background", "background_upgrade"}) {
    EXPECT_TRUE(eng::Resources::exists(std::string("assets/minigame/") + latar + ".jpg")) << latar;
  }

  const padaro::PadaroMenu& menu = padaro::PadaroMenu::muat();
  ASSERT_EQ(menu.items.size(), 19u);
  auto* tatakan = h.panggung->find_descendant<padaro::Tatakan>();
  ASSERT_NE(tatakan, nullptr);
  // Ids are gathered with repeats, so the counts below catch a dish with two racks or bowls as
  // well as one with none.
  std::vector<std::string> rak, bowl;
  for (auto* r : semua<padaro::RakMatang>(*h.panggung)) rak.push_back(r->item_id);
  for (auto* b : semua<padaro::StockBowl>(*h.panggung)) {
    bowl.push_back(b->item_id);
    EXPECT_TRUE(ShopObject::tex(b->gambar_penuh) && ShopObject::tex(b->gambar_kosong)) << b->item_id;
  }
  for (const MenuItem& d : menu.items) {
    EXPECT_TRUE(ShopObject::tex("plating_" + d.id)) << d.id;
    EXPECT_NE(tatakan->get_node("Isi/" + d.id), nullptr) << d.id;
    // What a dish needs follows from its kind. Each one needs a plating picture and a node on the
    // tray. A side (PELENGKAP) is served from one bowl and needs no display picture; a fried dish
    // (GORENG) also needs a raw picture, a pan picture and one rack.
    if (d.jenis != MenuItem::Jenis::PELENGKAP) {
      EXPECT_TRUE(ShopObject::tex("lauk_" + d.id)) << d.id;
    }
    if (d.jenis == MenuItem::Jenis::GORENG) {
      EXPECT_TRUE(ShopObject::tex(d.id + "_mentah") && ShopObject::tex("wajan_" + d.id)) << d.id;
      EXPECT_EQ(std::count(rak.begin(), rak.end(), d.id), 1) << d.id;
    }
    if (d.jenis == MenuItem::Jenis::PELENGKAP) {
      EXPECT_EQ(std::count(bowl.begin(), bowl.end(), d.id), 1) << d.id;
    }
  }
  for (const char* f : {"lauk_kosong", "wajan_kosong", "wajan_minyak", "piring", "bungkus", "tumpukan_piring",
                        "tumpukan_bungkus", "bungkusan"}) {
    EXPECT_TRUE(ShopObject::tex(f)) << f;
  }
  for (auto* s : semua<padaro::TatakanSource>(*h.panggung)) EXPECT_TRUE(ShopObject::tex(s->gambar())) << s->name();
}

TEST_F(TataWarungTest, BadEntriesAreNamedAndTheRestIsBuilt) {
  // Entries are numbered from 0: 0 is sound, 1 has an unknown class, 2 repeats a name, 3 has wrong
  // values in a valid object, and 4 is not an object at all.
  const auto record = nlohmann::json::parse(R"({"objek": [
    {"kelas": "EtalaseSlot", "nama": "Etalase1", "pos": [100, 200], "area": [-10, -10, 20, 20]},
    {"kelas": "Kompor", "nama": "Kompor1"},
    {"kelas": "EtalaseSlot", "nama": "Etalase1"},
    {"kelas": "RakMatang", "nama": "Rak", "pos": "kiri", "maks": 99, "item_id": 5},
    7
  ]})");
  TataWarung::Hasil h = TataWarung::bangun(record, "uji/warung");
  // True when a warning starts with the record's name and contains the given piece, so each match
  // also checks that the warning says where it comes from.
  auto ada = [&](const std::string& potongan) {
    return std::any_of(h.peringatan.begin(), h.peringatan.end(), [&](const std::string& w) {
      return w.rfind("uji/warung: ", 0) == 0 && w.find(potongan) != std::string::npos;
    });
  };
  EXPECT_TRUE(ada("unknown class 'Kompor'"));
  EXPECT_TRUE(ada("entry 2 needs a name of its own"));
  EXPECT_TRUE(ada("entry 4"));
  // The record holds no Tatakan, and a missing required object is reported like a bad entry.
  EXPECT_TRUE(ada("no object named 'Tatakan'"));
  // The sound first entry must not be blamed for the later one that repeats its name.
  EXPECT_FALSE(ada("'Etalase1'"));

  auto* slot = h.panggung->get_node_as<padaro::EtalaseSlot>("Etalase1");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->position(), eng::Vector2(100, 200));
  EXPECT_EQ(slot->area_klik, eng::Rect2(-10, -10, 20, 20));
  auto* rak = h.panggung->get_node_as<padaro::RakMatang>("Rak");
  ASSERT_NE(rak, nullptr);
  // Wrong values do not cost the rack its place: 99 is cut to 8, and the number given as item_id
  // and the text given as pos leave the defaults standing.
  EXPECT_EQ(rak->maks, 8);
  EXPECT_EQ(rak->item_id, "ayam");
  EXPECT_EQ(rak->position(), eng::Vector2(0, 0));
  EXPECT_EQ(h.panggung->find_child("Kompor1"), nullptr);

  // A record of the wrong shape still gives a stage, though an empty-handed one with warnings, so
  // a caller gets something to use.
  TataWarung::Hasil kosong = TataWarung::bangun(nlohmann::json::array(), "uji/kosong");
  ASSERT_TRUE(kosong.panggung);
  EXPECT_FALSE(kosong.peringatan.empty());
}

}  // namespace
