/*
 * Exercises the cloud copy of save slots from end to end: choosing a backend, signing in,
 * comparing a slot's meta with the cloud's, uploading and restoring. The fixture turns debug on,
 * so tests run against a backend that keeps snapshots as files in the user folder, while three of
 * them register a fake game services plugin on Android instead. The CloudSave calls that return
 * tasks go through tunggu, which steps the game until the result arrives. Their outcome is checked
 * twice, by the returned value and by CloudSave::pesan_gagal, a shared text that keeps the reason
 * for the last failure. The backend choice is shared state too, so the platform must be set before
 * the first CloudSave call.
 */
#include "save/cloud_save.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/config_file.hpp"
#include "engine/serializer.hpp"
#include "engine/user_data.hpp"
#include "save/cloud_backend_palsu.hpp"
#include "save/cloud_backend_play.hpp"
#include "save/save_game.hpp"
#include "save/slot_nama.hpp"
#include "support/fake_game_services_plugin.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using eng::UserData;
using padaro_test::mulai;

namespace {

// The encoder's result is dereferenced unchecked, so v must be a value the serializer can encode.
std::vector<uint8_t> bytes_of(const eng::Variant& v) { return *eng::Serializer().encode(v); }

// The smallest slot these tests need: a calendar, a drawer and a player. The year is fixed at 1,
// so the total day is season * 28 + day. kas maps a note's value to how many there are.
eng::Dictionary slot_data(int day, int season, int phase, const eng::Dictionary& kas) {
  return eng::Dictionary{
      {"calendar", eng::Dictionary{{"day", day}, {"season", season}, {"year", 1}, {"phase", phase}}},
      {"padaro", eng::Dictionary{{"kas", kas}}},
      {"player", eng::Dictionary{{"nama", "Sari"}}}};
}

class CloudSaveTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    platform.debug = true;  // the local backend
  }
  // Runs a task to its end and hands back its result. A task that is still unfinished after ten
  // steps fails the test and gives T(), which for bool is false; an EXPECT_FALSE around the call
  // would then pass, but the failure is already recorded here.
  template <class T>
  T tunggu(eng::Task<T> task) {
    auto hasil = mulai(*root(), std::move(task));
    for (int i = 0; i < 10 && !hasil->has_value(); ++i) step();
    EXPECT_TRUE(hasil->has_value());
    return hasil->has_value() ? std::move(**hasil) : T();
  }
  // ASSERT_TRUE leaves just this helper when the write fails. The calling test is marked failed
  // but goes on, so it must not rely on the slot being there.
  void tulis_slot(int n, const eng::Dictionary& data) {
    ASSERT_TRUE(UserData::write_bytes_atomic(SaveGame::path_slot(n), bytes_of(eng::Variant(data))));
  }
  // A snapshot put straight into the local backend's folder, as a damaged one would be.
  void tulis_awan(int n, const std::vector<uint8_t>& bytes) {
    // These names must match what the local backend looks for, slot_N.dat beside slot_N.json; the
    // upload test reads back slot_2.dat from the same folder.
    const std::string dat = "slot_" + std::to_string(n) + ".dat";
    const std::string json = "slot_" + std::to_string(n) + ".json";
    // The description is the same whatever the bytes are, so a refusal of the snapshot has to come
    // from its content.
    const std::string meta = "{\"hari_total\": 50}";
    const UserData::NewFile pasangan[] = {
        {dat, bytes}, {json, {reinterpret_cast<const uint8_t*>(meta.data()), meta.size()}}};
    ASSERT_TRUE(UserData::write_group_atomic({CloudBackendPalsu::FOLDER}, pasangan));
  }
  std::optional<std::vector<uint8_t>> isi_slot(int n) {
    return UserData::read_bytes(SaveGame::path_slot(n));
  }
  const eng::Dictionary kas{{1000, 3}, {5000, 1}};  // 8,000
};

// The fields that the decision looks at. An empty perangkat stands for a snapshot whose device is
// unknown.
eng::Dictionary meta(int64_t hari_total, int64_t cash, int64_t fase, std::string perangkat = {}) {
  return eng::Dictionary{{"hari_total", hari_total}, {"cash", cash}, {"fase", fase},
                         {"perangkat", perangkat}, {"nama", "x"}};
}

