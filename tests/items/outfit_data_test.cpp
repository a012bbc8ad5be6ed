// The outfit table: who owns what in a new game, the discounted price, the purchase and its
// refusals, and what the boutique lists.
#include <gtest/gtest.h>

#include "core/game_flags.hpp"
#include "items/outfit_data.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

using OutfitDataTest = padaro_test::TestGame;
using G = PlayerProfile::Gender;

// Checks the outfit table through OutfitData's static calls, on a game the base fixture has set up
// anew. Ownership and price go together: only standard outfits start locked, and only they cost
// anything. A purchase joins the table to the stall, since it takes money from the bank balance or
// the drawer, books the expense and unlocks the outfit. A refused one must leave all of these as
// they were. Unknown ids give zero, false or empty text.
TEST_F(OutfitDataTest, ANewGameOwnsTheDefaultsAndTheSpecialOutfits) {
  int dimiliki = 0;
  for (const OutfitData::Outfit& o : OutfitData::DAFTAR()) {
    const bool standar = o.jenis == OutfitData::Jenis::STANDAR;
    EXPECT_EQ(OutfitData::terbuka(o.id), !standar) << o.id;
    EXPECT_EQ(OutfitData::harga(o.id) > 0, standar) << o.id;
    dimiliki += OutfitData::terbuka(o.id);
  }
  EXPECT_EQ(dimiliki, 10);
  EXPECT_EQ(OutfitData::DAFTAR().size(), 14u);
  EXPECT_FALSE(OutfitData::terbuka("jubah_raja"));
  EXPECT_EQ(OutfitData::harga("jubah_raja"), 0);
  EXPECT_EQ(OutfitData::deskripsi("jubah_raja"), "");
  EXPECT_EQ(OutfitData::preview("jubah_raja"), "");
}

TEST_F(OutfitDataTest, TheDiscountTakesATenthOffStandardOutfitsOnly) {
  EXPECT_EQ(OutfitData::harga_bayar("cewe_outfit2"), 150000);
  // The flag alone turns the discount on, so the first price is read before it is set. 150000 less
  // a tenth is 135000, and an outfit priced at 0 stays at 0.
  GameFlags::set_flag(OutfitData::DISKON_FLAG);
  EXPECT_TRUE(OutfitData::diskon_aktif());
  EXPECT_EQ(OutfitData::harga_bayar("cewe_outfit2"), 135000);
  EXPECT_EQ(OutfitData::harga_bayar("cowo_outfit1"), 90000);
  EXPECT_EQ(OutfitData::harga_bayar("cowo_premium1"), 0);
}

TEST_F(OutfitDataTest, APurchaseIsPaidFromTheRightPurseAndBooked) {
  PadaroState::siapkan_kas();
  const int64_t kas = PadaroState::total_kas();
  // The cash refusal below proves something only if the drawer holds less than the price.
  ASSERT_LT(kas, 100000);  // the drawer's float cannot pay for an outfit
  // The price is 100000, so this balance is 1000 short.
  PadaroState::saldo_bank = 99000;
  EXPECT_FALSE(OutfitData::beli_standar("cewe_outfit1", "qris"));
  PadaroState::saldo_bank = 500000;
  // The bank could now pay five times over, yet cash must come from the drawer alone.
  EXPECT_FALSE(OutfitData::beli_standar("cewe_outfit1", "cash"));
  EXPECT_FALSE(OutfitData::terbuka("cewe_outfit1"));
  EXPECT_EQ(PadaroState::total_kas(), kas);
  EXPECT_EQ(DailyReport::total_keluar(), 0);

  EXPECT_TRUE(OutfitData::beli_standar("cewe_outfit1", "qris"));
  EXPECT_TRUE(OutfitData::terbuka("cewe_outfit1"));
  EXPECT_EQ(PadaroState::saldo_bank, 400000);
  // The QRIS purchase is booked under index 1 of the day's expenses.
  EXPECT_EQ(DailyReport::keluar[1], 100000);

  // Owned, special, default or unknown: refused, nothing paid.
  for (const char* id : {"cewe_outfit1", "cewe_premium1", "cewe_biasa", "jubah_raja"}) {
    EXPECT_FALSE(OutfitData::beli_standar(id, "qris")) << id;
  }
  EXPECT_EQ(PadaroState::saldo_bank, 400000);
}

TEST_F(OutfitDataTest, TheBoutiqueListsStandardThenSpecialOfOneGender) {
  // The default outfit is not for sale and is left out, while special and premium ones are listed
  // though a new game already owns them.
  EXPECT_EQ(OutfitData::dijual(G::COWOK),
            (std::vector<std::string>{"cowo_outfit1", "cowo_outfit2", "cowo_special", "cowo_premium1",
                                      "cowo_premium2", "cowo_premium3"}));
  EXPECT_EQ(OutfitData::dijual(G::CEWEK),
            (std::vector<std::string>{"cewe_outfit1", "cewe_outfit2", "cewe_special", "cewe_premium1",
                                      "cewe_premium2", "cewe_premium3"}));
  // The default outfit uses the plain character folder. Others add their own suffix to both the
  // folder and the file name.
  EXPECT_EQ(OutfitData::frames_path("cewe_biasa"), "assets/characters/karakter_cewe/karakter_cewe_frames");
  EXPECT_EQ(OutfitData::frames_path("cewe_outfit1"),
            "assets/characters/karakter_cewe_outfit1/karakter_cewe_outfit1_frames");
}

}  // namespace
