// The wallet over the game scene: one cell per denomination with its count and value, empty
// ones greyed. With PADARO_SHOT_DIR set the picture is also written there.
#include "phone/wallet_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "stall/padaro_state.hpp"
#include "stall/uang_lembar.hpp"
#include "support/game_scene_shot.hpp"

using namespace padaro;

namespace {

class WalletViewTest : public padaro_test::GameSceneShot {};

// Gathers the text of every label below the node, so a test can look for a string without knowing
// which label holds it.
std::vector<std::string> teks_di(eng::Node& n) {
  std::vector<std::string> out;
  for (eng::Label* l : n.find_descendants<eng::Label>()) out.push_back(l->text());
  return out;
}

TEST_F(WalletViewTest, ShowsEveryPieceWithItsCountAndClosesItself) {
  PadaroState::siapkan_kas();
  // Clearing every denomination first leaves the two set below as the only ones with a count,
  // whatever the starting cash was.
  for (int64_t d : PadaroState::PECAHAN) PadaroState::kas[d] = 0;
  PadaroState::kas[500] = 3;
  PadaroState::kas[20000] = 2;
  auto* induk = tree().root()->make_child<eng::CanvasLayer>("Tas");
  induk->set_layer(15);
  WalletView* w = WalletView::open_on(*induk);
  run_seconds(0.3);
  ASSERT_TRUE(foto("dompet"));

  // Cells are found by name, such as Sel500. That one must read ×3 and = Rp 1.500, while a
  // denomination with no pieces must have its note greyed.
  for (int64_t d : PadaroState::PECAHAN) {
    eng::PanelContainer* sel = nullptr;
    for (eng::PanelContainer* p : w->find_descendants<eng::PanelContainer>()) {
      if (p->name() == "Sel" + std::to_string(d)) sel = p;
    }
    ASSERT_TRUE(sel) << d;
    const std::vector<std::string> t = teks_di(*sel);
    const int64_t n = PadaroState::kas[d];
    EXPECT_NE(std::find(t.begin(), t.end(), "×" + std::to_string(n)), t.end()) << d;
    EXPECT_NE(std::find(t.begin(), t.end(), "= " + PadaroState::rupiah(d * n)), t.end()) << d;
    UangLembar* u = sel->find_descendant<UangLembar>();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->redup(), n == 0) << d;
  }
  const std::vector<std::string> semua = teks_di(*w);
  // 3 × 500 + 2 × 20000 = 41500, written with a dot between the thousands.
  EXPECT_NE(std::find(semua.begin(), semua.end(), "Total cash: Rp 41.500"), semua.end());

  // The raw pointer must not be used once the wallet has closed; the reference turns false when
  // the node is gone and can still be asked.
  eng::NodeRef<WalletView> ref(w);
  for (eng::Button* b : w->find_descendants<eng::Button>()) {
    if (b->name() == "Tutup") b->pressed.emit();
  }
  // Gives the tree two frames to carry out the removal before the check.
  step(2);
  EXPECT_FALSE(ref) << "the wallet frees itself when closed";
}

}  // namespace