// The rows go from the strongest rule to the weakest. A side without a meta loses to one that has
// it, then the later total day wins, so day 10 with cash 0 beats day 9 with cash 900. On the same
// day, equal cash and phase mean there is nothing to do. If they differ, 500 against 700, the
// device uploads over a snapshot it made itself, but one from another or an unknown device is a
// conflict. The row with 9.0, 500.0 and 1.0 checks that numbers stored as doubles equal whole
// ones.
TEST_F(CloudSaveTest, TheDecisionBetweenDeviceAndCloud) {
  // Has to be the real id of this device, since that is what tells its own snapshots from foreign
  // ones.
  const std::string kami = CloudSave::id_perangkat();
  const struct {
    eng::Dictionary lokal, awan;
    const char* hasil;
  } kasus[] = {
      {{}, {}, CloudSave::KOSONG},
      {meta(3, 0, 0), {}, CloudSave::UNGGAH},
      {{}, meta(3, 0, 0), CloudSave::MUAT},
      {meta(10, 0, 0), meta(9, 900, 2), CloudSave::UNGGAH},
      {meta(9, 0, 0), meta(10, 0, 0), CloudSave::MUAT},
      {meta(9, 500, 1), eng::Dictionary{{"hari_total", 9.0}, {"cash", 500.0}, {"fase", 1.0}},
       CloudSave::SAMA},
      {meta(9, 500, 1), meta(9, 700, 1, kami), CloudSave::UNGGAH},
      {meta(9, 500, 1), meta(9, 500, 2, kami), CloudSave::UNGGAH},
      {meta(9, 500, 1), meta(9, 700, 1, "ffffffffffffffff"), CloudSave::KONFLIK},
      {meta(9, 500, 1), meta(9, 700, 1), CloudSave::KONFLIK},
      // A snapshot described by someone else has cash 0 at morning.
      {meta(9, 0, 0), meta(9, 0, 0), CloudSave::SAMA},
      {meta(9, 100, 0), meta(9, 0, 0), CloudSave::KONFLIK},
  };
  for (const auto& k : kasus) {
    EXPECT_EQ(CloudSave::putusan(k.lokal, k.awan), k.hasil)
        << eng::Variant(k.lokal).to_debug_string() << " / "
        << eng::Variant(k.awan).to_debug_string();
  }
}

TEST_F(CloudSaveTest, TheDeviceIdIsMadeOnceAndKept) {
  // Asking for the id is what creates the file, so it must not exist before the first call.
  EXPECT_FALSE(UserData::exists(CloudSave::PATH_CFG));
  const std::string id = CloudSave::id_perangkat();
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_TRUE(UserData::exists(CloudSave::PATH_CFG));
  EXPECT_EQ(CloudSave::id_perangkat(), id);
  CloudSave::reset();  // a later run
  EXPECT_EQ(CloudSave::id_perangkat(), id);

  // An id edited by hand into something else is made anew, and kept from then on.
  for (const char* rusak : {"", "123", "0123456789ABCDEF", "0123456789abcdeg", "0123456789abcdef0"}) {
    // Each text breaks the form of 16 lowercase hex digits in its own way: empty, too short,
    // uppercase, a letter past f, and one digit too many.
    eng::ConfigFile cfg;
    cfg.set_value(CloudSave::SEKSI, CloudSave::KUNCI_PERANGKAT, rusak);
    ASSERT_TRUE(cfg.save(CloudSave::PATH_CFG));
    const std::string baru = CloudSave::id_perangkat();
    EXPECT_EQ(baru.size(), 16u) << rusak;
    EXPECT_NE(baru, rusak);
    EXPECT_EQ(CloudSave::id_perangkat(), baru);
  }
}

