// The customer rules: queue size and arrival gaps by reputation, orders drawn from what can be
// served, cancelling over price, stars, the bill and the notes a customer hands over.
#include "stall/aturan_pelanggan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"

namespace {

using padaro::AturanPelanggan;
using padaro::MenuItem;
using padaro::PadaroMenu;
using padaro::PadaroState;

// A fixed menu, so that the expected sums can be worked by hand: nasi at 4000 and ayam at 12000
// make the 16000 of the price ratio test. The ids other than nasi, sambal_merah and lalapan count
// as main dishes.
PadaroMenu menu_uji() {
  return PadaroMenu::from_json(nlohmann::json::parse(R"({"items": [
      {"id": "nasi", "harga": 4000, "peluang_dipesan": 0.5},
      {"id": "sambal_merah", "jenis": "PELENGKAP", "harga": 1000, "peluang_dipesan": 0.9},
      {"id": "lalapan", "jenis": "PELENGKAP", "harga": 1000, "peluang_dipesan": 0.9},
      {"id": "ayam", "harga": 12000, "peluang_dipesan": 0.6},
      {"id": "tempe", "jenis": "GORENG", "harga": 2000, "peluang_dipesan": 0.6},
      {"id": "tahu", "jenis": "GORENG", "harga": 2000, "peluang_dipesan": 0.6},
      {"id": "telur", "harga": 5000, "peluang_dipesan": 0.6},
      {"id": "sayur", "harga": 4000, "peluang_dipesan": 0.6}]})"));
}

class AturanPelangganTest : public ::testing::Test {
 protected:
  // Prices live in static state that outlasts a test, so the 24000 one test sets for ayam must not
  // reach the next.
  void SetUp() override { PadaroState::reset(); }
  AturanPelanggan a;
  PadaroMenu menu = menu_uji();
};

TEST_F(AturanPelangganTest, TheQueueGrowsWithReputationWithinItsBounds) {
  // The rows sit on both sides of the steps. Each 20 points add one place to the first: 79 gives 1
  // + 3 = 4 and 80 gives 5, where the cap holds. A negative reputation still leaves one place.
  const std::vector<std::pair<int64_t, int>> kasus = {{-50, 1}, {0, 1}, {19, 1}, {20, 2}, {39, 2},
                                                      {40, 3}, {79, 4}, {80, 5}, {100, 5}, {100000, 5}};
  for (auto [rep, n] : kasus) EXPECT_EQ(a.kapasitas_antrian(rep), n) << rep;
  // Even a maximum of 0 has to leave room for one customer.
  a.maks_antrian = 0;
  EXPECT_EQ(a.kapasitas_antrian(100), 1);
}

TEST_F(AturanPelangganTest, ArrivalGapsShrinkFromTenToThirtyDownToThreeToNine) {
  eng::RandomNumberGenerator rng(5);
  for (int i = 0; i < 300; ++i) {
    // -20 and 400 lie beyond the scale on purpose: the first must draw from the same span as 0,
    // and the second must stop at the shortest span instead of shrinking further.
    double sepi = a.jeda_datang(rng, -20), ramai = a.jeda_datang(rng, 400), nol = a.jeda_datang(rng, 0);
    EXPECT_GE(sepi, 10.0);
    EXPECT_LT(sepi, 30.0);
    EXPECT_GE(nol, 10.0);
    EXPECT_LT(nol, 30.0);
    EXPECT_GE(ramai, 3.0);
    EXPECT_LT(ramai, 9.0);
  }
}

TEST_F(AturanPelangganTest, OrdersOverManySeedsAreRiceWithAMainDishOrTwoMainDishes) {
  auto semua = [](const MenuItem&) { return true; };
  for (int maks : {2, 3, 6}) {
    a.maks_item = maks;
    for (uint64_t seed = 0; seed < 400; ++seed) {
      eng::RandomNumberGenerator rng(seed);
      std::vector<std::string> o = a.make_order(menu, semua, rng);
      ASSERT_FALSE(o.empty());
      EXPECT_EQ(std::set<std::string>(o.begin(), o.end()).size(), o.size()) << "each dish once";
      bool nasi = std::find(o.begin(), o.end(), "nasi") != o.end();
      auto utama = std::count_if(o.begin(), o.end(), [](const std::string& id) { return !AturanPelanggan::nasi_atau_pelengkap(id); });
      // Rice needs one main dish beside it to be a meal; an order without rice needs two.
      EXPECT_GE(utama, nasi ? 1 : 2);
      // With a maximum of 2 only the rice orders are pinned. Their size of exactly 2, together
      // with at least one main dish, means rice plus one main dish and no sides.
      if (maks >= 3) {
        EXPECT_LE(static_cast<int>(o.size()), maks);
      }
      if (maks == 2 && nasi) {
        EXPECT_EQ(o.size(), 2u) << "sides trimmed first, rice kept";
      }
    }
  }
}

