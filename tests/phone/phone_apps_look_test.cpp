// The phone's map app in the game scene as the player sees it: the village canvas on the
// player's card, then dragged to its left end, its middle and its right end, with every
// villager met. With PADARO_SHOT_DIR set the pictures are also written there.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/image.hpp"
#include "phone/phone_ui.hpp"
#include "support/game_scene_shot.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "widgets/swipe_scroll.hpp"

using namespace padaro;

namespace {

class PhoneAppsLookTest : public padaro_test::GameSceneShot {};

TEST_F(PhoneAppsLookTest, TheVillageMapFromEndToEnd) {
  for (const auto& [id, baris] : NpcData::DATA()) Relationship::kenalan(id.as_string());
  run_seconds(0.5);
  tap_key(eng::Key::P);
  run_seconds(0.5);
  ASSERT_TRUE(PhoneUI::is_open());
  ASSERT_TRUE(tap_control_with_text("Peta"));
  run_seconds(1.0);
  const auto pertama = foto("peta_padaro");
  ASSERT_TRUE(pertama);
  SwipeScroll* gulir = nullptr;
  for (SwipeScroll* s : PhoneUI::instance->find_descendants<SwipeScroll>()) gulir = s;
  ASSERT_NE(gulir, nullptr);
  const int h = gulir->get_h_scroll_max();
  const int v = gulir->get_v_scroll_max();
  ASSERT_GT(h, 0);
  const std::pair<const char*, std::pair<int, int>> tempat[] = {
      {"peta_kiri", {0, v}}, {"peta_tengah", {h / 2, v / 2}}, {"peta_kanan", {h, 0}}};
  for (const auto& [nama, geser] : tempat) {
    gulir->set_h_scroll(geser.first);
    gulir->set_v_scroll(geser.second);
    step();
    const auto gambar = foto(nama);
    ASSERT_TRUE(gambar);
    EXPECT_NE(std::memcmp(gambar->data(), pertama->data(), size_t(gambar->width()) * gambar->height() * 4), 0) << nama << " shows another part of the village";
  }
}

}  // namespace