TEST_F(CloudSaveTest, TheSlotMetaOfASlotFile) {
  // A missing file gives an empty meta, which putusan takes as nothing on this device.
  EXPECT_TRUE(CloudSave::meta_lokal(SaveGame::path_slot(1)).empty());
  tulis_slot(1, slot_data(5, 2, 1, kas));
  ASSERT_TRUE(SlotNama::atur(1, "Warung Sari"));
  const eng::Dictionary m = CloudSave::meta_lokal(SaveGame::path_slot(1), 1);
  // Season 2 means two full seasons of 28 days have passed, so day 5 is total day 61.
  EXPECT_EQ(m.get("hari_total"), eng::Variant(2 * 28 + 5));
  EXPECT_EQ(m.get("hari"), eng::Variant(5));
  EXPECT_EQ(m.get("musim"), eng::Variant(2));
  EXPECT_EQ(m.get("fase"), eng::Variant(1));
  EXPECT_EQ(m.get("cash"), eng::Variant(int64_t{8000}));
  EXPECT_EQ(m.get("nama"), eng::Variant("Warung Sari"));
  EXPECT_EQ(m.get("waktu"), eng::Variant(*UserData::modified_time(SaveGame::path_slot(1))));
  EXPECT_EQ(m.get("perangkat"), eng::Variant(CloudSave::id_perangkat()));
  EXPECT_EQ(m.get("nama"), eng::Variant("Warung Sari"));
  // The name belongs to the slot number and not to the file, so without the number it stays empty.
  EXPECT_EQ(CloudSave::meta_lokal(SaveGame::path_slot(1)).get("nama"), eng::Variant(""));

  // Drawer keys written as texts count the same.
  tulis_slot(2, slot_data(5, 2, 1, eng::Dictionary{{"1000", 3}, {"5000", "1"}}));
  // The count of the 5000 note is a text as well, and still adds up to 3 * 1000 + 5000.
  EXPECT_EQ(CloudSave::meta_lokal(SaveGame::path_slot(2)).get("cash"), eng::Variant(int64_t{8000}));
  // Anything but a slot with a calendar has no meta.
  for (const eng::Variant& v : {eng::Variant(eng::Dictionary{{"calendar", eng::Dictionary()}}),
                                eng::Variant(eng::Dictionary{{"calendar", 5}}),
                                eng::Variant(eng::Array{1, 2})}) {
    // Tried here are an empty calendar, a calendar that is a number, and a file whose outermost
    // value is an array.
    ASSERT_TRUE(UserData::write_bytes_atomic(SaveGame::path_slot(3), bytes_of(v)));
    EXPECT_TRUE(CloudSave::meta_lokal(SaveGame::path_slot(3)).empty());
  }
}

TEST_F(CloudSaveTest, TheBackendIsChosenOncePerRun) {
  platform.debug = false;
  EXPECT_EQ(CloudSave::pilih_backend(), nullptr);
  EXPECT_FALSE(CloudSave::tersedia());
  EXPECT_FALSE(tunggu(CloudSave::masuk(tree())));
  EXPECT_EQ(CloudSave::pesan_gagal, CloudSave::PESAN_TANPA_LAYANAN);
  // The slot must hold a game, or the upload could fail for being empty instead of for having no
  // backend.
  tulis_slot(1, slot_data(5, 0, 0, kas));
  EXPECT_FALSE(tunggu(CloudSave::unggah(tree(), SaveGame::path_slot(1), 1)));
  EXPECT_EQ(CloudSave::pesan_gagal, CloudSave::PESAN_TIDAK_TERSEDIA);
  // An empty meta alone could also mean that there is no snapshot; the text in pesan_gagal tells
  // the two apart.
  EXPECT_TRUE(tunggu(CloudSave::meta_awan(tree(), 1)).empty());
  EXPECT_EQ(CloudSave::pesan_gagal, CloudSave::PESAN_TIDAK_TERSEDIA);
  // The call before left this same text behind, so without clearing it the next check would pass
  // even if unduh set nothing.
  CloudSave::pesan_gagal.clear();
  EXPECT_FALSE(tunggu(CloudSave::unduh(tree(), SaveGame::path_slot(1), 1)));
  EXPECT_EQ(CloudSave::pesan_gagal, CloudSave::PESAN_TIDAK_TERSEDIA);

  // There is no reset between this and the null choice above, so finding no backend must not be
  // remembered as the choice for the run.
  platform.debug = true;
  CloudBackend* palsu = CloudSave::pilih_backend();
  EXPECT_NE(dynamic_cast<CloudBackendPalsu*>(palsu), nullptr);
  // The phone's services, once they exist, come first; but the choice lasts for the run.
  platform.os = "Android";
  GameServicesPlugin::daftar(GameServicesPlugin::NAMA,
                             std::make_unique<padaro_test::FakeGameServicesPlugin>());
  EXPECT_EQ(CloudSave::pilih_backend(), palsu);
  // Forgets the choice, after which the plugin wins over the local backend although debug is still
  // on.
  CloudSave::reset();
  EXPECT_NE(dynamic_cast<CloudBackendPlay*>(CloudSave::pilih_backend()), nullptr);
  EXPECT_TRUE(CloudSave::tersedia());
}

