/*
 * Drives both cloud actions as coroutines: make sure of a sign-in, walk the slots from 1 to
 * SLOT_JUMLAH, fetch each cloud meta, and let CloudSave::putusan weigh it against the local one.
 * Outcomes are only counted inside the loops, and the counters become the lines of one closing
 * card. Failure texts arrive through the shared CloudSave::pesan_gagal, so the loops copy them at
 * once, before another request can change them. The helpers at the top build the meta lines that
 * the question cards show.
 */
#include "save/cloud_alur.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/teks.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "save/cloud_backend.hpp"
#include "save/cloud_save.hpp"
#include "save/save_game.hpp"
#include "save/slot_nama.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/info_kartu.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr const char* FASE[] = {"Pagi", "Siang", "Malam"};
constexpr const char* JUDUL_BACKUP = "Backup Save File";
constexpr const char* JUDUL_SINKRON = "Sinkronkan Save File";
constexpr const char* LEWATI = "Lewati slot ini";

// The newline is written before a line, and only once there is text, so "a" and "b" give "a\nb"
// and an empty list gives an empty string.
std::string gabung(const std::vector<std::string>& baris) {
  std::string hasil;
  for (const std::string& b : baris) {
    if (!hasil.empty()) hasil += '\n';
    hasil += b;
  }
  return hasil;
}

}  // namespace

// --- Shared steps ------------------------------------------------------------------------------

std::string CloudAlur::teks_meta(const Dictionary& meta, std::string_view label) {
  if (meta.empty()) return trf("%s: %s", tr(label), tr("kosong"));
  // The phase is stored data and becomes an index into FASE, so it is clamped to the three
  // entries: 7 shows as Malam, -1 as Pagi.
  const int64_t fase = std::clamp<int64_t>(CloudBackend::angka(meta, "fase"), 0, 2);
  std::string isi = trf("Tgl %d, %s · Cash %s", CloudBackend::angka(meta, "hari"),
                            tr(FASE[fase]), PadaroState::rupiah(CloudBackend::angka(meta, "cash")));
  const std::string nama = CloudBackend::teks(meta, "nama");
  // The name goes in as stored, brackets included; text meant for a card has to pass through
  // baris_kartu.
  if (!nama.empty()) isi += "  ·  " + nama;
  return trf("%s: %s", tr(label), isi);
}

std::string CloudAlur::baris_kartu(const Dictionary& meta, std::string_view label) {
  return lolos_markup(teks_meta(meta, label));
}

std::string CloudAlur::teks_timpa_perangkat(int n, const Dictionary& lokal, const Dictionary& awan) {
  return trf("Save di perangkat slot %d akan DITIMPA dengan save dari cloud (save lama "
                    "disimpan ke .bak).\n\n%s\n%s", n, baris_kartu(lokal, "Perangkat"), baris_kartu(awan, "Cloud"));
}

// Each input character is looked at once, so the brackets of an inserted tag are not escaped
// again: "[b]" becomes "[lb]b[rb]". Going byte by byte is fine for UTF-8, whose multi-byte
// characters never contain the byte of a bracket.
std::string CloudAlur::lolos_markup(std::string_view teks) {
  std::string hasil;
  hasil.reserve(teks.size());
  for (char c : teks) {
    if (c == '[') {
      hasil += "[lb]";
    } else if (c == ']') {
      hasil += "[rb]";
    } else {
      hasil += c;
    }
  }
  return hasil;
}

// Compares with the untranslated constants, so it has to run before tr() changes the text.
bool CloudAlur::offline(std::string_view teks) {
  return teks == CloudBackend::PESAN_PUTUS || teks == CloudBackend::PESAN_GAGAL_CLOUD;
}

std::string CloudAlur::ramah(std::string_view teks) {
  return tr(offline(teks) ? std::string_view(PESAN_OFFLINE) : teks);
}

std::string CloudAlur::path(const Jalur& jalur, int n) {
  return jalur ? jalur(n) : SaveGame::path_slot(n);
}

// For a connection failure the count is dropped and the offline text stands alone. Otherwise one
// text speaks for all failed slots, the last one the caller kept.
std::string CloudAlur::_baris_gagal(int gagal, const std::string& teks) {
  if (offline(teks)) return tr(PESAN_OFFLINE);
  return trf("%d slot gagal: %s", gagal, tr(teks));
}

