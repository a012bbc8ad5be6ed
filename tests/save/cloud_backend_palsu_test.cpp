/*
 * Fixes what callers may expect of a CloudBackend, first on the base class that refuses everything
 * and then on the local CloudBackendPalsu, which keeps a snapshot as a ".dat" and ".json" pair in
 * a folder of the user data. Uploads, meta reads and downloads are checked by their result
 * together with `pesan_gagal`, because an empty result alone does not tell a failure from a
 * snapshot that was never made. Requests need a sign-in first; tests that are not about signing in
 * set `masuk_ok` directly.
 */
#include "save/cloud_backend_palsu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform.hpp"
#include "engine/user_data.hpp"
#include "support/meta_slot.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using eng::UserData;
using padaro_test::META;
using padaro_test::mulai;

namespace {

constexpr UserData::Folder AWAN{CloudBackendPalsu::FOLDER};

// Runs backend tasks to their end inside one call, so the tests read like plain function calls.
class CloudBackendTest : public padaro_test::TestGame {
 protected:
  // The local backend answers at once: every result is there without a frame.
  template <class T>
  T segera(eng::Task<T> task) {
    auto hasil = mulai(*root(), std::move(task));
    EXPECT_TRUE(hasil->has_value()) << "the local backend waited for a frame";
    // A task that did wait gives a default value after the failed check, as reading the empty
    // optional would be undefined behaviour.
    return hasil->has_value() ? std::move(**hasil) : T();
  }
  bool unggah(CloudBackend& b, const std::string& nama, const std::vector<uint8_t>& bytes,
              const eng::Dictionary& meta = META) {
    return segera(b.unggah(tree(), nama, bytes, meta));
  }
  // The zero in the middle and the 255 would expose a path that treats the content as text or
  // stops at a null byte.
  const std::vector<uint8_t> isi{1, 2, 3, 0, 255};
};

// Sign-in, upload and download each leave the reason in `pesan_gagal`. Reading a meta is the
// exception: it returns empty and keeps whatever text was there.
TEST_F(CloudBackendTest, TheBaseIsADeviceWithoutCloud) {
  CloudBackend b;
  EXPECT_FALSE(b.tersedia());
  EXPECT_FALSE(b.sudah_masuk());
  EXPECT_EQ(b.nama_akun(), "");
  EXPECT_FALSE(segera(b.masuk(tree())));
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_BELUM_ADA);
  b.pesan_gagal = "lama";
  EXPECT_TRUE(segera(b.ambil_meta(tree(), "slot_1")).empty());
  EXPECT_EQ(b.pesan_gagal, "lama") << "reading a meta leaves the text alone";
  EXPECT_FALSE(unggah(b, "slot_1", isi));
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_BELUM_ADA);
  // Cleared so that the text checked below must come from the download and not from the refused
  // upload.
  b.pesan_gagal.clear();
  EXPECT_TRUE(segera(b.unduh(tree(), "slot_1")).empty());
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_BELUM_ADA);
}

TEST_F(CloudBackendTest, TheLocalBackendRunsOnlyInDebugBuildsOffThePhone) {
  const struct {
    bool debug;
    const char* os;
    bool tersedia;
  } kasus[] = {{true, "Linux", true},    {true, "Windows", true}, {false, "Linux", false},
               {true, "Android", false}, {false, "Android", false}};
  for (const auto& k : kasus) {
    platform.debug = k.debug;
    platform.os = k.os;
    // A new backend for each row, made after the platform was changed, so no row can carry over an
    // answer from the one before.
    EXPECT_EQ(CloudBackendPalsu().tersedia(), k.tersedia) << k.os << " debug " << k.debug;
  }
}

TEST_F(CloudBackendTest, SignedOutTheLocalBackendWritesNothing) {
  CloudBackendPalsu b;
  EXPECT_EQ(b.nama_akun(), "");
  EXPECT_FALSE(unggah(b, "slot_1", isi));
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_BELUM_MASUK);
  // Not even the folder may appear, so the sign-in check has to come before anything touches the
  // disk.
  EXPECT_FALSE(std::filesystem::exists(UserData::root() / CloudBackendPalsu::FOLDER));
  b.pesan_gagal.clear();
  EXPECT_TRUE(segera(b.ambil_meta(tree(), "slot_1")).empty());
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_BELUM_MASUK);
  EXPECT_TRUE(segera(b.unduh(tree(), "slot_1")).empty());
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_BELUM_MASUK);

  // After signing in the account has a name; before it the name is empty, which is how the two
  // states differ for a caller.
  EXPECT_TRUE(segera(b.masuk(tree())));
  EXPECT_TRUE(b.sudah_masuk());
  EXPECT_EQ(b.nama_akun(), "Pemain Uji (awan palsu)");
  b.keluar();
  EXPECT_FALSE(b.sudah_masuk());
}