TEST_F(CloudSaveTest, UploadAndRestoreThroughTheLocalBackend) {
  ASSERT_TRUE(tunggu(CloudSave::masuk(tree())));
  EXPECT_TRUE(CloudSave::sudah_masuk());
  // Slot 2 has no file yet. The refusal must come before the backend is touched, which the missing
  // folder below shows.
  EXPECT_FALSE(tunggu(CloudSave::unggah(tree(), SaveGame::path_slot(2), 2)));
  EXPECT_EQ(CloudSave::pesan_gagal, CloudSave::PESAN_SLOT_KOSONG);
  EXPECT_FALSE(std::filesystem::exists(UserData::root() / CloudBackendPalsu::FOLDER))
      << "nothing was sent";

  const eng::Dictionary data = slot_data(7, 1, 2, kas);
  tulis_slot(2, data);
  const std::vector<uint8_t> asli = *isi_slot(2);
  ASSERT_TRUE(SlotNama::atur(2, "Pagi"));
  ASSERT_TRUE(tunggu(CloudSave::unggah(tree(), SaveGame::path_slot(2), 2)));
  EXPECT_EQ(CloudSave::pesan_gagal, "");
  EXPECT_EQ(UserData::read_bytes({CloudBackendPalsu::FOLDER}, "slot_2.dat"), asli)
      << "the slot file goes up exactly as stored";

  // SAMA needs total day 35, cash 8,000 and phase 2 to survive the trip through the stored
  // description.
  const eng::Dictionary awan = tunggu(CloudSave::meta_awan(tree(), 2));
  EXPECT_EQ(CloudSave::putusan(CloudSave::meta_lokal(SaveGame::path_slot(2), 2), awan),
            CloudSave::SAMA);
  EXPECT_EQ(CloudBackend::teks(awan, "nama"), "Pagi");
  EXPECT_TRUE(tunggu(CloudSave::meta_awan(tree(), 4)).empty());
  EXPECT_EQ(CloudSave::pesan_gagal, "") << "no snapshot of slot 4 is no failure";

  // Restored into another slot: the same game, and the old file there kept as its backup.
  tulis_slot(3, slot_data(1, 0, 0, {}));
  const std::vector<uint8_t> lama = *isi_slot(3);
  // The path says where to write and the number which snapshot to fetch, so the two may differ.
  ASSERT_TRUE(tunggu(CloudSave::unduh(tree(), SaveGame::path_slot(3), 2)));
  EXPECT_EQ(CloudSave::pesan_gagal, "");
  EXPECT_EQ(eng::Serializer().decode(*isi_slot(3)), eng::Variant(data));
  EXPECT_EQ(UserData::read_bytes(SaveGame::path_slot(3) + ".bak"), lama);
  EXPECT_EQ(SlotNama::ambil(3), "") << "the callers name the slot";

  EXPECT_FALSE(tunggu(CloudSave::unduh(tree(), SaveGame::path_slot(4), 4)));
  EXPECT_EQ(CloudSave::pesan_gagal, CloudBackend::PESAN_AWAN_KOSONG);
}

// A restore must check the snapshot fully before it touches the slot. The first rows are damaged
// bytes; the last four are properly encoded values that are no slot, having no calendar or one
// that is empty or a text.
TEST_F(CloudSaveTest, DamagedSnapshotsLeaveTheSlotAsItWas) {
  ASSERT_TRUE(tunggu(CloudSave::masuk(tree())));
  tulis_slot(1, slot_data(9, 0, 1, kas));
  const std::vector<uint8_t> lama = *isi_slot(1);
  std::vector<uint8_t> terpotong = bytes_of(eng::Variant(slot_data(20, 0, 0, kas)));
  terpotong.resize(terpotong.size() - 3);
  std::vector<uint8_t> salah_crc = bytes_of(eng::Variant(slot_data(20, 0, 0, kas)));
  // Flips one bit and keeps the length, so a check of the size alone would not notice.
  salah_crc.back() ^= 1;
  const std::vector<std::vector<uint8_t>> rusak = {
      {'P', 'D', 'R', 'S'},
      terpotong,
      salah_crc,
      std::vector<uint8_t>(200, 0x41),
      bytes_of(eng::Variant(eng::Array{1, 2, 3})),
      bytes_of(eng::Variant(eng::Dictionary{{"player", eng::Dictionary{{"nama", "x"}}}})),
      bytes_of(eng::Variant(eng::Dictionary{{"calendar", eng::Dictionary()}})),
      bytes_of(eng::Variant(eng::Dictionary{{"calendar", "Tgl 3"}})),
  };
  for (size_t i = 0; i < rusak.size(); ++i) {
    SCOPED_TRACE(i);
    tulis_awan(1, rusak[i]);
    EXPECT_FALSE(tunggu(CloudSave::unduh(tree(), SaveGame::path_slot(1), 1)));
    EXPECT_EQ(CloudSave::pesan_gagal, CloudSave::PESAN_RUSAK);
    EXPECT_EQ(isi_slot(1), lama);
    // A successful restore leaves the old file as .bak, so its absence shows that the refusal came
    // before the slot was replaced.
    EXPECT_FALSE(UserData::exists(SaveGame::path_slot(1) + ".bak"));
  }
  EXPECT_FALSE(UserData::exists("_cloud_decode.tmp"));
}