CloudAlur::Tunggu::Tunggu(SceneTree& tree, std::string_view teks) {
  auto layer = std::make_unique<CanvasLayer>("CloudTunggu");
  layer->set_layer(LAYER_TUNGGU);
  // It may cover a paused game (the settings panel).
  layer->set_process_mode(ProcessMode::ALWAYS);
  // The overlay is built while still detached and joins the root as the last step, which hands its
  // ownership to the tree; _layer is only a reference for the destructor.
  Control* tengah = ShopUI::latar_modal(*layer, 0.55f);
  auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 3, 24);
  panel->set_name("Panel");
  auto label = ShopUI::label(tr(teks), 22, ShopUI::TEKS, HAlign::CENTER);
  label->set_name("Teks");
  panel->add_child(std::move(label));
  tengah->add_child(std::move(panel));
  _layer = tree.root()->add_child(std::move(layer));
}

CloudAlur::Tunggu::~Tunggu() {
  if (!_layer) return;
  // Hidden first, because queue_free only queues the removal and the overlay should be gone from
  // view at once.
  _layer->hide();
  _layer->queue_free();
}

Task<bool> CloudAlur::_pastikan_masuk(SceneTree& tree, std::string judul) {
  if (CloudSave::sudah_masuk()) co_return true;
  bool ok = false;
  {
    // The inner scope ends the overlay before the failure card opens; at layer 62 it would
    // otherwise lie over the card at layer 60.
    Tunggu tunggu(tree, "Menghubungkan…");
    ok = co_await CloudSave::masuk(tree);
  }
  if (ok) co_return true;
  // A failure without a text falls back to PESAN_PUTUS, which ramah then turns into PESAN_OFFLINE.
  const std::string pesan =
      CloudSave::pesan_gagal.empty() ? std::string(CloudBackend::PESAN_PUTUS) : CloudSave::pesan_gagal;
  co_await InfoKartu::tampilkan(tree, std::move(judul), ramah(pesan), "Mengerti", LAYER_KARTU);
  co_return false;
}

// --- Backup ------------------------------------------------------------------------------------

Task<int> CloudAlur::backup(SceneTree& tree, Jalur jalur) {
  if (!CloudSave::tersedia()) co_return -1;
  if (!co_await _pastikan_masuk(tree, JUDUL_BACKUP)) co_return -1;

  int unggah = 0, sama = 0, lewat = 0, gagal = 0;
  std::string pesan;
  for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) {
    const std::string p = path(jalur, n);
    const Dictionary lokal = CloudSave::meta_lokal(p, n);
    // An empty slot costs no request and is not counted.
    if (lokal.empty()) continue;
    Dictionary awan;
    {
      Tunggu tunggu(tree);
      awan = co_await CloudSave::meta_awan(tree, n);
    }
    // An empty meta without a text means there is no snapshot yet, and the slot goes on to the
    // verdict.
    if (awan.empty() && !CloudSave::pesan_gagal.empty()) {
      // Without the snapshot's state nothing can be decided safely, here or for later slots.
      ++gagal;
      pesan = CloudSave::pesan_gagal;
      break;
    }
    const std::string putusan = CloudSave::putusan(lokal, awan);
    if (putusan == CloudSave::SAMA) {
      ++sama;
      continue;
    }
    // In these two verdicts the cloud holds something the upload would replace, so the player
    // decides; the remaining ones upload without a question.
    if (putusan == CloudSave::MUAT || putusan == CloudSave::KONFLIK) {
      std::string isi = formatv(
          tr("Slot %d: save di cloud %s dari yang di perangkat ini.\n\n%s\n%s\n\nTetap timpa "
             "cloud dengan save perangkat ini?"),
          n, tr(putusan == CloudSave::MUAT ? "lebih baru" : "berbeda"),
          baris_kartu(lokal, "Perangkat"), baris_kartu(awan, "Cloud"));
      const int jawab = co_await InfoKartu::pilih(tree, "Timpa Cloud?", std::move(isi), LEWATI,
                                                  "Timpa Cloud", LAYER_KARTU);
      // Only 1 goes on to the upload; whatever else the card returns counts as skipped.
      if (jawab != 1) {
        ++lewat;
        continue;
      }
    }
    bool ok = false;
    {
      Tunggu tunggu(tree, "Mengunggah…");
      ok = co_await CloudSave::unggah(tree, p, n);
    }
    if (ok) {
      ++unggah;
    } else {
      // A failed upload does not end the loop, unlike a failed meta request: the later slots can
      // still be judged on their own.
      ++gagal;
      pesan = CloudSave::pesan_gagal;
    }
  }

  std::vector<std::string> baris;
  if (unggah > 0) baris.push_back(trf("%d slot di-backup ke Google.", unggah));
  if (sama > 0) baris.push_back(trf("%d slot sudah sama dengan di cloud.", sama));
  if (lewat > 0) baris.push_back(trf("%d slot dilewati.", lewat));
  if (gagal > 0) baris.push_back(_baris_gagal(gagal, pesan));
  // Each filled slot raises one of the counters, so no lines at all means that every slot was
  // empty.
  if (baris.empty()) baris.push_back(tr("Belum ada save yang bisa di-backup."));
  co_await InfoKartu::tampilkan(tree, JUDUL_BACKUP, gabung(baris), "Mengerti", LAYER_KARTU);
  co_return unggah;
}

