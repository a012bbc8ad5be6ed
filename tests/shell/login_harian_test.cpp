// The daily login streak on a fake clock and time zone: the boxes climb on consecutive days,
// a missed day or a finished cycle starts again (recorded at once), one claim a day, the record
// written before anything is paid, and damaged records read safely.
#include "shell/login_harian.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/log.hpp"
#include "engine/serializer.hpp"
#include "engine/user_data.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::LoginHarian;
using padaro::PadaroState;

class LoginHarianTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    PadaroState::siapkan_kas();
    PadaroState::siapkan_stok(padaro::PadaroMenu::muat());
    hari = LoginHarian::hari_ini();
  }

  static void tulis_catatan(const eng::Variant& isi) {
    eng::Serializer ser;
    auto bytes = ser.encode(isi);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(eng::UserData::write_bytes_atomic(LoginHarian::berkas, *bytes));
  }
  static void tulis_catatan(int64_t terakhir, int64_t streak) {
    eng::Dictionary d;
    d.set("terakhir", terakhir);
    d.set("streak", streak);
    tulis_catatan(eng::Variant(d));
  }
  // The record as it lies on disk: {terakhir, streak}, or {-2, -2} when missing or unreadable.
  static std::pair<int64_t, int64_t> catatan_di_disk() {
    auto bytes = eng::UserData::read_bytes(LoginHarian::berkas);
    if (!bytes) return {-2, -2};
    eng::Serializer ser;
    auto v = ser.decode(*bytes);
    if (!v || !v->is_dictionary()) return {-2, -2};
    return {v->dictionary_ptr()->get("terakhir").as_int(-2), v->dictionary_ptr()->get("streak").as_int(-2)};
  }
  static int64_t laci() { return PadaroState::total(PadaroState::kas); }
  static int64_t stok(const char* id) { return PadaroState::stok[id]; }

  int64_t hari = 0;
};

TEST_F(LoginHarianTest, FirstClaimPaysBoxOneAndRecordsIt) {
  const int64_t kas = laci();
  const int64_t nasi = stok("nasi");
  ASSERT_TRUE(LoginHarian::siap_klaim());
  EXPECT_EQ(LoginHarian::kotak_berikut(), 0);

  auto h = LoginHarian::klaim();
  ASSERT_TRUE(h);
  EXPECT_EQ(h->uang, 10000);
  EXPECT_EQ(h->kotak, 0);
  EXPECT_EQ(h->item, (LoginHarian::Paket{{"nasi", 5}}));
  EXPECT_EQ(laci(), kas + 10000);
  EXPECT_EQ(stok("nasi"), nasi + 5);
  EXPECT_EQ(LoginHarian::kotak_berikut(), 1);
  EXPECT_EQ(catatan_di_disk(), std::make_pair(hari, int64_t{1}));

  // The same day again pays nothing, also after a restart reads the record back.
  EXPECT_FALSE(LoginHarian::klaim());
  LoginHarian::muat_ulang();
  EXPECT_TRUE(LoginHarian::sudah_klaim_hari_ini());
  EXPECT_FALSE(LoginHarian::klaim());
  EXPECT_EQ(laci(), kas + 10000);
}

TEST_F(LoginHarianTest, StreakRuleOnLoad) {
  struct Kasus {
    const char* nama;
    int64_t selisih;  // last claim = today - selisih
    int64_t streak;
    int kotak;        // next box after loading
    bool siap;
    int64_t streak_di_disk;  // -1: the record is left as written
  };
  const Kasus kasus[] = {
      {"kemarin, lanjut", 1, 2, 2, true, -1},
      {"kemarin, kotak 5 tinggal", 1, 4, 4, true, -1},
      {"kemarin siklus penuh: mulai lagi", 1, 5, 0, true, 0},
      {"bolos sehari: mulai lagi", 2, 3, 0, true, 0},
      {"bolos lama: mulai lagi", 40, 1, 0, true, 0},
      {"sudah hari ini", 0, 3, 3, false, -1},
      {"siklus selesai hari ini", 0, 5, 5, false, -1},
      {"jam dimundurkan: klaim di masa depan", -3, 2, 2, false, -1},
      {"streak 9 dibaca 5", 0, 9, 5, false, -1},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    tulis_catatan(hari - k.selisih, k.streak);
    LoginHarian::muat_ulang();
    EXPECT_EQ(LoginHarian::kotak_berikut(), k.kotak);
    EXPECT_EQ(LoginHarian::siap_klaim(), k.siap);
    const int64_t disk = k.streak_di_disk >= 0 ? k.streak_di_disk : k.streak;
    EXPECT_EQ(catatan_di_disk(), std::make_pair(hari - k.selisih, disk));
  }
}

