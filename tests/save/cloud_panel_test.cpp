/*
 * Opens the cloud panel over the local backend and checks which buttons each slot offers, what the
 * panel reports and what it writes. Opening it reads the cloud state once; from that come the
 * rows, and the upload and download methods decide from it whether to refuse, ask or act at once.
 * The task started by buka ends when the panel is closed and tells whether a slot was restored.
 * Some tests call those methods directly, past the disabled buttons, to show that the methods keep
 * the same rules.
 */
#include "save/cloud_panel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/button.hpp"
#include "save/slot_nama.hpp"
#include "support/cloud_fixture.hpp"
#include "support/task_hasil.hpp"

using namespace padaro;
using padaro_test::mulai;
using padaro_test::slot_bytes;
using eng::UserData;

namespace {

class CloudPanelTest : public padaro_test::CloudFixture {
 protected:
  // `kunci` is the slot being played, 0 for none. The two frames let the panel appear and finish
  // its first read of the cloud.
  std::shared_ptr<std::optional<bool>> buka(int kunci = 0) {
    auto h = mulai(*root(), CloudPanel::buka(tree(), kunci));
    step(2);
    return h;
  }
  // Looked up anew each time, so it gives null once the panel has left the tree.
  CloudPanel* panel() { return dynamic_cast<CloudPanel*>(cari(root(), "CloudPanel")); }
  eng::Button* tombol(const std::string& nama) {
    auto* b = dynamic_cast<eng::Button*>(cari(panel(), nama));
    EXPECT_TRUE(b) << nama;
    return b;
  }
  // Upload and download enabled, slot by slot.
  std::string aktif() {
    // Two characters and a space for each slot, "-" for a disabled button: "U- -D " means slot 1
    // can only be uploaded and slot 2 only downloaded.
    std::string s;
    for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) {
      s += tombol("Unggah" + std::to_string(n))->is_disabled() ? '-' : 'U';
      s += tombol("Unduh" + std::to_string(n))->is_disabled() ? '-' : 'D';
      s += ' ';
    }
    return s;
  }
  bool tampak(const std::string& teks) { return layar().find(teks) != std::string::npos; }
};

TEST_F(CloudPanelTest, SignedOutEverythingIsDisabledAndNothingIsAsked) {
  tulis_slot(1, 3, 1000);
  tulis_awan(2, slot_bytes(4, 1000), 4, 1000, "ffffffffffffffff");
  auto h = buka();
  EXPECT_EQ(aktif(), "-- -- -- -- -- ");
  EXPECT_TRUE(tampak("Belum masuk. Masuk dulu untuk memakai cloud."));
  EXPECT_TRUE(tampak("Cloud: (belum masuk)"));
  // Signed out, the cloud is unknown and not empty, so the panel must not claim that a snapshot is
  // missing.
  EXPECT_FALSE(tampak("Belum ada di cloud"));
  EXPECT_EQ(backend->tanya, 0);
  ASSERT_TRUE(tap_control_with_text("Tutup"));
  ASSERT_TRUE(h->has_value());
  EXPECT_FALSE(**h);
  step(2);
  EXPECT_EQ(panel(), nullptr);
}

