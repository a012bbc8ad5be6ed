/*
 * Runs the backup and sync dialogs of CloudAlur from the first card to the closing summary,
 * against the local cloud backend of the fixture. A test first lays out device slots and
 * snapshots, then starts a flow with mulai, answers its cards by their text with jawab and only
 * then reads the result with selesai. Backup ends with the number of slots it uploaded, sync with
 * whether it restored one. Slot files, their ".bak" copies and the snapshot files are then
 * compared byte for byte, since a summary alone would not show a wrong write.
 */
#include "save/cloud_alur.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/serializer.hpp"
#include "engine/user_data.hpp"
#include "save/cloud_backend_palsu.hpp"
#include "save/cloud_save.hpp"
#include "save/save_game.hpp"
#include "save/slot_nama.hpp"
#include "support/task_hasil.hpp"
#include "support/cloud_fixture.hpp"

using namespace padaro;
using eng::UserData;
using padaro_test::mulai;

namespace {

class CloudAlurTest : public padaro_test::CloudFixture {};

using padaro_test::slot_bytes;
using padaro_test::slot_data;

// Signing in comes before the slots are looked at, so the player is signed in although nothing was
// uploaded. The counter `tanya` stays 0 because an empty slot is skipped before the backend is
// asked about its snapshot.
TEST_F(CloudAlurTest, BackupOfFiveEmptySlotsSignsInAndAsksNothing) {
  auto h = mulai(*root(), CloudAlur::backup(tree()));
  jawab("Belum ada save yang bisa di-backup.", "Mengerti");
  EXPECT_EQ(selesai(h), 0);
  EXPECT_TRUE(CloudSave::sudah_masuk());
  EXPECT_EQ(backend->tanya, 0);
}

TEST_F(CloudAlurTest, WithoutCloudNothingIsShown) {
  CloudSave::reset();
  // With debug off the local backend is not available either, so neither flow has a cloud to talk
  // to.
  platform.debug = false;
  auto b = mulai(*root(), CloudAlur::backup(tree()));
  auto s = mulai(*root(), CloudAlur::sinkron(tree()));
  // Both flows must end without a frame. Backup gives -1 here, which a caller can tell from 0, the
  // result when there was a cloud but nothing was uploaded.
  ASSERT_TRUE(b->has_value() && s->has_value());
  EXPECT_EQ(**b, -1);
  EXPECT_FALSE(**s);
  // Frames run after the flows have ended, so a card put up late would be caught too.
  step(2);
  EXPECT_EQ(layar(), "");
}

TEST_F(CloudAlurTest, BackupThenRestoreADeletedSlotFromTheTitle) {
  tulis_slot(1, 3, 8000);
  tulis_slot(2, 5, 2000);
  ASSERT_TRUE(SlotNama::atur(2, "Warung [b]Sari[/b]"));
  auto h = mulai(*root(), CloudAlur::backup(tree()));
  jawab("2 slot di-backup ke Google.", "Mengerti");
  EXPECT_EQ(selesai(h), 2);

  // Again: both are the same as their snapshots.
  h = mulai(*root(), CloudAlur::backup(tree()));
  // Equal slots are counted in the summary but not in the result: two slots the same, 0 uploaded.
  jawab("2 slot sudah sama dengan di cloud.", "Mengerti");
  EXPECT_EQ(selesai(h), 0);

  // The bytes are copied before the file goes, as the restored file is compared with them. The
  // name is removed separately, so finding it again at the end proves that it travelled with the
  // snapshot.
  const std::vector<uint8_t> asli = *isi(SaveGame::path_slot(2));
  ASSERT_TRUE(UserData::remove(SaveGame::path_slot(2)));
  ASSERT_TRUE(SlotNama::hapus(2));
  auto s = mulai(*root(), CloudAlur::sinkron(tree()));
  // No question for an empty slot: straight to the summary.
  jawab("1 slot dipulihkan dari cloud.\n1 slot sudah sama.", "Mengerti");
  EXPECT_TRUE(selesai(s));
  EXPECT_EQ(isi(SaveGame::path_slot(2)), asli);
  EXPECT_EQ(SlotNama::ambil(2), "Warung [b]Sari[/b]");
}

// Day decides first: slot 2 is at 6 against 5 in the cloud. Slot 3 ties at day 7 and differs only
// in its content, and the matching device id settles it for the device without a question.
TEST_F(CloudAlurTest, SyncLeavesThePlayedSlotAndADeviceAheadAlone) {
  const std::string kami = CloudSave::id_perangkat();
  tulis_slot(1, 3, 1000);
  tulis_awan(1, slot_bytes(4, 1000), 4, 1000, kami);  // the cloud is ahead of the played slot
  tulis_slot(2, 6, 1000);
  tulis_awan(2, slot_bytes(5, 1000), 5, 1000, kami);  // the device is ahead
  tulis_slot(3, 7, 2000);
  tulis_awan(3, slot_bytes(7, 9000), 7, 9000, kami);  // same day, this install: ahead too
  const std::vector<uint8_t> satu = *isi(SaveGame::path_slot(1));
  const std::vector<uint8_t> tiga = *isi(SaveGame::path_slot(3));
  // The second argument is the slot being played. Slot 1 would otherwise be behind, day 3 against
  // 4, but it is neither offered nor counted among the two that are ahead; it gets its own
  // sentence in the summary.
  auto s = mulai(*root(), CloudAlur::sinkron(tree(), 1));
  jawab("2 slot di perangkat lebih maju dari cloud (tidak diubah).\nSlot yang sedang dimainkan "
        "tidak diubah. Pulihkan dari layar judul.",
        "Mengerti");
  EXPECT_FALSE(selesai(s));
  EXPECT_EQ(isi(SaveGame::path_slot(1)), satu);
  EXPECT_EQ(isi(SaveGame::path_slot(3)), tiga);
}

// The same tie as slot 3 in the sync test above, day 7 on both sides with 2000 against 9000, but
// the foreign device id turns it into a question.
TEST_F(CloudAlurTest, ASnapshotFromAnotherDeviceAsksWithItsNote) {
  tulis_slot(2, 7, 2000);
  const std::vector<uint8_t> lama = *isi(SaveGame::path_slot(2));
  tulis_awan(2, slot_bytes(7, 9000), 7, 9000, "ffffffffffffffff", "[color=red]X");
  // The order matters: skipping leaves the difference in place, so the second pass meets the same
  // card. Overwriting first would make slot and snapshot equal and leave nothing to ask.
  for (const char* tombol : {"Lewati slot ini", "Unduh & Timpa"}) {
    SCOPED_TRACE(tombol);
    auto s = mulai(*root(), CloudAlur::sinkron(tree()));
    step(2);
    const std::string kartu = layar();
    EXPECT_NE(kartu.find("Timpa Save Perangkat?"), std::string::npos) << kartu;
    EXPECT_NE(kartu.find("Catatan: isinya berbeda dan berasal dari perangkat lain."),
              std::string::npos);
    EXPECT_NE(kartu.find("[color=red]X"), std::string::npos) << "the name shows as typed";
    ASSERT_TRUE(tap_control_with_text(tombol));
    const bool unduh = std::string(tombol) == "Unduh & Timpa";
    jawab(unduh ? "1 slot dipulihkan dari cloud." : "1 slot dilewati.", "Mengerti");
    EXPECT_EQ(selesai(s), unduh);
  }
  EXPECT_EQ(isi(SaveGame::path_slot(2)), slot_bytes(7, 9000));
  // The replaced save is kept as the backup, so an accepted overwrite can still be undone by hand.
  EXPECT_EQ(isi(SaveGame::path_slot(2) + ".bak"), lama);
  EXPECT_EQ(SlotNama::ambil(2), "[color=red]X");
}

TEST_F(CloudAlurTest, BackupAsksBeforeANewerSnapshotIsOverwritten) {
  tulis_slot(2, 3, 1000);
  tulis_awan(2, slot_bytes(4, 1000), 4, 1000, CloudSave::id_perangkat());
  auto h = mulai(*root(), CloudAlur::backup(tree()));
  jawab("Slot 2: save di cloud lebih baru dari yang di perangkat ini.", "Lewati slot ini");
  jawab("1 slot dilewati.", "Mengerti");
  EXPECT_EQ(selesai(h), 0);
  // Skipping keeps day 4 in the cloud. The second run therefore asks again, and after the consent
  // the older day 3 takes its place.
  EXPECT_EQ(UserData::read_bytes({CloudBackendPalsu::FOLDER}, "slot_2.dat"), slot_bytes(4, 1000));

  h = mulai(*root(), CloudAlur::backup(tree()));
  jawab("Timpa Cloud?", "Timpa Cloud");
  jawab("1 slot di-backup ke Google.", "Mengerti");
  EXPECT_EQ(selesai(h), 1);
  EXPECT_EQ(UserData::read_bytes({CloudBackendPalsu::FOLDER}, "slot_2.dat"), slot_bytes(3, 1000));
}

TEST_F(CloudAlurTest, ADamagedSnapshotLeavesTheSlotAndItsBackup) {
  // Two saves through the safe write: the first stays as the backup.
  ASSERT_TRUE(SaveGame::_tulis_aman(SaveGame::path_slot(2), slot_data(3, 1000)));
  ASSERT_TRUE(SaveGame::_tulis_aman(SaveGame::path_slot(2), slot_data(4, 1000)));
  const std::vector<uint8_t> slot = *isi(SaveGame::path_slot(2));
  const std::optional<std::vector<uint8_t>> bak = isi(SaveGame::path_slot(2) + ".bak");
  ASSERT_TRUE(bak);
  // The meta claims day 9 while the 64 bytes are no save, so the flow asks as usual and finds the
  // damage only after the download.
  tulis_awan(2, std::vector<uint8_t>(64, 0x5a), 9, 1000, "ffffffffffffffff");
  auto s = mulai(*root(), CloudAlur::sinkron(tree()));
  jawab("Timpa Save Perangkat?", "Unduh & Timpa");
  jawab("1 slot gagal: Data cloud rusak, save lokal tidak diubah.", "Mengerti");
  EXPECT_FALSE(selesai(s));
  EXPECT_EQ(isi(SaveGame::path_slot(2)), slot);
  // The backup must be unchanged as well: a safe write of the damaged bytes would have pushed the
  // good slot into ".bak" and lost the older save there.
  EXPECT_EQ(isi(SaveGame::path_slot(2) + ".bak"), bak);
}

TEST_F(CloudAlurTest, OfflineShowsOnlyTheOfflineMessageAndStops) {
  tulis_slot(2, 3, 1000);
  tulis_slot(4, 3, 1000);
  backend->masuk_ok = true;  // signed in earlier; the connection is gone since
  backend->putus = true;
  for (bool backup : {true, false}) {
    SCOPED_TRACE(backup);
    // The counter adds up over both passes, so it starts again at 0 for each flow.
    backend->tanya = 0;
    if (backup) {
      auto h = mulai(*root(), CloudAlur::backup(tree()));
      step(2);
      // The whole screen text is compared, not a part of it, so a summary or a second card beside
      // the offline message would fail.
      EXPECT_EQ(layar(), "Backup Save File\n" + std::string(CloudAlur::PESAN_OFFLINE) +
                             "\nMengerti\n");
      ASSERT_TRUE(tap_control_with_text("Mengerti"));
      EXPECT_EQ(selesai(h), 0);
      EXPECT_EQ(backend->tanya, 1) << "the walk stops at the first filled slot";
    } else {
      auto s = mulai(*root(), CloudAlur::sinkron(tree()));
      step(2);
      EXPECT_EQ(layar(), "Sinkronkan Save File\n" + std::string(CloudAlur::PESAN_OFFLINE) +
                             "\nMengerti\n");
      ASSERT_TRUE(tap_control_with_text("Mengerti"));
      EXPECT_FALSE(selesai(s));
      EXPECT_EQ(backend->tanya, 1);
    }
  }
}

TEST_F(CloudAlurTest, MetaLines) {
  EXPECT_EQ(CloudAlur::teks_meta({}, "Cloud"), "Cloud: kosong");
  // The numbers are reals, as they come back from a JSON meta, and must print without decimals:
  // 4.0 as 4 and 8000.0 as 8.000.
  const eng::Dictionary meta{{"hari", 4.0}, {"fase", 7.0}, {"cash", 8000.0}, {"nama", "Pagi"}};
  EXPECT_EQ(CloudAlur::teks_meta(meta, "Perangkat"), "Perangkat: Tgl 4, Malam · Cash Rp 8.000  ·  Pagi");
  // Both kinds of bracket must be replaced in one pass. Replacing "[" first and "]" afterwards
  // would also hit the bracket that closes "[lb]".
  EXPECT_EQ(CloudAlur::lolos_markup("a[b]c"), "a[lb]b[rb]c");
}

}  // namespace

namespace {

// The slot the cloud scripts start from: a first day whose opening is already seen.
TEST_F(CloudAlurTest, TheScriptsSlotFixtureIsAFirstDayPastTheOpening) {
  std::ifstream f(eng::Engine::built_in_data_root() + "/tests/fixtures/slots/cloud_awal.dat",
                  std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
  // Parsing comes first, so a damaged fixture fails here and not later as a wrong day.
  const std::optional<eng::Dictionary> data = CloudSave::_urai_slot(bytes);
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->get_dictionary("flags").has("intro_warisan"));
  // The raw bytes go into the slot unchanged, so the day is read from the very file the scripts
  // start with.
  ASSERT_TRUE(UserData::write_bytes_atomic(SaveGame::path_slot(1), bytes));
  EXPECT_EQ(SaveGame::hari_total_file(SaveGame::path_slot(1)), 1);
}

}  // namespace
