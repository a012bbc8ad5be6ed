// Haggling: each item drawn as its own pack, the drawn prices and limits, the offer bar, refusals and the seller walking away,
// deals by how close they come to the limit, and the stars.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/recording_canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/viewport.hpp"
#include "minigames/lala_tawar.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

// Bids on five items in turn: tawar_di slides the knob to a price and taps the button, while
// g->tawar() repeats whatever offer stands on the bar. A deal or a third refusal brings the next
// item with new prices, so minta() and batas() have to be read again before each bid. Deals earn
// two points close to the seller's limit and one above that, and the points decide the stars. One
// test also draws the scene to a recording canvas to check the packs.
class LalaTawarTest : public padaro_test::MinigameTest {
 protected:
  LalaTawar* buka_tawar(eng::Dictionary opsi = {}) {
    g = dynamic_cast<LalaTawar*>(buka("tawar_menawar", std::move(opsi)));
    return g;
  }
  // Slides the knob to the price harga (a multiple of 500 on the bar) and bids.
  void tawar_di(int64_t harga) {
    const Vector2 p{g->x_untuk(harga), LalaTawar::BAR.center().y};
    tekan(p);
    lepas(p);
    // A failed ASSERT leaves only this helper, so no bid is made at a wrong price, but the calling
    // test carries on.
    ASSERT_EQ(g->tawaran(), harga);
    ketuk(LalaTawar::TOMBOL.center());
  }

  LalaTawar* g = nullptr;
};

TEST_F(LalaTawarTest, EachItemShowsItsOwnPack) {
  // What the pack on the table shows: the words printed on it, and how many eggs sit in view.
  struct Gambar {
    std::string tulisan;
    int telur;
  };
  // An empty text means that no printed word is expected; the eggs are recognised by their number
  // instead.
  const std::map<std::string_view, Gambar> harap{{"Beras 5 kg", {"BERAS", 0}},
                                                 {"Minyak goreng 2 L", {"2 L", 0}},
                                                 {"Gula pasir 1 kg", {"GULA", 0}},
                                                 {"Telur 1 kg", {"", 6}},
                                                 {"Kopi bubuk", {"KOPI", 0}}};
  const char* pak_lain[] = {"BERAS", "GULA", "KOPI", "GARAM", "TEH", "MI INSTAN", "1 L"};
  std::unique_ptr<eng::RenderContext> context = eng::RenderContext::create_headless(1280, 720);
  ASSERT_TRUE(context);
  eng::Viewport viewport(tree(), context.get());
  ASSERT_NE(buka_tawar(), nullptr);
  std::set<std::string_view> dilihat;
  for (int k = 1; k <= 5; ++k) {
    const std::string_view nama = g->nama_barang();
    SCOPED_TRACE(std::string(nama));
    ASSERT_TRUE(harap.count(nama));
    const Gambar& h = harap.at(nama);
    dilihat.insert(nama);
    eng::RecordingCanvas canvas;
    viewport.draw(canvas);
    int telur = 0;
    std::set<std::string> tulisan;
    for (const std::string& cmd : canvas.commands()) {
      // Eggs are counted as circles in this one colour, so any other circle drawn in it would
      // upset the count.
      if (cmd.starts_with("circle ") && cmd.find("#edcc9eff") != std::string::npos) ++telur;
      // The prefix, with its opening quote, is 8 characters long. For GULA the closing quote is at
      // position 12, so 12 - 8 = 4 characters are taken.
      if (cmd.starts_with("string \"")) tulisan.insert(cmd.substr(8, cmd.find('"', 8) - 8));
    }
    EXPECT_EQ(telur, h.telur);
    if (!h.tulisan.empty()) {
      EXPECT_TRUE(tulisan.count(h.tulisan));
    }
    for (const char* lain : pak_lain) {
      // Compares contents, as one side is a std::string. The item's own word is left out, while
      // near matches such as 1 L for the 2 L oil must not appear.
      if (lain != h.tulisan) {
        EXPECT_FALSE(tulisan.count(lain)) << lain;
      }
    }
    // The full asking price is always accepted, so this moves on to the next item, whose pack the
    // next turn draws.
    tawar_di(g->minta());
  }
  EXPECT_EQ(dilihat.size(), 5u);
}

TEST_F(LalaTawarTest, PricesLimitsAndTheStartingOfferFollowTheirRanges) {
  // The prices are drawn at random, so many games are played to give a value outside its range the
  // chance to turn up.
  for (int putaran = 0; putaran < 40; ++putaran) {
    ASSERT_NE(buka_tawar(), nullptr);
    std::set<std::string_view> barang;
    for (int k = 1; k <= 5; ++k) {
      ASSERT_EQ(g->ke(), k);
      barang.insert(g->nama_barang());
      EXPECT_EQ(g->minta() % 1000, 0);
      EXPECT_GE(g->minta(), 12000);
      EXPECT_LE(g->minta(), 71000);
      EXPECT_EQ(g->batas() % 500, 0);
      // The limit is 62 to 78 % of the asking price, and rounding to a multiple of 500 can shift
      // it by up to 250. For 20000 the bounds are 12150 and 15850.
      EXPECT_GE(double(g->batas()), double(g->minta()) * 0.62 - 250);
      EXPECT_LE(double(g->batas()), double(g->minta()) * 0.78 + 250);
      EXPECT_EQ(g->tawaran(), g->minta() / 2);
      EXPECT_EQ(g->sabar(), 3);
      // The starting offer is always refused; the full asking price always a 1-point deal.
      const int poin = g->poin();
      // Bids the untouched starting offer. At half the asking price it is below even the lowest
      // limit: for 12000 it is 6000 against at least 7190.
      g->tawar();
      EXPECT_EQ(g->sabar(), 2);
      EXPECT_EQ(g->poin(), poin);
      tawar_di(g->minta());
      // The asking price is far more than 8 % over any limit in the range, so it earns the single
      // point: for 12000 the limit is at most 9610, and 8 % more is about 10379.
      EXPECT_EQ(g->poin(), poin + 1);
    }
    EXPECT_EQ(barang.size(), 5u) << "each item once in the first five";
    step();
    ASSERT_TRUE(lanjut());
    step();
  }
}