TEST_F(LoginHarianTest, ClaimsClimbThroughTheBoxes) {
  struct Kasus {
    int64_t streak;
    int64_t uang;
    const char* item;
  };
  const Kasus kasus[] = {{1, 20000, "oreg"}, {2, 30000, "bihun"}, {3, 50000, "sambal_merah"}, {4, 100000, "lalapan"}};
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.item);
    tulis_catatan(hari - 1, k.streak);
    LoginHarian::muat_ulang();
    const int64_t kas = laci();
    const int64_t sebelum = stok(k.item);
    auto h = LoginHarian::klaim();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->uang, k.uang);
    EXPECT_EQ(laci(), kas + k.uang);
    EXPECT_EQ(stok(k.item), sebelum + 5);
    EXPECT_EQ(LoginHarian::kotak_berikut(), k.streak + 1);
  }
  // After the fifth box nothing more today; tomorrow box 1 again.
  EXPECT_FALSE(LoginHarian::siap_klaim());
  LoginHarian::hari_paksa = hari + 1;
  EXPECT_TRUE(LoginHarian::siap_klaim());
  EXPECT_EQ(LoginHarian::kotak_berikut(), 0);
}

TEST_F(LoginHarianTest, LocalMidnightSeparatesTheDays) {
  platform.utc_offset_minutes = 420;
  // 2026-01-01 23:59 and 2026-01-02 00:01 in UTC+7 (16:59 and 17:01 UTC).
  platform.unix_time = 1767225600 + 16 * 3600 + 59 * 60;
  const int64_t malam = LoginHarian::hari_ini();
  ASSERT_TRUE(LoginHarian::klaim());
  platform.unix_time += 2 * 60;
  EXPECT_EQ(LoginHarian::hari_ini(), malam + 1);
  auto h = LoginHarian::klaim();
  ASSERT_TRUE(h);
  EXPECT_EQ(h->kotak, 1);
  // West of Greenwich a day before midnight UTC is still the day before.
  platform.utc_offset_minutes = -300;
  platform.unix_time = 1767225600 + 60;
  EXPECT_EQ(LoginHarian::hari_ini(), 1767225600 / 86400 - 1);
}

TEST_F(LoginHarianTest, ForcedDayStepsTheCycle) {
  ASSERT_TRUE(LoginHarian::klaim());
  EXPECT_FALSE(LoginHarian::siap_klaim());
  LoginHarian::hari_paksa = LoginHarian::hari_ini() + 1;
  EXPECT_TRUE(LoginHarian::siap_klaim());
  EXPECT_EQ(LoginHarian::klaim()->kotak, 1);
  EXPECT_EQ(catatan_di_disk(), std::make_pair(hari + 1, int64_t{2}));
}

TEST_F(LoginHarianTest, UnwrittenRecordPaysNothingAndLeavesTheRewardDue) {
  const int64_t kas = laci();
  const int64_t nasi = stok("nasi");
  eng::log::Capture log;
  eng::UserData::fail_next_write(eng::UserData::FailStep::WRITE);
  EXPECT_FALSE(LoginHarian::klaim());
  EXPECT_TRUE(log.contains("belum dibayar"));
  EXPECT_EQ(laci(), kas);
  EXPECT_EQ(stok("nasi"), nasi);
  EXPECT_TRUE(LoginHarian::siap_klaim());
  EXPECT_EQ(LoginHarian::kotak_berikut(), 0);
  // Once the disk takes it again, the claim goes through.
  EXPECT_TRUE(LoginHarian::klaim());
  EXPECT_EQ(laci(), kas + 10000);
}

TEST_F(LoginHarianTest, DamagedRecordsStartAfresh) {
  eng::log::Capture log;
  const std::vector<std::pair<const char*, eng::Variant>> isi = {
      {"bukan kamus", eng::Variant(eng::Array{1, 2})},
      {"tipe salah", eng::Variant(eng::Dictionary{{"terakhir", "kemarin"}, {"streak", true}})},
      {"streak negatif", eng::Variant(eng::Dictionary{{"terakhir", -7}, {"streak", -3}})},
      // A streak without the day of its last claim: a full one would never let a box be claimed.
      {"siklus penuh tanpa hari", eng::Variant(eng::Dictionary{{"streak", 5}})},
      {"streak tanpa hari klaim", eng::Variant(eng::Dictionary{{"terakhir", -1}, {"streak", 3}})},
  };
  for (const auto& [nama, v] : isi) {
    SCOPED_TRACE(nama);
    tulis_catatan(v);
    LoginHarian::muat_ulang();
    EXPECT_EQ(LoginHarian::terakhir(), -1);
    EXPECT_EQ(LoginHarian::kotak_berikut(), 0);
    EXPECT_TRUE(LoginHarian::siap_klaim());
  }
  const uint8_t sampah[] = {'P', 'D', 'R', 'S', 0xff, 0x00, 0x13};
  ASSERT_TRUE(eng::UserData::write_bytes_atomic(LoginHarian::berkas, sampah));
  LoginHarian::muat_ulang();
  EXPECT_TRUE(LoginHarian::siap_klaim());
}

