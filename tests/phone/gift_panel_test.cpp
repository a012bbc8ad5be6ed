// The gift picker: what the bag may give, the empty bag, a rice pack's parts, and the answer
// it hands its caller (the chosen id, or nothing when closed), leaving the bag and the
// player's control to the caller.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/inventory.hpp"
#include "phone/gift_panel.hpp"
#include "stall/nasi_bungkus.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

class GiftPanelTest : public padaro_test::TestGame {
 protected:
  bool ada(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
};

TEST_F(GiftPanelTest, GearVitaminsAndKeepsakesAreLeftOut) {
  Inventory::reset();
  for (const char* id : {"pancing_bambu", "umpan_cacing", "vitamin", "amplop_mei_kecil", "amplop_mei_besar",
                         "surat_dani", "syal_laras", "ikan_nila", "hadiah_payung", "kafe_teh_manis", "serangga_a"}) {
    Inventory::add(id);
  }
  const std::vector<std::string> harap = {"ikan_nila", "hadiah_payung", "kafe_teh_manis", "serangga_a"};
  EXPECT_EQ(GiftPanel::daftar(), harap);
}

TEST_F(GiftPanelTest, AnEmptyBagShowsItsTextAndClosingAnswersNothing) {
  Inventory::reset();
  Inventory::add("pancing_bambu");
  Inventory::add("vitamin", 3);
  auto p = std::make_unique<Player>();
  Player* pemain = root()->add_child(std::move(p));
  auto hasil = padaro_test::mulai(*root(), GiftPanel::pilih(tree(), "Rani"));
  step(3);
  ASSERT_TRUE(GiftPanel::is_open());
  EXPECT_TRUE(pemain->can_control);  // the talk holds the player, not the picker
  EXPECT_TRUE(GiftPanel::instance->card_order().empty());
  EXPECT_TRUE(ada("Tas kosong. Belum ada yang bisa dikasih."));
  EXPECT_TRUE(ada("Kasih hadiah ke Rani"));
  EXPECT_TRUE(tap_control_with_text("✕"));
  step(2);
  EXPECT_FALSE(GiftPanel::is_open());
  ASSERT_TRUE(hasil->has_value());
  EXPECT_EQ(**hasil, "");
}

TEST_F(GiftPanelTest, ChoosingAnswersTheIdAndLeavesTheBagAlone) {
  Inventory::reset();
  const std::string nasi = NasiBungkus::buat_id({"nasi", "tempe_goreng"});
  Inventory::add("hadiah_tasbih", 2);
  Inventory::add(nasi);
  auto hasil = padaro_test::mulai(*root(), GiftPanel::pilih(tree(), "Ustad Saipul"));
  step(3);
  ASSERT_TRUE(GiftPanel::is_open());
  auto kedua = padaro_test::mulai(*root(), GiftPanel::pilih(tree(), "Rani"));
  step();
  ASSERT_TRUE(kedua->has_value());  // a second picker answers nothing at once
  EXPECT_EQ(**kedua, "");
  EXPECT_TRUE(ada("×2"));
  EXPECT_TRUE(tap_control_with_text("Nasi Bungkus"));
  EXPECT_TRUE(ada(NasiBungkus::daftar_poin(nasi)));
  EXPECT_TRUE(tap_control_with_text("Kasih ke Ustad Saipul"));
  step(2);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_EQ(**hasil, nasi);
  EXPECT_FALSE(GiftPanel::is_open());
  EXPECT_EQ(Inventory::count(nasi), 1);
}

}  // namespace
