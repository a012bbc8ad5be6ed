/*
 * Turns slot files into small metas, compares them with the cloud's and moves whole slots either
 * way through one chosen backend. Each request picks the backend, co_awaits it and sets
 * pesan_gagal, which is empty after a success and which callers must read before another request
 * replaces it. Uploads and downloads both go through _urai_slot, so the same test of what counts
 * as a slot guards the cloud and the device. All state is static and shared by every caller.
 */
#include "save/cloud_save.hpp"

#include <random>

#include "core/game_calendar.hpp"
#include "core/game_version.hpp"
#include "engine/config_file.hpp"
#include "engine/log.hpp"
#include "engine/serializer.hpp"
#include "engine/text_format.hpp"
#include "engine/user_data.hpp"
#include "save/cloud_backend_palsu.hpp"
#include "save/cloud_backend_play.hpp"
#include "save/save_game.hpp"
#include "save/slot_nama.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

constexpr const char* AREA = "CloudSave";

bool id_sah(const std::string& id) {
  if (id.size() != 16) return false;
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

// Destroys the backend, so pointers from pilih_backend are dead afterwards.
void CloudSave::reset() {
  backend.reset();
  path_cfg = PATH_CFG;
  pesan_gagal.clear();
}

// --- The backend -----------------------------------------------------------------------------

CloudBackend* CloudSave::pilih_backend() {
  // The first backend that reports itself available is kept for later calls; while none does, each
  // call tries both again.
  if (backend) return backend.get();
  if (auto play = std::make_unique<CloudBackendPlay>(); play->tersedia()) {
    backend = std::move(play);
  } else if (auto palsu = std::make_unique<CloudBackendPalsu>(); palsu->tersedia()) {
    backend = std::move(palsu);
  }
  return backend.get();
}

bool CloudSave::tersedia() {
  CloudBackend* b = pilih_backend();
  return b && b->tersedia();
}

bool CloudSave::sudah_masuk() {
  CloudBackend* b = pilih_backend();
  return b && b->sudah_masuk();
}

std::string CloudSave::nama_awan(int n) { return eng::formatv("slot_%d", n); }

std::string CloudSave::id_perangkat() {
  eng::ConfigFile cfg;
  cfg.load(path_cfg);  // a missing or broken file reads as empty
  std::string id = cfg.get_value(SEKSI, KUNCI_PERANGKAT).as_string();
  if (id_sah(id)) return id;
  std::random_device acak;
  // Two 32-bit draws, each padded to 8 digits, give the 16 that id_sah demands: 0x1f becomes
  // 0000001f.
  id = eng::formatv("%08x%08x", static_cast<uint32_t>(acak()), static_cast<uint32_t>(acak()));
  cfg.set_value(SEKSI, KUNCI_PERANGKAT, id);
  if (!cfg.save(path_cfg)) {
    eng::log::warn(AREA, "gagal menyimpan " + path_cfg + ": " + cfg.last_error());
  }
  return id;
}

// --- Slot metas ------------------------------------------------------------------------------

std::optional<eng::Dictionary> CloudSave::_urai_slot(std::span<const uint8_t> bytes) {
  // Four bytes cannot even hold the file's header.
  if (bytes.size() <= 4) return std::nullopt;
  eng::Serializer ser;
  std::optional<eng::Variant> v = ser.decode(bytes);
  if (!v || !v->is_dictionary()) return std::nullopt;
  const eng::Variant* kalender = v->dictionary_ptr()->find("calendar");
  // Bytes can decode to a dictionary and still be no slot; without a filled calendar the day count
  // of the meta would have no basis.
  if (!kalender || !kalender->is_dictionary() || kalender->dictionary_ptr()->empty()) {
    return std::nullopt;
  }
  return std::move(*v->dictionary_ptr());
}

eng::Dictionary CloudSave::_meta_dari_bytes(std::span<const uint8_t> bytes,
                                            const std::string& path, int n) {
  std::optional<eng::Dictionary> data = _urai_slot(bytes);
  if (!data) return {};
  const GameCalendar::Tanggal t = GameCalendar::normalkan(data->get_dictionary("calendar"));
  // Counts days from 1 so that dates compare as one number: year 1, season 0, day 1 gives 1, and
  // the same day of year 2 gives DAYS_PER_YEAR + 1.
  const int hari_total = (t.year - 1) * GameCalendar::DAYS_PER_YEAR +
                         static_cast<int>(t.season) * GameCalendar::DAYS_PER_SEASON + t.day;
  const eng::Dictionary padaro = data->get_dictionary("padaro");
  return eng::Dictionary{
      {"hari_total", hari_total},
      {"hari", t.day},
      {"musim", static_cast<int>(t.season)},
      {"fase", static_cast<int>(t.phase)},
      {"cash", PadaroState::total(PadaroState::kas_rapi(padaro.get("kas")))},
      {"nama", n > 0 ? SlotNama::ambil(n) : std::string()},
      {"waktu", eng::UserData::modified_time(path).value_or(0)},
      {"perangkat", id_perangkat()},
      {"versi", GameVersion::nama()},
  };
}

eng::Dictionary CloudSave::meta_lokal(const std::string& path, int n) {
  SaveGame::tunggu_tulis();  // an autosave still being written is the slot's newest state
  std::optional<std::vector<uint8_t>> bytes =
      eng::UserData::read_bytes(path, CloudBackend::MAKS_BYTE);
  return bytes ? _meta_dari_bytes(*bytes, path, n) : eng::Dictionary();
}

// The day decides first: device 40 against cloud 38 gives UNGGAH, the reverse MUAT. On equal days,
// matching cash and phase count as SAMA, even if name, time or device id differ.
std::string CloudSave::putusan(const eng::Dictionary& lokal, const eng::Dictionary& awan) {
  if (lokal.empty() && awan.empty()) return KOSONG;
  if (awan.empty()) return UNGGAH;
  if (lokal.empty()) return MUAT;
  const int64_t hari_lokal = CloudBackend::angka(lokal, "hari_total");
  const int64_t hari_awan = CloudBackend::angka(awan, "hari_total");
  if (hari_lokal > hari_awan) return UNGGAH;
  if (hari_awan > hari_lokal) return MUAT;
  if (CloudBackend::angka(lokal, "cash") == CloudBackend::angka(awan, "cash") &&
      CloudBackend::angka(lokal, "fase") == CloudBackend::angka(awan, "fase")) {
    return SAMA;
  }
  // Same day but different state: a snapshot this install uploaded is taken as an earlier state of
  // the same slot and may be replaced, while one from another device gives KONFLIK, on which the
  // panel asks the player.
  return CloudBackend::teks(awan, "perangkat") == id_perangkat() ? UNGGAH : KONFLIK;
}

// --- Requests --------------------------------------------------------------------------------

eng::Task<bool> CloudSave::masuk(eng::SceneTree& tree) {
  CloudBackend* b = pilih_backend();
  if (!b) {
    pesan_gagal = PESAN_TANPA_LAYANAN;
    co_return false;
  }
  const bool ok = co_await b->masuk(tree);
  pesan_gagal = ok ? std::string() : b->pesan_gagal;
  co_return ok;
}

eng::Task<bool> CloudSave::unggah(eng::SceneTree& tree, std::string path, int n) {
  // The meta and the upload come from the same bytes, so they always describe each other.
  SaveGame::tunggu_tulis();
  std::optional<std::vector<uint8_t>> bytes =
      eng::UserData::read_bytes(path, CloudBackend::MAKS_BYTE);
  eng::Dictionary meta = bytes ? _meta_dari_bytes(*bytes, path, n) : eng::Dictionary();
  // One test covers a file that could not be read and one that holds no slot, and it comes before
  // the backend is touched.
  if (meta.empty()) {
    pesan_gagal = PESAN_SLOT_KOSONG;
    co_return false;
  }
  CloudBackend* b = pilih_backend();
  if (!b) {
    pesan_gagal = PESAN_TIDAK_TERSEDIA;
    co_return false;
  }
  const bool ok = co_await b->unggah(tree, nama_awan(n), std::move(*bytes), std::move(meta));
  pesan_gagal = ok ? std::string() : b->pesan_gagal;
  co_return ok;
}

eng::Task<eng::Dictionary> CloudSave::meta_awan(eng::SceneTree& tree, int n) {
  CloudBackend* b = pilih_backend();
  if (!b) {
    pesan_gagal = PESAN_TIDAK_TERSEDIA;
    co_return eng::Dictionary();
  }
  eng::Dictionary meta = co_await b->ambil_meta(tree, nama_awan(n));
  // An empty meta passes on the backend's text, which tells a failure from a missing snapshot.
  pesan_gagal = meta.empty() ? b->pesan_gagal : std::string();
  co_return meta;
}

eng::Task<bool> CloudSave::unduh(eng::SceneTree& tree, std::string path, int n) {
  CloudBackend* b = pilih_backend();
  if (!b) {
    pesan_gagal = PESAN_TIDAK_TERSEDIA;
    co_return false;
  }
  const std::vector<uint8_t> bytes = co_await b->unduh(tree, nama_awan(n));
  if (bytes.empty()) {
    // No bytes and no failure text is taken as nothing found, so the player still gets a message.
    pesan_gagal = b->pesan_gagal.empty() ? std::string(PESAN_TIDAK_DITEMUKAN) : b->pesan_gagal;
    co_return false;
  }
  // Decoded in memory within the save limits: no temporary file can fail or be swapped.
  std::optional<eng::Dictionary> data = _urai_slot(bytes);
  if (!data) {
    pesan_gagal = PESAN_RUSAK;
    co_return false;
  }
  // Reached only with a decoded slot; the dictionary is handed on for writing, not the received
  // bytes.
  if (!SaveGame::_tulis_aman(path, *data)) {
    pesan_gagal = PESAN_GAGAL_TULIS;
    co_return false;
  }
  pesan_gagal.clear();
  co_return true;
}

}  // namespace padaro