TEST_F(LalaTawarTest, TheBarsEndsAndItsGrabArea) {
  ASSERT_NE(buka_tawar(), nullptr);
  const eng::Rect2 bar = LalaTawar::BAR;
  const int64_t rendah = LalaTawar::bulat(double(g->minta()) * 0.4);
  struct Kasus {
    Vector2 p;
    int64_t tawaran;
  } kasus[] = {{{bar.position.x, bar.center().y}, rendah},
               {{bar.position.x - 23, bar.center().y}, rendah},
               {{bar.end().x + 23, bar.position.y - 19}, g->minta()},
               {{bar.end().x, bar.end().y + 19}, g->minta()}};
  for (const Kasus& k : kasus) {
    // Each drag starts on the bar and then strays past an end or an edge; the offer has to stop at
    // the end's price instead of running on.
    tekan({bar.center().x, bar.center().y});
    gerak(k.p);
    EXPECT_EQ(g->tawaran(), k.tawaran) << k.p.x << "," << k.p.y;
    lepas(k.p);
    EXPECT_FALSE(g->geser());
  }
  // A press outside the grab area leaves the offer alone.
  const int64_t sebelum = g->tawaran();
  // A press 26 px to the left does not take the knob, so moving across the bar afterwards must not
  // drag it either.
  tekan({bar.position.x - 26, bar.center().y});
  gerak({bar.center().x, bar.center().y});
  lepas({bar.center().x, bar.center().y});
  EXPECT_EQ(g->tawaran(), sebelum);
}

TEST_F(LalaTawarTest, ExactlyTheLimitEarnsTwoAnd500BelowIsRefused) {
  ASSERT_NE(buka_tawar(), nullptr);
  // Prices go in steps of 500, so this is the highest offer the seller still refuses.
  tawar_di(g->batas() - 500);
  EXPECT_EQ(g->sabar(), 2);
  EXPECT_EQ(g->balasan().teks, "Hampir! Naikkan sedikit lagi.");
  EXPECT_EQ(g->tawaran(), g->batas() - 500) << "a refused offer stays on the bar";
  EXPECT_EQ(g->ke(), 1);
  tawar_di(g->batas());
  EXPECT_EQ(g->poin(), 2);
  EXPECT_EQ(g->ke(), 2);
  // Just past 8 % over the limit is a plain deal.
  const int64_t lewat = LalaTawar::bulat(double(g->batas()) * 1.08 + 500);
  // The extra 500 keeps the price more than 8 % over the limit even after rounding. The cap is
  // needed because the bar ends at the asking price. Either way the deal adds one point to the two
  // already earned.
  tawar_di(std::min(lewat, g->minta()));
  EXPECT_EQ(g->poin(), 3);
  EXPECT_EQ(g->balasan().teks, "Deal. Masih bisa lebih murah sebenarnya.");
}

TEST_F(LalaTawarTest, TheThirdRefusalMakesTheSellerWalkAway) {
  ASSERT_NE(buka_tawar(), nullptr);
  const int64_t rendah = LalaTawar::bulat(double(g->minta()) * 0.4);
  tawar_di(rendah);
  EXPECT_EQ(g->balasan().teks, "Kemurahan banget!");
  // The refused offer is still on the bar, so bidding again without moving the knob gives the
  // second and third refusals.
  g->tawar();
  EXPECT_EQ(g->sabar(), 1);
  g->tawar();
  EXPECT_EQ(g->balasan().teks, "Sudah! Tidak jadi, kamu terlalu pelit.");
  EXPECT_EQ(g->ke(), 2);
  EXPECT_EQ(g->poin(), 0);
  EXPECT_EQ(g->sabar(), 3) << "the next item starts with full patience";
}

TEST_F(LalaTawarTest, StarsFollowThePoints) {
  struct Kasus {
    int dua, satu, bintang;  // items at the limit, at the asking price (the rest walked away)
  } kasus[] = {{5, 0, 3}, {4, 1, 3}, {4, 0, 3}, {3, 1, 2}, {3, 0, 2}, {2, 1, 1}, {0, 0, 1}};
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_tawar(), nullptr);
    for (int i = 0; i < 5; ++i) {
      if (i < k.dua) {
        tawar_di(g->batas());
      } else if (i < k.dua + k.satu) {
        tawar_di(g->minta());
      } else {
        // Three bids at the starting offer use up the seller's patience, so the item is lost
        // without points.
        for (int s = 0; s < 3; ++s) g->tawar();
      }
    }
    // Four limits and one full price give 2 * 4 + 1 = 9. The table puts three stars at 8 points,
    // two at 6 and 7, and one at 5.
    EXPECT_EQ(g->poin(), 2 * k.dua + k.satu);
    EXPECT_TRUE(g->terkunci());
    step();
    EXPECT_EQ(bintang_kartu(), k.bintang) << g->poin();
    ASSERT_TRUE(lanjut());
    EXPECT_EQ(hasil, k.bintang);
    step();
  }
}

}  // namespace
}  // namespace padaro
