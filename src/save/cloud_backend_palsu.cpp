/*
 * Plays the cloud with files in the user folder, so the flows above it can run without a network.
 * Upload, meta and download test masuk_ok first, then the name, and only then touch the disk.
 * Signing in merely sets that flag, so snapshots stay on disk after keluar() and can be reached
 * again after the next masuk().
 */
#include "save/cloud_backend_palsu.hpp"

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/text_format.hpp"
#include "engine/user_data.hpp"
#include "save/cloud_json.hpp"
#include "save/save_game.hpp"

namespace padaro {

namespace {

using eng::UserData;

constexpr const char* AREA = "CloudBackendPalsu";
constexpr UserData::Folder TEMPAT{CloudBackendPalsu::FOLDER};

std::string berkas_data(const std::string& nama) { return nama + ".dat"; }
std::string berkas_meta(const std::string& nama) { return nama + ".json"; }

}  // namespace

bool CloudBackendPalsu::tersedia() const {
  return eng::Platform::is_debug_build() && eng::Platform::os_name() != "Android";
}

std::string CloudBackendPalsu::nama_akun() const {
  return masuk_ok ? "Pemain Uji (awan palsu)" : "";
}

// The whole name has to match, so "slot_01" and "slot_1.bak" are refused. The callers rely on
// this, because berkas_data and berkas_meta put the name straight into a file name.
bool CloudBackendPalsu::nama_sah(std::string_view nama) {
  for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) {
    if (nama == eng::formatv("slot_%d", n)) return true;
  }
  return false;
}

eng::Task<bool> CloudBackendPalsu::masuk(eng::SceneTree&) {
  pesan_gagal.clear();
  masuk_ok = true;
  co_return true;
}

eng::Task<bool> CloudBackendPalsu::unggah(eng::SceneTree&, std::string nama,
                                          std::vector<uint8_t> bytes, eng::Dictionary meta) {
  pesan_gagal.clear();
  if (!masuk_ok) {
    pesan_gagal = PESAN_BELUM_MASUK;
    co_return false;
  }
  if (!nama_sah(nama)) {
    pesan_gagal = PESAN_GAGAL_AWAN;
    co_return false;
  }
  // Both files are replaced together, the meta last: a failure keeps the old pair whole
  // rather than new bytes beside an old meta.
  const std::string json = CloudJson::tulis(meta);
  const std::string dat = berkas_data(nama);
  const std::string met = berkas_meta(nama);
  // The meta entry points into the buffer of json, which therefore has to live until the write has
  // returned.
  const UserData::NewFile pasangan[] = {
      {dat, bytes},
      {met, {reinterpret_cast<const uint8_t*>(json.data()), json.size()}},
  };
  if (!UserData::write_group_atomic(TEMPAT, pasangan)) {
    eng::log::warn(AREA, eng::formatv("gagal menyimpan %s: %s", nama, UserData::last_error()));
    pesan_gagal = PESAN_GAGAL_AWAN;
    co_return false;
  }
  co_return true;
}

eng::Task<eng::Dictionary> CloudBackendPalsu::ambil_meta(eng::SceneTree&, std::string nama) {
  if (!masuk_ok) {
    pesan_gagal = PESAN_BELUM_MASUK;
    co_return eng::Dictionary();
  }
  pesan_gagal.clear();
  // A refused name, a meta file that cannot be read and broken JSON all end as an empty meta
  // without a text, which callers take as no snapshot.
  if (!nama_sah(nama)) co_return eng::Dictionary();
  std::optional<std::string> teks = UserData::read_text(TEMPAT, berkas_meta(nama), MAKS_META);
  if (!teks) co_return eng::Dictionary();
  std::optional<nlohmann::json> j = CloudJson::urai(*teks, MAKS_META);
  std::optional<eng::Dictionary> meta = j ? CloudJson::objek(*j) : std::nullopt;
  co_return meta ? std::move(*meta) : eng::Dictionary();
}

eng::Task<std::vector<uint8_t>> CloudBackendPalsu::unduh(eng::SceneTree&, std::string nama) {
  pesan_gagal.clear();
  if (!masuk_ok) {
    pesan_gagal = PESAN_BELUM_MASUK;
    co_return std::vector<uint8_t>();
  }
  std::optional<std::vector<uint8_t>> bytes;
  // A refused name skips the read and leaves bytes unset, so it ends in the same PESAN_AWAN_KOSONG
  // as a missing file.
  if (nama_sah(nama)) bytes = UserData::read_bytes(TEMPAT, berkas_data(nama), MAKS_BYTE);
  if (!bytes) {
    pesan_gagal = PESAN_AWAN_KOSONG;
    co_return std::vector<uint8_t>();
  }
  co_return std::move(*bytes);
}

}  // namespace padaro
