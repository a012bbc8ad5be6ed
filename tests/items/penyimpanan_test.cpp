// The home storage box and its window: what may be stored, the box's order through moves and a
// save, refusals that change nothing, and the window's two tabs over the game scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/inventory.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "items/penyimpanan.hpp"
#include "items/penyimpanan_panel.hpp"
#include "stall/padaro_state.hpp"
#include "support/game_scene_shot.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

// Moves items between the bag and the storage box, first by direct calls and then through the
// window. Both stores are static, so they are emptied before use. A move must take from one side
// exactly what it adds to the other, and a refused move must touch neither. The window tests run
// over the game scene and press the same controls a player would, then read both stores back.
class PenyimpananTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    Inventory::reset();
    Penyimpanan::reset();
  }
};

TEST_F(PenyimpananTest, GearStaysInTheBagAndRefusalsChangeNothing) {
  Inventory::add("pancing_bambu", 1);
  Inventory::add("umpan_cacing", 5);
  Inventory::add("kembung", 2);
  // The refusals run in turn: a rod, bait, more than the bag holds, a count of zero, and taking
  // out something the box lacks. The counts afterwards show that none of them moved a part of the
  // amount.
  EXPECT_FALSE(Penyimpanan::simpan("pancing_bambu"));
  EXPECT_FALSE(Penyimpanan::simpan("umpan_cacing", 2));
  EXPECT_FALSE(Penyimpanan::simpan("kembung", 3));
  EXPECT_FALSE(Penyimpanan::simpan("kembung", 0));
  EXPECT_FALSE(Penyimpanan::ambil("kembung", 1));
  EXPECT_TRUE(Penyimpanan::ids().empty());
  EXPECT_EQ(Inventory::count("kembung"), 2);
  EXPECT_TRUE(Penyimpanan::simpan("kembung", 2));
  EXPECT_FALSE(Penyimpanan::ambil("kembung", 3));
  EXPECT_FALSE(Penyimpanan::ambil("kembung", -1));
  EXPECT_EQ(Penyimpanan::count("kembung"), 2);
  EXPECT_EQ(Inventory::count("kembung"), 0);
}