TEST_F(CloudPanelTest, RowsFollowTheDecisionsAndADownloadIsReported) {
  const std::string kami = CloudSave::id_perangkat();
  tulis_slot(1, 3, 1000);
  tulis_awan(1, slot_bytes(3, 1000), 3, 1000, kami);   // the same
  tulis_slot(2, 3, 1000);
  tulis_awan(2, slot_bytes(5, 1000), 5, 1000, kami);   // cloud ahead, but the slot is played
  tulis_awan(3, slot_bytes(6, 1000), 6, 1000, kami, "Baru");  // no slot on the device
  tulis_slot(4, 8, 1000);
  tulis_awan(4, slot_bytes(2, 1000), 2, 1000, kami);   // an older snapshot
  tulis_slot(5, 1, 1000);                              // not in the cloud
  backend->masuk_ok = true;
  auto h = buka(2);
  // Slot 1 is equal, so there is nothing to do. Slot 2 is being played and loses only its
  // download, slot 3 has nothing to upload, slot 4 may go both ways and slot 5 has nothing to
  // download.
  EXPECT_EQ(aktif(), "-- U- -D UD U- ");
  EXPECT_TRUE(tampak("Sama"));
  EXPECT_TRUE(tampak("Belum ada di cloud"));
  EXPECT_TRUE(tampak("Cloud lebih baru"));

  // The older snapshot: asked with the warning, and "Batal" changes nothing.
  const std::vector<uint8_t> empat = *isi(SaveGame::path_slot(4));
  panel()->unduh_slot(4);
  jawab("PERHATIAN: save di cloud LEBIH LAMA dari yang di perangkat.", "Batal");
  step(2);
  EXPECT_EQ(isi(SaveGame::path_slot(4)), empat);

  // No slot on the device: no question.
  panel()->unduh_slot(3);
  step(2);
  EXPECT_TRUE(tampak("Slot 3 dipulihkan dari cloud.")) << layar();
  EXPECT_EQ(isi(SaveGame::path_slot(3)), slot_bytes(6, 1000));
  EXPECT_EQ(SlotNama::ambil(3), "Baru");
  EXPECT_EQ(aktif(), "-- U- -- UD U- ") << "slot 3 is now the same as its snapshot";
  // The button is disabled already; this shows that the method itself refuses the played slot,
  // without even a question.
  panel()->unduh_slot(2);  // the played slot, asked directly
  step(2);
  EXPECT_FALSE(tampak("Timpa Save Perangkat?"));
  ASSERT_TRUE(tap_control_with_text("Tutup"));
  ASSERT_TRUE(h->has_value());
  // True because slot 3 was restored, although slot 4 was declined and slot 2 refused.
  EXPECT_TRUE(**h);
}

TEST_F(CloudPanelTest, AnUploadOverANewerSnapshotAsksFirst) {
  tulis_slot(2, 3, 1000);
  tulis_awan(2, slot_bytes(5, 1000), 5, 1000, "ffffffffffffffff");
  backend->masuk_ok = true;
  auto h = buka();
  panel()->unggah_slot(2);
  jawab("Timpa Cloud?", "Timpa Cloud");
  step(2);
  EXPECT_TRUE(tampak("Slot 2 tersimpan di cloud.")) << layar();
  // Day 3 from the device has replaced day 5, so the consent was followed even though the snapshot
  // was newer.
  EXPECT_EQ(UserData::read_bytes({CloudBackendPalsu::FOLDER}, "slot_2.dat"), slot_bytes(3, 1000));
}

TEST_F(CloudPanelTest, ClosingDuringADownloadDropsIt) {
  tulis_awan(3, slot_bytes(6, 1000), 6, 1000, CloudSave::id_perangkat());
  backend->masuk_ok = true;
  // Holds back the backend's answer until `lepas` is emitted, which keeps the download open while
  // the panel closes.
  backend->tahan = true;
  auto h = buka();
  panel()->unduh_slot(3);
  step(2);
  EXPECT_TRUE(tampak("Mengunduh…"));
  ASSERT_TRUE(tap_control_with_text("Tutup"));
  // Closing does not wait for the download: the flow ends at once, with false as nothing was
  // restored.
  ASSERT_TRUE(h->has_value());
  EXPECT_FALSE(**h);
  step(2);
  EXPECT_EQ(panel(), nullptr);
  backend->lepas.emit();  // the answer comes after the panel has gone
  step(2);
  // The late answer must neither write the slot nor touch the panel that is gone.
  EXPECT_FALSE(SaveGame::has_save(3));
}

TEST_F(CloudPanelTest, AFailedRefreshKeepsTheCloudUnknown) {
  tulis_slot(1, 3, 1000);
  tulis_awan(1, slot_bytes(5, 1000), 5, 1000, "ffffffffffffffff");
  tulis_slot(2, 3, 1000);
  backend->masuk_ok = true;
  backend->putus = true;
  auto h = buka();
  // Slot 2 has no snapshot, yet its upload is off too: after a failed read the panel cannot know
  // that, and an upload might replace a newer save.
  EXPECT_EQ(aktif(), "-- -- -- -- -- ");
  EXPECT_TRUE(tampak("Tidak bisa terhubung.")) << layar();
  EXPECT_TRUE(tampak("Cloud: tidak bisa dibaca"));
  EXPECT_FALSE(tampak("Belum ada di cloud"));
  EXPECT_EQ(backend->tanya, 1) << "the slots after the failure are not asked";

  // Asked directly, the upload does nothing: the snapshot may be newer.
  panel()->unggah_slot(1);
  step(2);
  EXPECT_FALSE(tampak("Timpa Cloud?"));
  EXPECT_EQ(UserData::read_bytes({CloudBackendPalsu::FOLDER}, "slot_1.dat"), slot_bytes(5, 1000));
}

}  // namespace
