// The effects a cutscene dialogue ends on: splitting the list, the donation paid from the
// drawer (smallest notes first, recorded, confirmed) or refused (the points, the flag, the card,
// the end of the list), change into the drawer, relationship points, flags, unknown effects.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/game_flags.hpp"
#include "engine/gui.hpp"
#include "engine/log.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "story/efek_dialog.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;

namespace {

class EfekDialogTest : public padaro_test::TestGame {
 protected:
  // Applies an action, pressing the card's button whenever one shows; returns the card titles.
  std::vector<std::string> terapkan(const std::string& aksi) {
    std::vector<std::string> kartu;
    auto selesai = padaro_test::mulai(*root(), selesai_sebagai_bool(aksi));
    for (int i = 0; i < 200 && !*selesai; ++i) {
      for (const char* judul : {"Sumbangan Diterima", "Uang Tunai Kurang"}) {
        if (eng::Gui::of(tree()).find_control_showing(judul)) {
          kartu.emplace_back(judul);
          tap_control_with_text("Mengerti");
        }
      }
      step();
    }
    EXPECT_TRUE(*selesai) << aksi;
    return kartu;
  }
  eng::Task<bool> selesai_sebagai_bool(std::string aksi) {
    co_await EfekDialog::terapkan(tree(), std::move(aksi));
    co_return true;
  }
};

TEST(EfekDialogPisah, SplitsAtBarsTrimsAndSkipsEmptyPieces) {
  EXPECT_EQ(EfekDialog::pisah("efek: uang 5000 |  | relasi rani 2 |flag a||"),
            (std::vector<std::string>{"uang 5000", "relasi rani 2", "flag a"}));
  EXPECT_TRUE(EfekDialog::pisah("beli_pancing").empty());
  EXPECT_TRUE(EfekDialog::pisah("Efek:flag a").empty());
}

TEST_F(EfekDialogTest, ADonationTheDrawerCannotPayGivesThePointsSetsTheFlagAndEndsTheList) {
  PadaroState::siapkan_kas();
  const int64_t kas = PadaroState::total_kas();
  const auto kartu = terapkan("efek:uang 90000000 ustad_saipul 2|relasi rani 5|flag tidak_sampai");
  EXPECT_EQ(kartu, (std::vector<std::string>{"Uang Tunai Kurang"}));
  EXPECT_EQ(Relationship::get_poin("ustad_saipul"), 2);
  EXPECT_TRUE(GameFlags::has(EfekDialog::FLAG_BATAL));
  EXPECT_EQ(Relationship::get_poin("rani"), 0);
  EXPECT_FALSE(GameFlags::has("tidak_sampai"));
  EXPECT_EQ(PadaroState::total_kas(), kas);
  EXPECT_EQ(DailyReport::total_keluar(), 0);
}

TEST_F(EfekDialogTest, APaidDonationTakesSmallNotesFirstIsRecordedAndTheRestApplies) {
  // The drawer is set up by the donation itself: 10 x 100, 8 x 500, 10 x 1000, …
  const auto kartu = terapkan("efek:uang 4500 ustad_saipul 2|relasi rani 5");
  EXPECT_EQ(kartu, (std::vector<std::string>{"Sumbangan Diterima"}));
  EXPECT_EQ(PadaroState::total_kas(), 50000 - 4500);
  EXPECT_EQ(PadaroState::kas[1000], 10);  // paid with the hundreds and five-hundreds
  EXPECT_EQ(DailyReport::total_keluar(), 4500);
  EXPECT_EQ(Relationship::get_poin("ustad_saipul"), 0);  // its points are for a refused donation
  EXPECT_EQ(Relationship::get_poin("rani"), 5);
  EXPECT_FALSE(GameFlags::has(EfekDialog::FLAG_BATAL));
}

TEST_F(EfekDialogTest, ChangeRelationshipAndFlagsWithAndWithoutValue) {
  EXPECT_TRUE(terapkan("efek:tunai 2500|relasi rani -3|relasi mei 7|flag pernah|flag warna merah").empty());
  EXPECT_EQ(PadaroState::total_kas(), 50000 + 2500);
  EXPECT_EQ(DailyReport::total_masuk(), 2500);
  EXPECT_EQ(Relationship::get_poin("mei"), 7);
  EXPECT_EQ(GameFlags::flags.get("pernah"), eng::Variant(true));
  EXPECT_EQ(GameFlags::flags.get("warna"), eng::Variant("merah"));
}

TEST_F(EfekDialogTest, UnknownOrShortEffectsWarnAndTheListGoesOn) {
  eng::log::Capture log;
  EXPECT_TRUE(terapkan("efek:terbang tinggi|relasi rani|uang|uang -500|tunai banyak|flag akhir").empty());
  for (const char* e : {"terbang tinggi", "relasi rani", "uang", "uang -500", "tunai banyak"}) {
    EXPECT_TRUE(log.contains(std::string("Efek dialog tidak dikenal: '") + e + "'")) << e;
  }
  EXPECT_TRUE(GameFlags::has("akhir"));
  EXPECT_EQ(DailyReport::total_keluar(), 0);
}

}  // namespace
