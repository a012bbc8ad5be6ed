/*
 * Checks the money changer, where the player puts notes on a give tray and picks smaller pieces of
 * equal value for a take tray. Tests fill the static drawer first, open the panel, and then drive
 * it through its own methods, with taps for the closing question. Tray moves leave the drawer
 * alone; tukar is the step that changes it, and it needs equal, non-empty trays. Opening hands
 * back a result that stays empty until the panel closes and then holds the number of exchanges
 * made. A last test mixes random changer and ATM moves on the same drawer.
 */
#include "phone/exchange_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "engine/button.hpp"
#include "phone/atm_panel.hpp"
#include "stall/padaro_state.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {
namespace {

using Kas = PadaroState::Kas;

void isi_kas(const Kas& isi) {
  PadaroState::siapkan_kas();
  // Without this reset, pieces left in the drawer would add to the counts a test expects.
  for (int64_t d : PadaroState::PECAHAN) PadaroState::kas[d] = 0;
  for (const auto& [d, n] : isi) PadaroState::kas[d] = n;
}

class ExchangePanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    GameCalendar::pastikan(tree());
  }
  ExchangePanel* buka(std::shared_ptr<std::optional<int>>* hasil = nullptr) {
    auto h = padaro_test::mulai(*root(), ExchangePanel::open_exchange(tree(), "Bu Lala"));
    // hasil is optional; a test that passes it can see later whether the panel has closed and with
    // what count. The shared pointer keeps that value alive after the panel is gone.
    if (hasil) *hasil = h;
    step(2);
    return ExchangePanel::instance.get();
  }
  eng::Button* cari_tombol(const std::string& nama) {
    for (eng::Button* b : ExchangePanel::instance->find_descendants<eng::Button>()) {
      // Looks a button up by node name because its text changes, as from "Kurang Rp 10.000" to
      // "Tuker". The panel must be open, since instance is dereferenced unchecked.
      if (b->name() == nama) return b;
    }
    return nullptr;
  }
};

TEST_F(ExchangePanelTest, TheTraysFollowTheRules) {
  isi_kas({{1000, 1}, {10000, 1}});
  ExchangePanel* w = buka();
  ASSERT_TRUE(w);
  eng::Button* tuker = cari_tombol("Tuker");
  ASSERT_TRUE(tuker);

  // One 10,000 for a 5,000 and five 1,000.
  w->beri(10000);
  EXPECT_TRUE(tuker->is_disabled());
  EXPECT_EQ(tuker->text(), "Kurang Rp 10.000");
  w->ambil_dari(5000);
  for (int i = 0; i < 5; ++i) w->ambil_dari(1000);
  // 5,000 + 5 x 1,000 already equals the 10,000 given, so even 100 more must be refused.
  w->ambil_dari(100);
  EXPECT_EQ(w->total_ambil(), 10000) << "never more than is given";
  EXPECT_FALSE(tuker->is_disabled());
  EXPECT_EQ(tuker->text(), "Tuker");
  w->beri(10000);
  EXPECT_EQ(w->kasih.size(), 1u) << "only one 10,000 note in the drawer";
  ASSERT_TRUE(w->tukar());
  EXPECT_EQ(PadaroState::kas[10000], 0);
  EXPECT_EQ(PadaroState::kas[5000], 1);
  // The drawer began with one 1,000 and gains the five that were taken.
  EXPECT_EQ(PadaroState::kas[1000], 6);
  EXPECT_EQ(w->status(), "✔ Berhasil! Recehan Rp 10.000 sudah masuk ke kas warung.");
  EXPECT_TRUE(w->kasih.empty() && w->ambil.empty());
  EXPECT_FALSE(w->tukar()) << "empty trays";

  // Give 1,000, take 500: a 1,000 is refused, a second 500 fits; giving back drops both.
  w->beri(1000);
  w->ambil_dari(500);
  w->ambil_dari(1000);
  EXPECT_EQ(w->ambil, (std::vector<int64_t>{500}));
  w->ambil_dari(500);
  EXPECT_EQ(w->ambil, (std::vector<int64_t>{500, 500}));
  w->kembalikan_kasih(1000);
  EXPECT_TRUE(w->ambil.empty());

  // Give 2,000 in two pieces, take 1,000 and 500: unequal totals move nothing.
  w->beri(1000);
  w->beri(1000);
  w->ambil_dari(1000);
  w->ambil_dari(500);
  // A copy of the whole drawer, so the comparison after the refused exchange covers every
  // denomination.
  const Kas sebelum = PadaroState::kas;
  EXPECT_FALSE(w->tukar());
  EXPECT_EQ(PadaroState::kas, sebelum);
  w->kembalikan_ambil(1000);
  EXPECT_EQ(w->ambil, (std::vector<int64_t>{500}));
  w->ulang();
  EXPECT_TRUE(w->kasih.empty() && w->ambil.empty());
  EXPECT_EQ(w->sisa(1000), 6);
}