TEST_F(AturanPelangganTest, AnOrderTakesOnlyWhatCanBeServedAndIsEmptyWhenThatIsNotAMeal) {
  eng::RandomNumberGenerator rng(1);
  // The inner lambda keeps its own copy of the ids, because the outer parameter is gone by the
  // time make_order calls the filter.
  auto hanya = [](std::set<std::string> ids) { return [ids](const MenuItem& it) { return ids.count(it.id) > 0; }; };
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(a.make_order(menu, hanya({"ayam", "sambal_merah"}), rng).empty()) << "one main dish, no rice";
    EXPECT_TRUE(a.make_order(menu, hanya({"nasi", "lalapan"}), rng).empty()) << "rice with no main dish";
    // Two main dishes are the smallest meal without rice, so this pair is the one possible order
    // whatever the generator draws. It is compared as a set because the picking order is not
    // fixed.
    std::vector<std::string> o = a.make_order(menu, hanya({"tempe", "tahu"}), rng);
    EXPECT_EQ(std::set<std::string>(o.begin(), o.end()), (std::set<std::string>{"tempe", "tahu"}));
  }
  EXPECT_TRUE(a.make_order(menu, hanya({}), rng).empty());
}

TEST_F(AturanPelangganTest, CancellingOverPriceStartsAboveTheLimitAndTopsOut) {
  // The chance jumps at the limit instead of rising from 0: a ratio of 1.6 gives 0, 1.61 already
  // about 0.367, and 1.96 reaches the 0.95 that 3.0 does not exceed.
  EXPECT_DOUBLE_EQ(a.peluang_batal(1.6), 0.0);
  EXPECT_NEAR(a.peluang_batal(1.61), 0.3667, 1e-3);
  EXPECT_DOUBLE_EQ(a.peluang_batal(1.96), 0.95);
  EXPECT_DOUBLE_EQ(a.peluang_batal(3.0), 0.95);
}

TEST_F(AturanPelangganTest, PatienceAndPriceRatioOfAnOrder) {
  // Rice and two dishes, one fried, with a drink: ((40 + 18) + 8 + 9) × 1.5.
  EXPECT_DOUBLE_EQ(a.kesabaran(menu, {"nasi", "ayam", "tempe"}, false, true), 112.5);
  // The two items add 6 each to the base of 40, giving 52 where three gave 58. The first flag
  // multiplies by 1.3, and the additions for a fried dish and a drink drop out.
  EXPECT_DOUBLE_EQ(a.kesabaran(menu, {"nasi", "ayam"}, true, false), 52.0 * 1.3 * 1.5);
  EXPECT_DOUBLE_EQ(AturanPelanggan::rasio_harga(menu, {"nasi", "ayam"}), 1.0);
  PadaroState::harga["ayam"] = 24000;
  EXPECT_DOUBLE_EQ(AturanPelanggan::rasio_harga(menu, {"nasi", "ayam"}), 28000.0 / 16000.0);
  // An id the menu does not know contributes no list price, so the answer must be a plain 0 and
  // not the result of dividing by 0.
  EXPECT_DOUBLE_EQ(AturanPelanggan::rasio_harga(menu, {"tidak_ada"}), 0.0);
}

TEST_F(AturanPelangganTest, StarsByErrorsWaitingAndPrice) {
  struct Kasus {
    int err;
    double waited, rasio;
    int stars;
  };
  // Waits are measured against a patience of 100. The rows fit a sum from 5: an error costs 1, a
  // wait of 60 costs 1 and of 90 costs 2, a ratio of 1.3 costs 1 and of 1.7 costs 2, while 0.8
  // gives 1 back. So two errors at 0.8 make 5 - 2 + 1 = 4, and the result stays within 1 to 5.
  const std::vector<Kasus> kasus = {
      {0, 10, 1.0, 5}, {0, 10, 0.8, 5}, {1, 60, 1.0, 3}, {0, 90, 1.0, 3}, {0, 10, 1.3, 4},
      {0, 10, 1.7, 3}, {4, 90, 1.7, 1}, {2, 10, 0.8, 4},
  };
  for (const Kasus& k : kasus) EXPECT_EQ(a.bintang(k.err, k.waited, 100.0, k.rasio), k.stars) << k.err << " " << k.waited << " " << k.rasio;
  const std::vector<std::pair<int, int>> rep = {{5, 3}, {4, 2}, {3, 1}, {2, 0}, {1, -2}};
  for (auto [s, r] : rep) EXPECT_EQ(AturanPelanggan::reputasi_bintang(s), r);
}