TEST_F(PenyimpananTest, TheBoxKeepsItsOrderThroughMovesAndASave) {
  // The ids are deliberately out of alphabetical order, so a box that sorted them would fail the
  // order checks.
  for (const char* id : {"c", "a", "b"}) Inventory::add(id, 5);
  EXPECT_TRUE(Penyimpanan::simpan("c", 2));
  EXPECT_TRUE(Penyimpanan::simpan("a", 1));
  EXPECT_TRUE(Penyimpanan::simpan("b", 5));
  EXPECT_TRUE(Penyimpanan::simpan("c", 3));  // merges in its old place
  EXPECT_EQ(Penyimpanan::ids(), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(Penyimpanan::count("c"), 5);
  EXPECT_TRUE(Penyimpanan::ambil("a", 1));  // emptied out, so it leaves the box
  EXPECT_TRUE(Penyimpanan::simpan("a", 1));  // and comes back at the end
  EXPECT_EQ(Penyimpanan::ids(), (std::vector<std::string>{"c", "b", "a"}));
  // 5 of c, 5 of b and 1 of a.
  EXPECT_EQ(Penyimpanan::total(), 11);

  const eng::Dictionary d = Penyimpanan::to_dict();
  Penyimpanan::reset();
  Penyimpanan::from_dict(d);
  EXPECT_EQ(Penyimpanan::ids(), (std::vector<std::string>{"c", "b", "a"}));
  // Comparing the whole dictionary after the round trip covers the counts and the order together.
  EXPECT_EQ(Penyimpanan::to_dict(), d);
}

TEST_F(PenyimpananTest, ALoadedBoxKeepsOnlyWholeCountsAboveZeroAndTotalSaturates) {
  constexpr int64_t MAKS = std::numeric_limits<int64_t>::max();
  // Zero, a negative count, text in place of a number and an empty id are each dropped, without
  // harming the valid entries around them. The two largest counts plus 4 would overflow a plain
  // 64-bit sum.
  Penyimpanan::from_dict(eng::Dictionary{{"nol", 0},      {"minus", -3},    {"teks", "lima"}, {"", 2},
                                         {"ok", 4},       {"besar", MAKS},  {"lagi", MAKS}});
  EXPECT_EQ(Penyimpanan::ids(), (std::vector<std::string>{"ok", "besar", "lagi"}));
  EXPECT_EQ(Penyimpanan::count("ok"), 4);
  EXPECT_GT(Penyimpanan::total(), 0);  // saturated, never wrapped round
  // Storing onto a stack already at the maximum must not wrap its count to a negative number.
  // Whether the move is accepted is left open here.
  Inventory::add("besar", 10);
  Penyimpanan::simpan("besar", 10);
  EXPECT_GT(Penyimpanan::count("besar"), 0);
}

class PenyimpananPanelTest : public padaro_test::GameSceneShot {
 protected:
  PenyimpananPanel* buka() {
    eng::spawn(*root(), PenyimpananPanel::buka(tree()));
    step(3);
    return PenyimpananPanel::instance.get();
  }
  // Returns the text of the visible label that says a tab is empty, or an empty string if there is
  // none. Hidden labels are skipped so that only what the player sees counts.
  static std::string kosong(PenyimpananPanel& w) {
    for (eng::Label* l : w.find_descendants<eng::Label>()) {
      if (l->is_visible_in_tree() && l->text().find("kosong") != std::string::npos) return l->text();
    }
    return {};
  }
  // Matches the start of the node's name, so a longer name also fits. Gives null if no such button
  // is visible.
  static eng::Button* tombol(PenyimpananPanel& w, const std::string& nama) {
    for (eng::Button* b : w.find_descendants<eng::Button>()) {
      if (b->name().starts_with(nama) && b->is_visible_in_tree()) return b;
    }
    return nullptr;
  }
};

TEST_F(PenyimpananPanelTest, TabsMoveItemsBothWays) {
  PadaroState::peralatan["penyimpanan"] = 1;
  Inventory::reset();
  Penyimpanan::reset();
  Inventory::add("pancing_bambu", 1);
  PenyimpananPanel* w = buka();
  ASSERT_TRUE(w);
  // The bag does hold a rod, but as it can't be stored the tab counts as empty.
  EXPECT_EQ(kosong(*w), "Tas kosong.\n(Pancing & umpan tidak bisa dititipkan.)");
  // The window is closed and given frames to go away, so that the next opening builds its cards
  // from the new contents.
  w->closed.emit();
  step(2);

  Inventory::add("kembung", 4);
  Inventory::add("vitamin", 2);
  w = buka();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->card_order(), (std::vector<std::string>{"kembung", "vitamin"}));
  foto("penyimpanan_tas");
  // Raises the amount from 1 to 2, so the move takes 2 of the 4. The item stays selected because
  // some are left, and the amount falls back to 1.
  w->ubah_qty(1);
  EXPECT_TRUE(w->pindah("kembung", w->qty()));
  EXPECT_EQ(w->selected, "kembung");
  EXPECT_EQ(w->card_sub("kembung"), "×2");
  EXPECT_EQ(w->qty(), 1);
  // Moves the remaining 2, which makes 4 in the box. The emptied card disappears and the selection
  // passes to the next item.
  tombol(*w, "PindahSemua")->pressed.emit();  // "Simpan semua"
  step();
  EXPECT_EQ(Penyimpanan::count("kembung"), 4);
  EXPECT_EQ(w->card_order(), std::vector<std::string>{"vitamin"});
  EXPECT_EQ(w->selected, "vitamin");

  w->pilih_mode(PenyimpananPanel::Mode::GUDANG);
  step(2);
  EXPECT_EQ(w->card_order(), std::vector<std::string>{"kembung"});
  foto("penyimpanan_gudang");
  tombol(*w, "PindahSemua")->pressed.emit();  // "Ambil semua"
  step();
  // All of this item had left the bag, so it returns at the end rather than to its old place
  // before the vitamin.
  EXPECT_EQ(Inventory::ids(), (std::vector<std::string>{"pancing_bambu", "vitamin", "kembung"}));
  EXPECT_EQ(kosong(*w), "Penyimpanan masih kosong.\nTitip barang dari tab Tas.");
  EXPECT_FALSE(w->pindah("kembung", 1));
}

}  // namespace