TEST_F(ExchangePanelTest, TwoExchangesReturnTwoAndClosingWithoutAnyReturnsZero) {
  isi_kas({{10000, 2}});
  std::shared_ptr<std::optional<int>> hasil;
  ExchangePanel* w = buka(&hasil);
  for (int i = 0; i < 2; ++i) {
    w->beri(10000);
    w->ambil_dari(5000);
    w->ambil_dari(5000);
    ASSERT_TRUE(w->tukar());
  }
  auto kedua = padaro_test::mulai(*root(), ExchangePanel::open_exchange(tree(), "Pak Damar"));
  step();
  // The second call resolves at once with 0 while the first panel stays open and keeps its own
  // count.
  ASSERT_TRUE(kedua->has_value());
  EXPECT_EQ(**kedua, 0) << "a second changer is not opened";
  EXPECT_EQ(ExchangePanel::instance.get(), w);
  w->minta_tutup();
  step(2);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_EQ(**hasil, 2);
  EXPECT_EQ(PadaroState::kas[5000], 4);

  // buka replaces the pointer in hasil with that of the new panel, so the 2 from the first visit
  // cannot be read again here.
  buka(&hasil);
  ExchangePanel::instance->minta_tutup();
  step(2);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_EQ(**hasil, 0);
}

TEST_F(ExchangePanelTest, ClosingWithFullTraysAsksFirst) {
  struct Kasus {
    const char* apa;
    int64_t beri, ambil;
    const char* judul;
    const char* jawab;
    bool tetap_buka;
    bool ditukar;
  };
  // Equal trays offer to exchange on the way out, uneven ones to go on arranging. beri is put down
  // as a single piece, so it must be a denomination in the drawer; ambil is 1,000 in each row
  // because two 500 pieces are taken each time.
  const Kasus kasus[] = {
        {"equal, close only", 1000, 1000, "Belum Ditukar", "Tutup saja", false, false},
        {"equal, exchange now", 1000, 1000, "Belum Ditukar", "Tuker sekarang", false, true},
        {"uneven, keep arranging", 2000, 1000, "Penukaran Belum Pas", "Lanjut atur", true, false},
        {"uneven, close", 2000, 1000, "Penukaran Belum Pas", "Tutup", false, false},
  };
  for (const Kasus& k : kasus) {
    // Refilled for each case with no 500 pieces, so the count of 500 afterwards shows whether the
    // exchange took place.
    isi_kas({{1000, 2}, {2000, 1}});
    std::shared_ptr<std::optional<int>> hasil;
    ExchangePanel* w = buka(&hasil);
    ASSERT_TRUE(w) << k.apa;
    w->beri(k.beri);
    w->ambil_dari(500);
    w->ambil_dari(500);
    ASSERT_EQ(w->total_ambil(), k.ambil) << k.apa;
    w->minta_tutup();
    step(2);
    EXPECT_TRUE(w->tanya_terbuka()) << k.apa;
    w->minta_tutup();  // ignored while the question is up
    const auto teks = screen_texts();
    EXPECT_NE(std::find(teks.begin(), teks.end(), k.judul), teks.end()) << k.apa;
    ASSERT_TRUE(tap_control_with_text(k.jawab)) << k.apa;
    step(2);
    EXPECT_EQ(ExchangePanel::is_open(), k.tetap_buka) << k.apa;
    EXPECT_EQ(PadaroState::kas[500], k.ditukar ? 2 : 0) << k.apa;
    if (k.tetap_buka) {
      EXPECT_EQ(w->total_kasih(), k.beri) << "the selection is untouched";
      EXPECT_FALSE(w->tanya_terbuka());
      // Emptying the trays lets the panel close without asking again. It has to close here, both
      // to deliver its result and because the next case could not open a second changer.
      w->ulang();
      w->minta_tutup();
      step(2);
    }
    ASSERT_TRUE(hasil->has_value()) << k.apa;
    EXPECT_EQ(**hasil, k.ditukar ? 1 : 0) << k.apa;
  }
}

// Whatever the player does at the ATM and the changer, cash plus bank stays the same.
TEST_F(ExchangePanelTest, RandomMovesNeverChangeCashPlusBank) {
  std::mt19937 acak(SEED);
  isi_kas({{100, 10}, {500, 8}, {1000, 10}, {2000, 5}, {5000, 3}, {10000, 1}});
  PadaroState::saldo_bank = 300000;
  ExchangePanel* w = buka();
  ASSERT_TRUE(w);
  // The drawer starts with 50,000, so with the bank the sum to keep is 350,000.
  const int64_t semua = PadaroState::total_kas() + PadaroState::saldo_bank;
  const auto pecahan = [&] { return PadaroState::PECAHAN[acak() % PadaroState::PECAHAN.size()]; };
  for (int i = 0; i < 3000; ++i) {
    // Amounts run from 0 to 199,999. About one in four gets an extra 0 to 99, which mostly breaks
    // the multiple of 100 and exercises that refusal.
    const int64_t n = int64_t(acak() % 2000) * 100 + (acak() % 4 == 0 ? int64_t(acak() % 100) : 0);
    // Pieces on the trays still count as drawer cash, so an ATM deposit can use up a note that
    // already lies on the give tray. A later tukar must cope with that without pushing a count
    // below zero.
    switch (acak() % 7) {
      case 0: AtmPanel::tarik(n); break;
      case 1: AtmPanel::setor(n); break;
      case 2: w->beri(pecahan()); break;
      case 3: w->ambil_dari(pecahan()); break;
      case 4: w->kembalikan_kasih(pecahan()); break;
      case 5: w->tukar(); break;
      case 6: w->ulang(); break;
    }
    ASSERT_EQ(PadaroState::total_kas() + PadaroState::saldo_bank, semua) << "step " << i;
    for (const auto& [d, c] : PadaroState::kas) ASSERT_GE(c, 0) << d;
    ASSERT_GE(PadaroState::saldo_bank, 0);
  }
  // Without at least one completed exchange, the sum would hold without tukar ever having been put
  // to the test.
  EXPECT_GT(w->jumlah_tukar, 0);
}

}  // namespace
}  // namespace padaro