// JSON numbers come back as reals, so an integer such as hari_total 31 returns as a float. Callers
// read it through `angka`, which gives the integer again.
TEST_F(CloudBackendTest, AnUploadComesBackWithItsMetaAsReals) {
  CloudBackendPalsu b;
  b.masuk_ok = true;
  EXPECT_TRUE(segera(b.ambil_meta(tree(), "slot_3")).empty());
  EXPECT_EQ(b.pesan_gagal, "") << "a snapshot never uploaded is no failure";

  ASSERT_TRUE(unggah(b, "slot_3", isi));
  EXPECT_EQ(UserData::read_bytes(AWAN, "slot_3.dat"), isi);
  EXPECT_TRUE(UserData::exists(AWAN, "slot_3.json"));
  EXPECT_EQ(segera(b.unduh(tree(), "slot_3")), isi);

  const eng::Dictionary meta = segera(b.ambil_meta(tree(), "slot_3"));
  // Equal sizes plus a check of each key of META prove that no key was added on the way.
  ASSERT_EQ(meta.size(), META.size());
  for (const auto& [kunci, nilai] : META) {
    SCOPED_TRACE(kunci.as_string());
    if (nilai.is_int()) {
      EXPECT_TRUE(meta.get(kunci).is_float());
      EXPECT_EQ(CloudBackend::angka(meta, kunci.as_string()), nilai.as_int());
    } else {
      EXPECT_EQ(meta.get(kunci), nilai);
    }
  }
  // A second upload replaces the pair.
  ASSERT_TRUE(unggah(b, "slot_3", {9, 9}, eng::Dictionary{{"hari_total", 40}}));
  // Two bytes replace five, and exactly two must come back: no tail of the longer content may stay
  // behind.
  EXPECT_EQ(segera(b.unduh(tree(), "slot_3")), (std::vector<uint8_t>{9, 9}));
  EXPECT_EQ(CloudBackend::angka(segera(b.ambil_meta(tree(), "slot_3")), "hari_total"), 40);
}

// A name has to match completely. Numbers outside 1 to 5, path parts, another prefix, an empty
// name and a trailing space are all turned down, which keeps a name from reaching a file outside
// the folder.
TEST_F(CloudBackendTest, OnlyTheFiveSlotsAreSnapshots) {
  CloudBackendPalsu b;
  b.masuk_ok = true;
  for (const char* nama : {"slot_0", "slot_6", "slot_1/../x", "../slot_1", "save_1", "", "slot_1 "}) {
    SCOPED_TRACE(nama);
    EXPECT_FALSE(unggah(b, nama, isi));
    EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_GAGAL_AWAN);
    EXPECT_TRUE(segera(b.ambil_meta(tree(), nama)).empty());
    EXPECT_TRUE(segera(b.unduh(tree(), nama)).empty());
    // The upload and the download name different reasons: a bad name cannot be stored, while for
    // reading it is simply a snapshot that does not exist.
    EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_AWAN_KOSONG);
  }
  // Must be checked before the valid upload below, which creates the folder.
  EXPECT_FALSE(std::filesystem::exists(UserData::root() / CloudBackendPalsu::FOLDER));
  EXPECT_TRUE(unggah(b, "slot_5", isi));
}

