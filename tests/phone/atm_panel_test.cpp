/*
 * Checks cash moving between the stall's drawer and its bank balance, both through the open ATM
 * panel and through the static tarik and setor calls. The drawer, the balance and the list of
 * entries are static members of PadaroState, so a test sets up the drawer it needs before it acts.
 * Panel tests open the ATM, find its controls by walking the node tree, tap or type, and then
 * compare the message with the stored amounts. The table test needs no panel and checks that a
 * refused move leaves the drawer, the balance and the entries as they were.
 */
#include "phone/atm_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/game_calendar.hpp"
#include "engine/button.hpp"
#include "engine/input_event.hpp"
#include "engine/line_edit.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

using Kas = PadaroState::Kas;
using Hasil = AtmPanel::Hasil;

// The drawer holding exactly these pieces.
void isi_kas(const Kas& isi) {
  PadaroState::siapkan_kas();
  // Zeroing every denomination first removes whatever the drawer held, so pieces not named in isi
  // count as none.
  for (int64_t d : PadaroState::PECAHAN) PadaroState::kas[d] = 0;
  for (const auto& [d, n] : isi) PadaroState::kas[d] = n;
}

Kas isi_kas_sekarang() {
  Kas out;
  for (const auto& [d, n] : PadaroState::kas) {
    // Denominations with a count of zero are left out; otherwise a drawer with {50000, 1} and
    // zeros elsewhere would not equal the short literal it is compared with.
    if (n != 0) out[d] = n;
  }
  return out;
}

class AtmPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    GameCalendar::pastikan(tree());
  }
  AtmPanel* buka() {
    eng::spawn(*root(), AtmPanel::buka(tree()));
    // Gives the spawned panel two frames to come up before instance is read; the result is null if
    // no panel is open.
    step(2);
    return AtmPanel::instance.get();
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    // Compares whole texts, so part of a longer label does not count.
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  eng::Button* tombol(const std::string& teks) {
    eng::Button* hasil = nullptr;
    cari(AtmPanel::instance.get(), [&](eng::Node* n) {
      // The walk does not stop at a match, so the last button with this exact text wins. Exact
      // comparison keeps "Setor" apart from "Setor Tunai" and "Setor Semua Tunai".
      if (auto* b = dynamic_cast<eng::Button*>(n); b && b->text() == teks) hasil = b;
    });
    return hasil;
  }
  eng::LineEdit* kolom() {
    eng::LineEdit* hasil = nullptr;
    cari(AtmPanel::instance.get(), [&](eng::Node* n) {
      if (auto* l = dynamic_cast<eng::LineEdit*>(n)) hasil = l;
    });
    return hasil;
  }
  template <class F>
  void cari(eng::Node* n, F&& f) {
    // A closed panel arrives here as null, which makes tombol and kolom return null instead of
    // crashing.
    if (!n) return;
    f(n);
    for (const auto& c : n->children()) cari(c.get(), f);
  }
  void ketik(const std::string& teks) {
    for (char c : teks) {
      // Sends one byte per event, so teks must be plain ASCII. The text goes to the focused field,
      // so grab_focus has to come first.
      push(eng::KeyEvent{.key = eng::Key::NONE, .pressed = true, .text = std::string(1, c)});
      step();
    }
  }
};