// --- Sync --------------------------------------------------------------------------------------

Task<bool> CloudAlur::sinkron(SceneTree& tree, int kunci, Jalur jalur) {
  if (!CloudSave::tersedia()) co_return false;
  if (!co_await _pastikan_masuk(tree, JUDUL_SINKRON)) co_return false;

  int ditemukan = 0, unduh = 0, sama = 0, maju = 0, lewat = 0, gagal = 0;
  bool dimainkan = false;
  std::string pesan;
  for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) {
    Dictionary awan;
    {
      Tunggu tunggu(tree);
      awan = co_await CloudSave::meta_awan(tree, n);
    }
    if (awan.empty()) {
      // The text must be tested before moving on, or a failed request would pass for a missing
      // snapshot.
      if (CloudSave::pesan_gagal.empty()) continue;  // no snapshot of this slot
      ++gagal;
      pesan = CloudSave::pesan_gagal;
      break;
    }
    ++ditemukan;
    const std::string p = path(jalur, n);
    const Dictionary lokal = CloudSave::meta_lokal(p, n);
    const std::string putusan = CloudSave::putusan(lokal, awan);
    if (putusan == CloudSave::SAMA) {
      ++sama;
      continue;
    }
    // Tested after SAMA, so a played slot that already matches counts as equal, and before
    // anything that could write to it. The default kunci of 0 matches no slot, since n starts at
    // 1.
    if (n == kunci) {
      dimainkan = true;
      continue;
    }
    // The device is ahead here; sending it up is left to backup.
    if (putusan == CloudSave::UNGGAH) {
      ++maju;
      continue;
    }
    // With no local save there is nothing to lose, so the download starts without a question.
    if (!lokal.empty()) {
      std::string isi = teks_timpa_perangkat(n, lokal, awan);
      if (putusan == CloudSave::KONFLIK) {
        isi += "\n\n" + tr("Catatan: isinya berbeda dan berasal dari perangkat lain.");
      }
      const int jawab = co_await InfoKartu::pilih(tree, "Timpa Save Perangkat?", std::move(isi),
                                                  LEWATI, "Unduh & Timpa", LAYER_KARTU);
      if (jawab != 1) {
        ++lewat;
        continue;
      }
    }
    bool ok = false;
    {
      Tunggu tunggu(tree, "Mengunduh…");
      ok = co_await CloudSave::unduh(tree, p, n);
    }
    if (!ok) {
      ++gagal;
      pesan = CloudSave::pesan_gagal;
      continue;
    }
    ++unduh;
    // The name follows only after the file has arrived, and an empty cloud name leaves the present
    // slot name alone.
    const std::string nama = CloudBackend::teks(awan, "nama");
    if (!nama.empty()) SlotNama::atur(n, nama);
  }

  std::vector<std::string> baris;
  // gagal is tested too: a failure at slot 1 leaves ditemukan at 0 without showing that the cloud
  // is empty.
  if (ditemukan == 0 && gagal == 0) {
    baris.push_back(tr("Belum ada save di cloud. Gunakan Backup save file ke Google dulu."));
  }
  if (unduh > 0) baris.push_back(trf("%d slot dipulihkan dari cloud.", unduh));
  if (sama > 0) baris.push_back(trf("%d slot sudah sama.", sama));
  if (maju > 0) {
    baris.push_back(trf("%d slot di perangkat lebih maju dari cloud (tidak diubah).", maju));
  }
  if (dimainkan) {
    baris.push_back(tr("Slot yang sedang dimainkan tidak diubah. Pulihkan dari layar judul."));
  }
  if (lewat > 0) baris.push_back(trf("%d slot dilewati.", lewat));
  if (gagal > 0) baris.push_back(_baris_gagal(gagal, pesan));
  co_await InfoKartu::tampilkan(tree, JUDUL_SINKRON, gabung(baris), "Mengerti", LAYER_KARTU);
  co_return unduh > 0;
}

}  // namespace padaro
