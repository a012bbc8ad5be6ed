/*
 * Checks what a customer shows above their head: a speech bubble, and an order board with a
 * checklist and a patience bar. say_pesanan builds the checklist, keyed by item id, and
 * perbarui_ceklis then compares the tray's contents with it, so an order has to be placed before
 * ticks can be read. say puts the customer back to a plain bubble with a tail, and hide_bubble
 * removes both. Long names on the board move with time, which is why some tests let seconds pass
 * before they look at positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/progress_bar.hpp"
#include "engine/rich_text_label.hpp"
#include "stall/shop_customer.hpp"
#include "support/test_game.hpp"
#include "widgets/shop_ui.hpp"

using padaro::ShopCustomer;

namespace {

class ShopCustomerTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    pelanggan = root()->make_child<ShopCustomer>();
    pelanggan->set_position({640, 600});
    pelanggan->nama = "Bu Lala";
  }
  // Each item gets its own id, "lauk0", "lauk1" and so on. The checklist is keyed by id, so
  // repeated ids would make it shorter than n.
  static std::vector<ShopCustomer::Pesanan> pesanan(int n) {
    std::vector<ShopCustomer::Pesanan> out;
    for (int i = 0; i < n; ++i) out.push_back({"lauk" + std::to_string(i), "Lauk", 1});
    return out;
  }
  // Asks for both the stored flag and the visible mark, so the two cannot drift apart unnoticed.
  // at() throws for an id that is not on the order.
  bool centang(const std::string& id) const {
    const auto& c = pelanggan->ceklis().at(id);
    return c.ok && c.tanda->is_visible();
  }
  ShopCustomer* pelanggan = nullptr;
};

TEST_F(ShopCustomerTest, CellsShrinkForMoreThanFiveItems) {
  // Six items come before one on purpose: the same customer must return to cells of 56 after
  // having used 46.
  for (auto [n, sel] : {std::pair{5, 56.0f}, std::pair{6, 46.0f}, std::pair{1, 56.0f}}) {
    pelanggan->say_pesanan("", pesanan(n), false);
    ASSERT_EQ(pelanggan->ceklis().size(), static_cast<size_t>(n));
    for (const auto& [id, cek] : pelanggan->ceklis()) {
      EXPECT_EQ(cek.kotak->custom_minimum_size(), eng::Vector2(sel, sel)) << n;
    }
  }
}

TEST_F(ShopCustomerTest, TicksNeedTheWholeCountAndNeverDrinks) {
  pelanggan->say_pesanan("Mbak",
                         {{"nasi", "Nasi", 1}, {"ayam", "Ayam", 2}, {"minuman_es", "Es Teh", 1}}, false);
  // Two "ayam" were ordered and one is on the tray, so it stays unticked. The drink matches its
  // count of one and still gets no tick.
  pelanggan->perbarui_ceklis({"nasi", "ayam", "minuman_es"});
  EXPECT_TRUE(centang("nasi"));
  EXPECT_FALSE(centang("ayam"));
  EXPECT_FALSE(centang("minuman_es"));
  pelanggan->perbarui_ceklis({"nasi", "ayam", "ayam"});
  EXPECT_TRUE(centang("ayam"));
  EXPECT_EQ(pelanggan->ceklis().at("ayam").kotak->modulate(), (eng::Color{0.78f, 1.0f, 0.78f}));
  // Taking a piece back off the tray takes the tick away at once.
  pelanggan->perbarui_ceklis({"nasi", "ayam"});
  EXPECT_FALSE(centang("ayam"));
  EXPECT_EQ(pelanggan->ceklis().at("ayam").kotak->modulate(), eng::Canvas::WHITE);
  // More drinks than ordered change nothing either, so the rule rests on the kind of item and not
  // on its count.
  pelanggan->perbarui_ceklis({"minuman_es", "minuman_es"});
  EXPECT_FALSE(centang("minuman_es"));
}

TEST_F(ShopCustomerTest, OrderLineWithAndWithoutAFormOfAddress) {
  pelanggan->say_pesanan("", pesanan(1), false);
  EXPECT_EQ(pelanggan->baris_pesanan()->text(), "Saya mau makan sini…");
  pelanggan->say_pesanan("Mas", pesanan(1), true);
  EXPECT_EQ(pelanggan->baris_pesanan()->text(), "Mas, saya mau bungkus dong…");
  EXPECT_TRUE(pelanggan->bar()->is_visible());
  EXPECT_FALSE(pelanggan->teks()->is_visible());
}

TEST_F(ShopCustomerTest, LongNamesRunThroughTheirStripShortOnesStayCentred) {
  pelanggan->say_pesanan("", {{"nasi", "Nasi", 1}, {"kerang_hijau", "Kerang Hijau Saus Padang", 1}}, false);
  auto nama = [&](const std::string& id) {
    // The name label is the first child of the "Nama" strip, which sits beside the cell under the
    // same parent. Changing that nesting breaks this lookup.
    return dynamic_cast<eng::Label*>(pelanggan->ceklis().at(id).kotak->parent()->find_child("Nama")->children().front().get());
  };
  eng::Label* pendek = nama("nasi");
  eng::Label* panjang = nama("kerang_hijau");
  ASSERT_TRUE(pendek && panjang);
  const float lebar = pendek->get_combined_minimum_size().x;
  // Centred in a strip of 56: a label 30 wide would start at (56 - 30) / 2 = 13.
  EXPECT_FLOAT_EQ(pendek->position().x, (56.0f - lebar) / 2.0f);
  const float x0 = panjang->position().x;
  run_seconds(1.0);
  // The long name moves left by 32 units a second, while the short one must stay exactly where it
  // was.
  EXPECT_NEAR(panjang->position().x, x0 - 32.0f, 1.0f);
  EXPECT_FLOAT_EQ(pendek->position().x, (56.0f - lebar) / 2.0f);
  // Round and round: after leaving on the left it starts again just right of the strip.
  const float lintasan = 56.0f + panjang->get_combined_minimum_size().x;
  run_seconds(lintasan / 32.0);
  EXPECT_NEAR(panjang->position().x, x0 - 32.0f, 1.5f);
}

TEST_F(ShopCustomerTest, PatienceBarColours) {
  using padaro::ShopUI;
  // The edges belong to the better colour: 0.24 is still red and 0.25 is orange, 0.49 is still
  // orange and 0.5 is green.
  for (auto [r, c] : {std::pair{0.0, ShopUI::MERAH}, std::pair{0.24, ShopUI::MERAH},
                      std::pair{0.25, ShopUI::ORANYE}, std::pair{0.49, ShopUI::ORANYE},
                      std::pair{0.5, eng::Color{0.3f, 0.7f, 0.32f}}, std::pair{1.0, eng::Color{0.3f, 0.7f, 0.32f}}}) {
    pelanggan->set_patience(r);
    EXPECT_EQ(pelanggan->bar()->get_theme_stylebox("fill")->bg_color, c) << r;
    EXPECT_DOUBLE_EQ(pelanggan->bar()->value(), r);
  }
}

TEST_F(ShopCustomerTest, TheBoardSitsUnderTheBubbleWithoutATail) {
  pelanggan->say("Halo!");
  EXPECT_TRUE(pelanggan->ekor_tampil());
  EXPECT_FALSE(pelanggan->bar()->is_visible());
  pelanggan->say_pesanan("", pesanan(3), false);
  EXPECT_FALSE(pelanggan->ekor_tampil());
  // Lets the layout run before positions are read, and shows that the tail stays away on later
  // frames too.
  step(3);
  ASSERT_TRUE(pelanggan->papan()->is_visible());
  EXPECT_FALSE(pelanggan->ekor_tampil());
  const eng::Rect2 balon = pelanggan->balon()->get_rect();
  // The board shares the bubble's left edge and starts 6 units below its bottom, so it follows the
  // bubble's height.
  EXPECT_EQ(pelanggan->papan()->position(),
            eng::Vector2(balon.position.x, balon.position.y + balon.size.y + 6.0f));
  pelanggan->say("Makasih ya!");
  EXPECT_TRUE(pelanggan->ekor_tampil());
  EXPECT_FALSE(pelanggan->papan()->is_visible());
  pelanggan->hide_bubble();
  EXPECT_FALSE(pelanggan->ekor_tampil());
  EXPECT_FALSE(pelanggan->balon()->is_visible());
}

}  // namespace