TEST_F(AtmPanelTest, ANewGameWithdrawsFiftyThousandAsOneNote) {
  isi_kas({});
  AtmPanel* atm = buka();
  ASSERT_TRUE(atm);
  for (const char* t : {"Rp 20.000", "Rp 50.000", "Rp 100.000"}) {
    ASSERT_TRUE(tombol(t)) << t;
    EXPECT_FALSE(tombol(t)->is_disabled()) << t;
  }
  ASSERT_TRUE(tap_control_with_text("Rp 50.000"));
  EXPECT_EQ(isi_kas_sekarang(), (Kas{{50000, 1}}));
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL - 50000);
  // Has to be fatal, because front() on an empty container is undefined behaviour.
  ASSERT_FALSE(PadaroState::mutasi.empty());
  EXPECT_EQ(PadaroState::mutasi.front().teks, "Tarik tunai ATM");
  EXPECT_EQ(PadaroState::mutasi.front().jumlah, -50000);
  EXPECT_EQ(atm->pesan(), "Berhasil menarik Rp 50.000. Uang tunai diterima.");
  EXPECT_TRUE(tampil("Saldo bank: " + PadaroState::rupiah(PadaroState::BANK_AWAL - 50000)));
  EXPECT_TRUE(tampil("Uang tunai: Rp 50.000"));

  // The balance is changed behind the panel's back; the refused proses call must still bring the
  // quick buttons up to date with the 30,000 left.
  PadaroState::saldo_bank = 30000;
  atm->proses(50000);
  EXPECT_EQ(atm->pesan(), "Saldo tidak cukup.");
  EXPECT_EQ(PadaroState::saldo_bank, 30000);
  EXPECT_TRUE(tombol("Rp 50.000")->is_disabled()) << "a quick amount above the balance is disabled";
  EXPECT_FALSE(tombol("Rp 20.000")->is_disabled());

  tap_key(eng::Key::ESCAPE);
  step();
  EXPECT_FALSE(AtmPanel::is_open()) << "the cancel key closes the ATM";
}

TEST_F(AtmPanelTest, MovesAreWholeOrNothing) {
  constexpr int64_t MAKS = std::numeric_limits<int64_t>::max();
  struct Kasus {
    const char* apa;
    bool tarik;
    Kas kas;
    int64_t bank, n;
    Hasil hasil;
    Kas kas_akhir;
    int64_t bank_akhir;
  };
  // In the first row the only note, 100,000, pays a deposit of 30,000 and the 70,000 change comes
  // back as 50,000 and 20,000. MAKS - 10 plus 1,000 would overflow the balance, and MAKS / 100
  // pieces of 100 already bring the drawer's total to within 100 of the int64_t limit, so both
  // moves are refused.
  const Kasus kasus[] = {
        {"deposit with change", false, {{100000, 1}}, 0, 30000, Hasil::BERHASIL, {{50000, 1}, {20000, 1}}, 30000},
        {"deposit above the cash", false, {{10000, 1}}, 0, 20000, Hasil::TUNAI_KURANG, {{10000, 1}}, 0},
        {"deposit not a multiple of 100", false, {{1000, 1}}, 0, 150, Hasil::BUKAN_KELIPATAN, {{1000, 1}}, 0},
        {"deposit into a full account", false, {{1000, 1}}, MAKS - 10, 1000, Hasil::TERLALU_BESAR, {{1000, 1}}, MAKS - 10},
        {"deposit of nothing", false, {{1000, 1}}, 5, 0, Hasil::KOSONG, {{1000, 1}}, 5},
        {"withdraw the whole balance", true, {}, 20000, 20000, Hasil::BERHASIL, {{20000, 1}}, 0},
        {"withdraw not a multiple of 100", true, {}, 20000, 150, Hasil::BUKAN_KELIPATAN, {}, 20000},
        {"withdraw above the balance", true, {}, 19900, 20000, Hasil::SALDO_KURANG, {}, 19900},
        {"withdraw into a full drawer", true, {{100, MAKS / 100}}, 50000, 50000, Hasil::TERLALU_BESAR, {{100, MAKS / 100}}, 50000},
  };
  for (const Kasus& k : kasus) {
    isi_kas(k.kas);
    PadaroState::saldo_bank = k.bank;
    // Cleared for each case, so the size afterwards is 1 for a move that went through and 0 for a
    // refused one.
    PadaroState::mutasi.clear();
    EXPECT_EQ(k.tarik ? AtmPanel::tarik(k.n) : AtmPanel::setor(k.n), k.hasil) << k.apa;
    EXPECT_EQ(isi_kas_sekarang(), k.kas_akhir) << k.apa;
    EXPECT_EQ(PadaroState::saldo_bank, k.bank_akhir) << k.apa;
    EXPECT_EQ(PadaroState::mutasi.size(), k.hasil == Hasil::BERHASIL ? 1u : 0u) << k.apa;
  }
}

