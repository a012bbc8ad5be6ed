/*
 * Turns a plug-in that answers through signals into requests that can be awaited. A request notes
 * the counter _n of its kind, calls the plug-in, and _tunggu looks once per frame whether the
 * handler has stored a result and raised that counter. Answers are matched by kind and order
 * alone, so those still owed after a timeout are booked in _terlambat and dropped on arrival. Slot
 * meta travels as short-keyed JSON in the snapshot's description, and the other requests need a
 * successful masuk() first.
 */
#include "save/cloud_backend_play.hpp"

#include <cstdint>
#include <utility>

#include "engine/base64.hpp"
#include "engine/platform.hpp"
#include "engine/utf8_text.hpp"
#include "save/cloud_json.hpp"

namespace padaro {

namespace {

// A whole number of a JSON value; def for anything else.
int64_t bulat(const nlohmann::json& j, std::string_view kunci, int64_t def) {
  auto it = j.find(kunci);
  if (it == j.end()) return def;
  // Has to come before the integer test, which is also true for unsigned values:
  // 9223372036854775808 does not fit int64_t and gives def here instead of wrapping to a negative
  // number.
  if (it->is_number_unsigned()) {
    const uint64_t u = it->get<uint64_t>();
    return u <= static_cast<uint64_t>(INT64_MAX) ? static_cast<int64_t>(u) : def;
  }
  if (it->is_number_integer()) return it->get<int64_t>();
  if (it->is_number_float()) return eng::Variant(it->get<double>()).as_int(def);
  return def;
}

std::string teks_json(const nlohmann::json& j, std::string_view kunci) {
  auto it = j.find(kunci);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Filled with defaults rather than left empty, because an empty meta would tell the caller that no
// snapshot exists.
eng::Dictionary meta_dasar() {
  return eng::Dictionary{{"hari_total", 0}, {"hari", 1}, {"musim", 0},      {"fase", 0},
                         {"cash", 0},       {"nama", ""}, {"waktu", 0},     {"perangkat", ""},
                         {"versi", ""}};
}

// The snapshot's bytes from a load answer: Base64 text or an array of byte values.
std::optional<std::vector<uint8_t>> isi_dari(const nlohmann::json& jawaban) {
  if (!jawaban.is_object()) return std::nullopt;
  auto it = jawaban.find("content");
  if (it == jawaban.end()) return std::nullopt;
  if (it->is_string()) {
    return eng::base64_decode(it->get_ref<const std::string&>(), CloudBackend::MAKS_BYTE);
  }
  // The size is checked before reserve, so an oversized array is turned down without allocating
  // for it.
  if (!it->is_array() || it->size() > CloudBackend::MAKS_BYTE) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(it->size());
  for (const nlohmann::json& b : *it) {
    if (!b.is_number()) return std::nullopt;
    const double v = b.get<double>();
    // The range is tested first because casting a double that int cannot hold is undefined, and in
    // its negated form it refuses NaN too. 200 passes; 12.5 is cut to 12, differs, and rejects the
    // whole content.
    if (!(v >= 0 && v <= 255) || v != static_cast<double>(static_cast<int>(v))) {
      return std::nullopt;
    }
    out.push_back(static_cast<uint8_t>(v));
  }
  return out;
}

}  // namespace

bool CloudBackendPlay::tersedia() const {
  return eng::Platform::os_name() == "Android" &&
         GameServicesPlugin::cari(GameServicesPlugin::NAMA) != nullptr;
}

// --- The plug-in -----------------------------------------------------------------------------

bool CloudBackendPlay::_siapkan() {
  if (_siap && _plugin) return true;
  _siap = false;
  if (!tersedia()) {
    pesan_gagal = PESAN_TANPA_PLUGIN;
    return false;
  }
  GameServicesPlugin* p = GameServicesPlugin::cari(GameServicesPlugin::NAMA);
  // _terhubung belongs to one plug-in object. Connecting the same object twice would raise a
  // counter twice per answer, while a new object has no handlers yet.
  if (_plugin.get() != p) _terhubung = false;  // another plug-in took the place
  _plugin = p;
  p->initialize();
  if (!_terhubung) {
    _hubungkan(*p);
    _terhubung = true;
  }
  _siap = true;
  return true;
}

void CloudBackendPlay::_hubungkan(GameServicesPlugin& p) {
  p.authenticated.connect(*this, [this](bool ok) {
    // A late answer is dropped before it touches the result. The counter is raised last, as it is
    // the sign that the result can be read.
    if (!_terima(AUTH)) return;
    _hasil_auth = ok;
    ++_n[AUTH];
  });
  p.game_saved.connect(*this, [this](bool ok, const std::string&, const std::string&) {
    if (!_terima(SIMPAN)) return;
    _hasil_simpan = ok;
    ++_n[SIMPAN];
  });
  p.game_loaded.connect(*this, [this](const std::string& json) {
    if (!_terima(MUAT)) return;
    _hasil_muat = json;
    ++_n[MUAT];
  });
  p.snapshots_loaded.connect(*this, [this](const std::string& json) {
    if (!_terima(DAFTAR)) return;
    _hasil_daftar = json;
    ++_n[DAFTAR];
  });
  // The game weighs device against cloud itself, so a conflict needs no answer.
  p.conflict_emitted.connect(*this, [](const std::string&) {});
}

// After one upload timed out, _terlambat[SIMPAN] is 1: the next game_saved is taken as that old
// answer and brings it back to 0, and the one after it counts.
bool CloudBackendPlay::_terima(Jenis j) {
  if (_terlambat[j] == 0) return true;
  --_terlambat[j];
  return false;
}

// The caller must read sebelum before calling the plug-in. An answer given during the call itself
// has then already raised the counter, and the loop is not entered.
eng::Task<bool> CloudBackendPlay::_tunggu(Jenis j, int sebelum) {
  // Real time: the game's speed-up must not shorten the wait.
  const uint64_t batas = eng::Platform::ticks_msec() + WAKTU_TUNGGU_MSEC;
  while (_n[j] == sebelum) {
    if (!_plugin) co_return false;  // gone: no notice will come
    if (eng::Platform::ticks_msec() > batas || !eng::SceneTree::current()) {
      // The plug-in is still there and may yet answer, so that answer is booked as owed.
      ++_terlambat[j];
      co_return false;
    }
    co_await eng::next_frame();
  }
  co_return true;
}

// --- Requests --------------------------------------------------------------------------------

eng::Task<bool> CloudBackendPlay::masuk(eng::SceneTree&) {
  pesan_gagal.clear();
  if (!_siapkan()) co_return false;
  int sebelum = _n[AUTH];
  // Asks for an existing session first; the answer comes through the same signal as that of
  // sign_in(). A no or a timeout both lead on to the real sign-in.
  _plugin->is_authenticated();
  if (co_await _tunggu(AUTH, sebelum) && _hasil_auth) {
    _masuk = true;
    co_return true;
  }
  // The plug-in can vanish during the wait, so this is tested before the next call through the
  // pointer.
  if (!_plugin) {
    pesan_gagal = PESAN_PUTUS;
    co_return false;
  }
  // Read anew, since the first answer may have raised the counter; with the old value the wait
  // would end at once on that answer.
  sebelum = _n[AUTH];
  _plugin->sign_in();
  if (!co_await _tunggu(AUTH, sebelum)) {
    pesan_gagal = PESAN_PUTUS;
    co_return false;
  }
  _masuk = _hasil_auth;
  if (!_masuk) pesan_gagal = PESAN_BELUM_MASUK;
  co_return _masuk;
}

eng::Task<bool> CloudBackendPlay::unggah(eng::SceneTree&, std::string nama,
                                         std::vector<uint8_t> bytes, eng::Dictionary meta) {
  pesan_gagal.clear();
  if (!_siapkan()) co_return false;
  if (!_masuk) {
    pesan_gagal = PESAN_BELUM_MASUK;
    co_return false;
  }
  const int sebelum = _n[SIMPAN];
  // The day total is sent twice, inside the description and as the progress value, which
  // ambil_meta falls back on when the description cannot be read.
  _plugin->save_snapshot(nama, _deskripsi(meta), bytes, 0, angka(meta, "hari_total"));
  if (!co_await _tunggu(SIMPAN, sebelum)) {
    pesan_gagal = PESAN_PUTUS;
    co_return false;
  }
  if (!_hasil_simpan) pesan_gagal = PESAN_GAGAL_CLOUD;
  co_return _hasil_simpan;
}

eng::Task<eng::Dictionary> CloudBackendPlay::ambil_meta(eng::SceneTree&, std::string nama) {
  pesan_gagal.clear();
  if (!_siapkan()) co_return eng::Dictionary();
  if (!_masuk) {
    pesan_gagal = PESAN_BELUM_MASUK;
    co_return eng::Dictionary();
  }
  const int sebelum = _n[DAFTAR];
  // The meta of one snapshot is found by loading the list and searching it by name.
  _plugin->load_snapshots(true);
  if (!co_await _tunggu(DAFTAR, sebelum)) {
    pesan_gagal = PESAN_PUTUS;
    co_return eng::Dictionary();
  }
  std::optional<nlohmann::json> daftar = CloudJson::urai(_hasil_daftar, MAKS_DAFTAR);
  // An unreadable list needs a text, or it would pass for a missing snapshot.
  if (!daftar || !daftar->is_array()) {
    pesan_gagal = PESAN_PUTUS;
    co_return eng::Dictionary();
  }
  for (const nlohmann::json& r : *daftar) {
    if (!r.is_object() || teks_json(r, "uniqueName") != nama) continue;
    eng::Dictionary meta = _meta_dari(teks_json(r, "description"));
    if (!meta.empty()) co_return meta;
    // A snapshot the game did not describe: only its progress and time are known.
    meta = meta_dasar();
    meta.set("hari_total", bulat(r, "progressValue", 0));
    // Takes a millisecond stamp to whole seconds with the rest dropped: 1700000005999 becomes
    // 1700000005.
    meta.set("waktu", bulat(r, "lastModifiedTimestamp", 0) / 1000);
    co_return meta;
  }
  co_return eng::Dictionary();
}

eng::Task<std::vector<uint8_t>> CloudBackendPlay::unduh(eng::SceneTree&, std::string nama) {
  pesan_gagal.clear();
  if (!_siapkan()) co_return std::vector<uint8_t>();
  if (!_masuk) {
    pesan_gagal = PESAN_BELUM_MASUK;
    co_return std::vector<uint8_t>();
  }
  const int sebelum = _n[MUAT];
  _plugin->load_snapshot(nama, false);
  if (!co_await _tunggu(MUAT, sebelum)) {
    pesan_gagal = PESAN_PUTUS;
    co_return std::vector<uint8_t>();
  }
  std::optional<nlohmann::json> jawaban = CloudJson::urai(_hasil_muat, MAKS_JAWABAN_MUAT);
  std::optional<std::vector<uint8_t>> isi = jawaban ? isi_dari(*jawaban) : std::nullopt;
  // An answer that cannot be read is reported like a lost connection, so no partial bytes reach
  // the caller.
  if (!isi) {
    pesan_gagal = PESAN_PUTUS;
    co_return std::vector<uint8_t>();
  }
  co_return std::move(*isi);
}

// --- The description -------------------------------------------------------------------------

std::string CloudBackendPlay::_deskripsi(const eng::Dictionary& meta) {
  // The texts are cut to keep the description short; _meta_dari has to know the same one-letter
  // keys.
  nlohmann::json j = {
      {"h", angka(meta, "hari_total")},
      {"d", angka(meta, "hari")},
      {"m", angka(meta, "musim")},
      {"f", angka(meta, "fase")},
      {"c", angka(meta, "cash")},
      {"n", eng::utf8_truncate(teks(meta, "nama"), 20)},
      {"w", angka(meta, "waktu")},
      {"p", eng::utf8_truncate(teks(meta, "perangkat"), 16)},
      {"v", eng::utf8_truncate(teks(meta, "versi"), 8)},
  };
  // The replace handler swaps invalid UTF-8 for a substitute character, where the default one
  // would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

eng::Dictionary CloudBackendPlay::_meta_dari(std::string_view teks) {
  std::optional<nlohmann::json> j = CloudJson::urai(teks, MAKS_DESKRIPSI);
  // The key "h" marks a description written by _deskripsi. Without it the meta comes back empty,
  // and ambil_meta builds one from progress and time.
  if (!j || !j->is_object() || !j->contains("h")) return {};
  return eng::Dictionary{
      {"hari_total", bulat(*j, "h", 0)},  {"hari", bulat(*j, "d", 1)},
      {"musim", bulat(*j, "m", 0)},       {"fase", bulat(*j, "f", 0)},
      {"cash", bulat(*j, "c", 0)},        {"nama", teks_json(*j, "n")},
      {"waktu", bulat(*j, "w", 0)},       {"perangkat", teks_json(*j, "p")},
      {"versi", teks_json(*j, "v")},
  };
}

}  // namespace padaro
