// The contacts app, the gift shop and the gift picker in the game scene as the player sees
// them. With PADARO_SHOT_DIR set the pictures are also written there, to be looked at.
#include <gtest/gtest.h>

#include "core/inventory.hpp"
#include "phone/gift_panel.hpp"
#include "phone/phone_ui.hpp"
#include "shops/hadiah_panel.hpp"
#include "stall/nasi_bungkus.hpp"
#include "support/game_scene_shot.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;

namespace {

class KontakLookTest : public padaro_test::GameSceneShot {};

TEST_F(KontakLookTest, TheContactListAndAVillagersPage) {
  // Five villagers become known before the phone opens, so the list has several rows to draw, and
  // the points added below give two of them different scores.
  for (const char* id : {"rani", "bu_lala", "dani", "mei", "jamal"}) Relationship::kenalan(id);
  Relationship::tambah("rani", 35);
  Relationship::tambah("bu_lala", 72);
  // Likes 1 and 3 and dislike 0 are revealed while likes 0 and 2 are not, so the page has both
  // kinds to show. The indexes need at least four likes and one dislike in Rani's data.
  Relationship::ungkap_selera("rani", NpcData::daftar_suka("rani").at(1));
  Relationship::ungkap_selera("rani", NpcData::daftar_suka("rani").at(3));
  Relationship::ungkap_selera("rani", NpcData::daftar_tidak_suka("rani").at(0));
  run_seconds(0.5);
  tap_key(eng::Key::P);
  run_seconds(0.5);
  ASSERT_TRUE(PhoneUI::is_open());
  ASSERT_TRUE(tap_control_with_text("Kontak"));
  run_seconds(1.0);
  ASSERT_TRUE(PhoneUI::instance->is_landscape());
  ASSERT_TRUE(foto("kontak_daftar"));
  ASSERT_TRUE(tap_control_with_text("Rani"));
  run_seconds(0.5);
  ASSERT_TRUE(foto("kontak_rani"));
}

TEST_F(KontakLookTest, TheGiftShopAndThePicker) {
  eng::spawn(*root(), HadiahPanel::buka(tree()));
  run_seconds(0.5);
  ASSERT_TRUE(HadiahPanel::is_open());
  ASSERT_TRUE(tap_control_with_text("Buku Catatan Cantik"));
  ASSERT_TRUE(tap_control_with_text("+"));
  ASSERT_TRUE(tap_control_with_text("Bayar Cash"));
  // The first tap picks one and "+" makes it two, so a single payment must put exactly 2 in the
  // bag.
  ASSERT_EQ(Inventory::count("hadiah_buku_catatan"), 2);
  ASSERT_TRUE(tap_control_with_text("+"));
  run_seconds(0.3);
  ASSERT_TRUE(foto("hadiah_toko"));
  HadiahPanel::instance->closed.emit();
  run_seconds(0.3);

  Inventory::add(NasiBungkus::buat_id({"nasi", "tempe_goreng", "sambal"}));
  Inventory::add("mujair", 2);
  // The picker leaves vitamins out, so the picture should show the rice pack, the fish and the
  // notebooks bought above, but no vitamin.
  Inventory::add("vitamin", 2);
  // The lambda captures nothing, because its closure is gone after this statement while the
  // coroutine lives on. It therefore asks SceneTree::current() for the tree, and drops the chosen
  // id since only the open picker matters here.
  eng::spawn(*root(), []() -> eng::Task<> { (void)co_await GiftPanel::pilih(*eng::SceneTree::current(), "Rani"); }());
  run_seconds(0.5);
  ASSERT_TRUE(GiftPanel::is_open());
  ASSERT_TRUE(foto("hadiah_pilih"));
}

}  // namespace