TEST_F(AtmPanelTest, TheDepositFieldKeepsDigitsAndRefusesOddAmounts) {
  isi_kas({{20000, 1}, {10000, 1}});
  AtmPanel* atm = buka();
  ASSERT_TRUE(tap_control_with_text("Setor Tunai"));
  EXPECT_EQ(atm->mode(), "setor");
  // In deposit mode the quick buttons are held to the cash, here 30,000, and no longer to the bank
  // balance.
  EXPECT_FALSE(tombol("Rp 20.000")->is_disabled());
  EXPECT_TRUE(tombol("Rp 50.000")->is_disabled());
  EXPECT_TRUE(tombol("Rp 100.000")->is_disabled());
  eng::Button* setor = tombol("Setor");
  ASSERT_TRUE(setor);
  EXPECT_TRUE(setor->is_disabled()) << "nothing typed";

  eng::LineEdit* isian = kolom();
  ASSERT_TRUE(isian);
  ASSERT_TRUE(isian->grab_focus());
  ketik("12a3");
  EXPECT_EQ(isian->text(), "123");
  EXPECT_TRUE(setor->is_disabled()) << "123 is not a multiple of 100";
  // Enter submits even while the button is disabled, so the amount has to be checked again on
  // submission.
  tap_key(eng::Key::ENTER);
  EXPECT_EQ(atm->pesan(), "Jumlah setor harus kelipatan Rp 100.");
  EXPECT_EQ(isian->text(), "") << "the field empties whatever the outcome";
  EXPECT_EQ(PadaroState::total_kas(), 30000);

  ASSERT_TRUE(isian->grab_focus());
  ketik("00025000");
  EXPECT_FALSE(setor->is_disabled()) << "leading zeros are harmless";
  ASSERT_TRUE(tap_control_with_text("Setor"));
  EXPECT_EQ(atm->pesan(), "Berhasil menyetor Rp 25.000 ke rekening.");
  // Paying 25,000 takes both notes, 30,000 in all, and 5,000 comes back as change.
  EXPECT_EQ(PadaroState::total_kas(), 5000);
  EXPECT_EQ(PadaroState::mutasi.front().teks, "Setor tunai ATM");

  ASSERT_TRUE(isian->grab_focus());
  ketik("1234567890123");
  EXPECT_EQ(isian->text(), "123456789") << "at most nine digits";
  // An empty field gets its own message instead of the one about multiples of 100.
  isian->clear();
  atm->setor_ketik();
  EXPECT_EQ(atm->pesan(), "Ketik jumlah yang mau disetor.");
  // The letter is dropped before the cut to nine digits; cutting to nine characters first would
  // leave just eight digits.
  EXPECT_EQ(AtmPanel::baca_jumlah("9x99999999999"), 999999999);
}

TEST_F(AtmPanelTest, DepositAllCashEmptiesTheDrawerInOneEntry) {
  isi_kas({});
  AtmPanel* atm = buka();
  atm->pilih_mode("setor");
  const int64_t bank = PadaroState::saldo_bank;
  atm->setor_semua();
  EXPECT_EQ(atm->pesan(), "Tidak ada uang tunai.");
  EXPECT_TRUE(PadaroState::mutasi.empty());
  // 3 x 100 + 2 x 5,000 + 50,000 = 60,300, booked as one entry and not one per denomination.
  isi_kas({{100, 3}, {5000, 2}, {50000, 1}});
  ASSERT_TRUE(tap_control_with_text("Setor Semua Tunai"));
  EXPECT_EQ(PadaroState::total_kas(), 0);
  EXPECT_EQ(PadaroState::saldo_bank, bank + 60300);
  ASSERT_EQ(PadaroState::mutasi.size(), 1u);
  EXPECT_EQ(PadaroState::mutasi.front().jumlah, 60300);
}

}  // namespace
}  // namespace padaro