TEST_F(CloudSaveTest, ASlotThatCannotBeWrittenIsReported) {
  ASSERT_TRUE(tunggu(CloudSave::masuk(tree())));
  tulis_awan(1, bytes_of(eng::Variant(slot_data(3, 0, 0, kas))));
  // A folder in the slot's place makes the write fail while the snapshot itself is good, so the
  // reason must be the write and not PESAN_RUSAK.
  std::filesystem::create_directory(UserData::root() / SaveGame::path_slot(1));
  EXPECT_FALSE(tunggu(CloudSave::unduh(tree(), SaveGame::path_slot(1), 1)));
  EXPECT_EQ(CloudSave::pesan_gagal, CloudSave::PESAN_GAGAL_TULIS);
}

TEST_F(CloudSaveTest, AnEmptyDownloadWithoutTextIsNotFound) {
  // Set before the first CloudSave call, because the backend picked then stays for the run.
  platform.os = "Android";
  // The registry takes ownership and the returned pointer is just borrowed. The cast holds because
  // the object registered here is the fake.
  auto* fake = static_cast<padaro_test::FakeGameServicesPlugin*>(GameServicesPlugin::daftar(
      GameServicesPlugin::NAMA, std::make_unique<padaro_test::FakeGameServicesPlugin>()));
  fake->sudah_masuk = true;
  ASSERT_TRUE(tunggu(CloudSave::masuk(tree())));
  // The snapshot exists but has no bytes, unlike a slot that was never uploaded.
  fake->snapshots["slot_1"] = {};
  EXPECT_FALSE(tunggu(CloudSave::unduh(tree(), SaveGame::path_slot(1), 1)));
  EXPECT_EQ(CloudSave::pesan_gagal, CloudSave::PESAN_TIDAK_DITEMUKAN);
}

TEST_F(CloudSaveTest, ASlotGoesUpAndComesBackThroughTheGameServices) {
  platform.os = "Android";
  auto* fake = static_cast<padaro_test::FakeGameServicesPlugin*>(GameServicesPlugin::daftar(
      GameServicesPlugin::NAMA, std::make_unique<padaro_test::FakeGameServicesPlugin>()));
  // Here the player is not signed in yet, and masuk has to get the consent through the plugin.
  fake->setuju_masuk = true;
  ASSERT_TRUE(tunggu(CloudSave::masuk(tree())));
  const eng::Dictionary data = slot_data(12, 1, 2, kas);
  tulis_slot(1, data);
  ASSERT_TRUE(SlotNama::atur(1, "Warung Pagi"));
  ASSERT_TRUE(tunggu(CloudSave::unggah(tree(), SaveGame::path_slot(1), 1)));
  // The progress sent along is the total day, 40 for day 12 of season 1.
  EXPECT_EQ(fake->snapshots.at("slot_1").progress, 28 + 12);

  const eng::Dictionary awan = tunggu(CloudSave::meta_awan(tree(), 1));
  EXPECT_EQ(CloudSave::putusan(CloudSave::meta_lokal(SaveGame::path_slot(1), 1), awan),
            CloudSave::SAMA);
  EXPECT_EQ(CloudBackend::teks(awan, "nama"), "Warung Pagi");
  // Slot 5 was never written, so the restore also has to work where there is no old file to back
  // up.
  ASSERT_TRUE(tunggu(CloudSave::unduh(tree(), SaveGame::path_slot(5), 1)));
  EXPECT_EQ(eng::Serializer().decode(*isi_slot(5)), eng::Variant(data));
}

}  // namespace