TEST_F(AturanPelangganTest, ThePlateAgainstTheOrderAndItsBill) {
  // Dishes match whatever their position: tempe comes last in the order and first on the plate,
  // and lands in neither list.
  auto s = AturanPelanggan::bandingkan({"nasi", "ayam", "tempe"}, true, {"tempe", "telur", "nasi"}, false);
  EXPECT_EQ(s.kurang, std::vector<std::string>{"ayam"});
  EXPECT_EQ(s.lebih, std::vector<std::string>{"telur"});
  EXPECT_TRUE(s.salah_cara);
  // Only dishes both ordered and on the plate are charged: nasi 4000 + tempe 2000. The missing
  // ayam and the unasked telur cost nothing.
  EXPECT_EQ(AturanPelanggan::tagihan(menu, {"nasi", "ayam", "tempe"}, {"tempe", "telur", "nasi"}), 6000);
  EXPECT_EQ(AturanPelanggan::tagihan(menu, {"nasi", "ayam"}, {"telur"}), 0);
  EXPECT_EQ(AturanPelanggan::tagihan(menu, {"tempe"}, {"tempe", "tempe"}), 2000) << "each ordered dish billed once";
  EXPECT_EQ(AturanPelanggan::error_minuman(true, false, 0), 2);
  EXPECT_EQ(AturanPelanggan::error_minuman(true, true, 1), 1);
  EXPECT_EQ(AturanPelanggan::error_minuman(true, true, 3), 0);
  EXPECT_EQ(AturanPelanggan::error_minuman(false, false, 0), 0);
}

TEST_F(AturanPelangganTest, ExactPaymentsAddUpInNotesOfAtMostFiftyThousand) {
  std::set<std::vector<int64_t>> cara;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    eng::RandomNumberGenerator rng(seed);
    for (int64_t total : {15000, 250000, 3700, 100}) {
      std::vector<int64_t> l = AturanPelanggan::make_payment(total, rng, true);
      EXPECT_EQ(AturanPelanggan::jumlah(l), total);
      // Sorted when read backwards means largest note first, so checking the front note alone
      // bounds the whole payment.
      EXPECT_TRUE(std::is_sorted(l.rbegin(), l.rend()));
      EXPECT_LE(l.front(), 50000);
      if (total == 15000) cara.insert(l);
    }
  }
  // One total must be payable in more than one way: over the 200 seeds both of these splits have
  // to turn up.
  EXPECT_TRUE(cara.count({10000, 5000}));
  EXPECT_TRUE(cara.count({5000, 5000, 5000}));
}

TEST_F(AturanPelangganTest, OtherPaymentsUseBigNotes) {
  for (uint64_t seed = 0; seed < 200; ++seed) {
    // A twin generator with the same seed foretells the first draw of make_payment, where a value
    // below 0.2 means paying exactly. An extra draw placed before that choice would break the
    // forecast.
    eng::RandomNumberGenerator rng(seed), cek(seed);
    bool pas = cek.randf() < 0.2;
    std::vector<int64_t> l = AturanPelanggan::make_payment(260000, rng);
    if (!pas) {
      EXPECT_EQ(l, (std::vector<int64_t>{100000, 100000, 100000}));
    }
    // Each payment gets a freshly seeded generator; one already used would no longer start with
    // the draw that pas was read from.
    eng::RandomNumberGenerator rng2(seed);
    std::vector<int64_t> k = AturanPelanggan::make_payment(250000, rng2);
    EXPECT_EQ(AturanPelanggan::jumlah(k), 250000) << "two hundreds and a fifty are exact too";
    eng::RandomNumberGenerator rng3(seed);
    std::vector<int64_t> m = AturanPelanggan::make_payment(12000, rng3);
    if (!pas) {
      EXPECT_TRUE(m == std::vector<int64_t>{20000} || m == std::vector<int64_t>{50000});
    }
  }
  eng::RandomNumberGenerator rng(3);
  EXPECT_TRUE(AturanPelanggan::make_payment(0, rng).empty());
}

}  // namespace