TEST_F(LoginHarianTest, PackOutlivesTheStallsFirstSetUp) {
  // A game whose stall was never set up: the opening stock must not overwrite the pack later.
  PadaroState::reset();
  ASSERT_TRUE(LoginHarian::klaim());
  const int64_t nasi = stok("nasi");
  PadaroState::siapkan_stok(padaro::PadaroMenu::muat());
  EXPECT_EQ(stok("nasi"), nasi);
  EXPECT_GE(nasi, 5);
}

TEST_F(LoginHarianTest, DeletingForgetsTheStreak) {
  tulis_catatan(hari - 1, 3);
  LoginHarian::muat_ulang();
  EXPECT_EQ(LoginHarian::kotak_berikut(), 3);
  LoginHarian::hapus();
  EXPECT_FALSE(eng::UserData::exists(LoginHarian::berkas));
  EXPECT_EQ(LoginHarian::kotak_berikut(), 0);
  EXPECT_EQ(LoginHarian::uang_hari(-4), 10000);
  EXPECT_EQ(LoginHarian::uang_hari(12), 100000);
  EXPECT_EQ(LoginHarian::paket_hari(99), (LoginHarian::Paket{{"lalapan", 5}}));
}

}  // namespace

namespace {

int tahap_bunuh = 0;
int tahap_tulis_bunuh = 0;

struct Bunuh {
  bool latar;       // the slot written off the frame, the game quitting after the claim
  int tahap;        // the claim's own step killed at, 0 for none
  int tahap_tulis;  // the slot write's step killed at (on the thread writing it), 0 for none
};

// A claim killed at each point between its writes, then the game started again: the record of
// the claim and its payment in the slot are both on disk, or neither is. A reward is never lost
// to a kill, and never paid twice — with the slot written in the claim's frame or off it.
TEST_F(LoginHarianTest, AClaimKilledAnywhereLeavesTheClaimAndItsPaymentTogether) {
  using padaro::SaveGame;
  std::vector<Bunuh> baris;
  for (int tahap = 1; tahap <= LoginHarian::TAHAP_JUMLAH + 1; ++tahap) {  // the last: not killed
    baris.push_back({false, tahap <= LoginHarian::TAHAP_JUMLAH ? tahap : 0, 0});
  }
  for (int t = 1; t <= SaveGame::TAHAP_TULIS_JUMLAH; ++t) baris.push_back({true, 0, t});
  baris.push_back({true, LoginHarian::TAHAP_JUMLAH, 0});  // told the slot is whole, then killed
  baris.push_back({true, 0, 0});
  for (const Bunuh& b : baris) {
    SCOPED_TRACE(::testing::Message() << (b.latar ? "off the frame" : "in the frame") << ", claim step "
                                      << b.tahap << ", write step " << b.tahap_tulis);
    const bool dibunuh = b.tahap || b.tahap_tulis;
    LoginHarian::hapus();
    padaro_test::reset_all_services();
    PadaroState::siapkan_kas();
    PadaroState::siapkan_stok(padaro::PadaroMenu::muat());
    SaveGame::hapus_berkas(SaveGame::path_slot(1));
    SaveGame::slot = 1;
    ASSERT_TRUE(SaveGame::save());
    const int64_t kas = laci();
    const int64_t nasi = stok("nasi");

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      tahap_bunuh = b.tahap;
      tahap_tulis_bunuh = b.tahap_tulis;
      LoginHarian::titik_uji = [](int t) {
        if (t == tahap_bunuh) ::raise(SIGKILL);
      };
      if (b.latar) {
        SaveGame::atur_mode_tulis(SaveGame::ModeTulis::LATAR);
        SaveGame::titik_uji_tulis = [](int t) {
          if (t == tahap_tulis_bunuh) ::raise(SIGKILL);
        };
      }
      (void)LoginHarian::klaim();
      SaveGame::selesaikan_tulis();  // quitting
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(WIFSIGNALED(status), dibunuh);

    // The next run: the slot loaded, the record read afresh.
    LoginHarian::reset();
    padaro_test::reset_all_services();
    ASSERT_TRUE(SaveGame::load_game());
    const bool diklaim = LoginHarian::sudah_klaim_hari_ini();
    const bool dibayar = laci() == kas + 10000 && stok("nasi") == nasi + 5;
    EXPECT_EQ(diklaim, dibayar) << "claimed " << diklaim << ", paid " << dibayar;
    if (!dibunuh) {
      EXPECT_TRUE(diklaim && dibayar);
    }
    if (!diklaim) {
      ASSERT_TRUE(LoginHarian::klaim()) << "still due";
      EXPECT_EQ(laci(), kas + 10000);
    }
  }
}

}  // namespace