TEST_F(CloudBackendTest, AMissingOrBrokenMetaReadsAsNoSnapshot) {
  CloudBackendPalsu b;
  b.masuk_ok = true;
  ASSERT_TRUE(unggah(b, "slot_1", isi));
  for (const char* teks : {"[1, 2]", "{\"hari_total\": 3,", "", "{'a': 1}", "\"teks\"",
                           "{\"a\": 1} x"}) {
    SCOPED_TRACE(teks);
    const std::string s = teks;
    // Only the meta file is replaced; the data file of the upload stays, so the empty answer comes
    // from the meta alone.
    const UserData::NewFile f[] = {{"slot_1.json", {reinterpret_cast<const uint8_t*>(s.data()), s.size()}}};
    ASSERT_TRUE(UserData::write_group_atomic(AWAN, f));
    // An old text is planted to show that an unreadable meta clears it: it counts as no snapshot,
    // not as a failure.
    b.pesan_gagal = "lama";
    EXPECT_TRUE(segera(b.ambil_meta(tree(), "slot_1")).empty());
    EXPECT_EQ(b.pesan_gagal, "");
  }
  // A meta file too large to be one of the game's is not read at all.
  const std::string besar = "{\"nama\": \"" + std::string(CloudBackendPalsu::MAKS_META, 'x') + "\"}";
  // The text is valid JSON and 12 bytes over the limit, from the braces, the key and the quotes
  // around the MAKS_META letters. Only its size can be the reason for the empty answer.
  const UserData::NewFile f[] = {{"slot_1.json", {reinterpret_cast<const uint8_t*>(besar.data()), besar.size()}}};
  ASSERT_TRUE(UserData::write_group_atomic(AWAN, f));
  EXPECT_TRUE(segera(b.ambil_meta(tree(), "slot_1")).empty());
}

TEST_F(CloudBackendTest, ARemovedDataFileIsNotFound) {
  CloudBackendPalsu b;
  b.masuk_ok = true;
  ASSERT_TRUE(unggah(b, "slot_2", isi));
  ASSERT_TRUE(UserData::remove(AWAN, "slot_2.dat"));
  EXPECT_FALSE(segera(b.ambil_meta(tree(), "slot_2")).empty()) << "the meta is still there";
  EXPECT_TRUE(segera(b.unduh(tree(), "slot_2")).empty());
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_AWAN_KOSONG);
  // A success afterwards leaves no stale text behind.
  ASSERT_TRUE(unggah(b, "slot_2", isi));
  EXPECT_EQ(segera(b.unduh(tree(), "slot_2")), isi);
  EXPECT_EQ(b.pesan_gagal, "");
}

// Data and meta must change together or not at all. Otherwise a meta of day 99 could describe the
// content of day 31, and the sync decisions would rest on a wrong day.
TEST_F(CloudBackendTest, AFailedWriteKeepsTheOldPairWhole) {
  CloudBackendPalsu b;
  b.masuk_ok = true;
  ASSERT_TRUE(unggah(b, "slot_4", isi));
  const std::vector<uint8_t> baru(5000, 7);
  const eng::Dictionary meta_baru{{"hari_total", 99}};
  // The data file is the first of the pair, the meta the second.
  for (int berkas : {0, 1}) {
    // Three steps for each of two files give six failures. Those on the meta file are the harder
    // ones, since the data file has had its turn by then and must still read as the old one.
    for (auto step : {UserData::FailStep::OPEN, UserData::FailStep::WRITE,
                      UserData::FailStep::RENAME}) {
      SCOPED_TRACE(testing::Message() << "file " << berkas << " step " << static_cast<int>(step));
      // Arms one failure for the write that follows, so it has to be set again before each upload.
      UserData::fail_next_write(step, berkas);
      EXPECT_FALSE(unggah(b, "slot_4", baru, meta_baru));
      EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_GAGAL_AWAN);
      EXPECT_EQ(segera(b.unduh(tree(), "slot_4")), isi);
      EXPECT_EQ(CloudBackend::angka(segera(b.ambil_meta(tree(), "slot_4")), "hari_total"), 31);
    }
  }
}

// Reals are cut, not rounded: 12.9 gives 12. A value of the wrong type counts as missing, so the
// text "500" gives 0, and a missing "hari" gives 1 because days start at 1.
TEST_F(CloudBackendTest, MetaNumbersTakeTheirDefaults) {
  const eng::Dictionary meta{{"hari_total", 12.9}, {"cash", "500"}, {"nama", 5}};
  EXPECT_EQ(CloudBackend::angka(meta, "hari_total"), 12);
  EXPECT_EQ(CloudBackend::angka(meta, "cash"), 0);
  EXPECT_EQ(CloudBackend::angka(meta, "hari"), 1);
  EXPECT_EQ(CloudBackend::angka(meta, "fase"), 0);
  EXPECT_EQ(CloudBackend::teks(meta, "nama"), "");
}

}  // namespace
