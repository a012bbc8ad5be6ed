#include "save/save_game.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/game_speed.hpp"
#include "core/inventory.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/scene_tree.hpp"
#include "engine/serializer.hpp"
#include "engine/text_format.hpp"
#include "engine/user_data.hpp"
#include "items/buff_makanan.hpp"
#include "items/penyimpanan.hpp"
#include "phone/order_online.hpp"
#include "phone/sms_inbox.hpp"
#include "save/slot_nama.hpp"
#include "save/tulis_latar.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/review_warung.hpp"
#include "story/scene_director.hpp"
#include "villagers/relationship.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

using eng::UserData;

constexpr const char* AREA = "SaveGame";
constexpr size_t LOG_MAKS_BYTE = size_t{1} << 20;
constexpr const char* FASE_KATA[] = {"Pagi", "Siang", "Malam"};

struct WaktuLokal {
  int tahun, bulan, hari, jam, menit, detik;
};

// A unix time as the player's clock shows it.
WaktuLokal waktu_lokal(int64_t unix_detik) {
  using namespace std::chrono;
  const int64_t lokal = unix_detik + int64_t{eng::Platform::utc_offset_minutes()} * 60;
  const sys_seconds t{seconds{lokal}};
  const sys_days hari_ini = floor<days>(t);
  const year_month_day ymd{hari_ini};
  const hh_mm_ss<seconds> jam{t - hari_ini};
  return {int(ymd.year()),         int(unsigned(ymd.month())), int(unsigned(ymd.day())),
          int(jam.hours().count()), int(jam.minutes().count()), int(jam.seconds().count())};
}

std::string tmp_dari(const std::string& path) { return path + ".tmp"; }
std::string bak_dari(const std::string& path) { return path + ".bak"; }


std::optional<eng::Dictionary> urai(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return std::nullopt;
  eng::Serializer ser;
  std::optional<eng::Variant> v = ser.decode(bytes);
  if (!v || !v->is_dictionary()) return std::nullopt;
  return std::move(*v->dictionary_ptr());
}

int64_t tunai_slot(const eng::Dictionary& data) {
  const eng::Dictionary* padaro = simpanan::dict_di(data, "padaro");
  if (!padaro) return 0;
  return PadaroState::total(PadaroState::kas_rapi(padaro->get("kas")));
}

GameCalendar::Tanggal tanggal_slot(const eng::Dictionary& data) {
  const eng::Dictionary* d = simpanan::dict_di(data, "calendar");
  return GameCalendar::normalkan(d ? *d : eng::Dictionary());
}

}  // namespace

std::string SaveGame::path_slot(int n) {
  return eng::formatv("save_%d.dat", std::clamp(n, 1, SLOT_JUMLAH));
}

void SaveGame::reset() {
  // Writes of the run before are finished, and their results dropped with the rest.
  _hentikan_penulis();
  _mode = ModeTulis::SINKRON;
  titik_uji_tulis = nullptr;
  slot = 1;
  from_title = false;
  dari_berkas_lain = false;
  pending_map.clear();
  pending_pos = {};
  pending_dir = ARAH_AWAL;
  kalender_dimuat.clear();
  alasan_gagal.clear();
  gagal_simpan = GagalSimpan::TIDAK;
  gagal_otomatis = GagalSimpan::TIDAK;
  gagal_otomatis_ke = 0;
  _fase_pemberitahuan = -1;
}

bool SaveGame::terkunci_adegan() {
  SceneDirector* d = SceneDirector::instance.get();
  return d && d->playing;
}

// --- Saving ----------------------------------------------------------------------------------

const char* SaveGame::sebab_gagal(GagalSimpan g) {
  switch (g) {
    case GagalSimpan::TIDAK: return "";
    case GagalSimpan::ADEGAN: return "adegan sedang berlangsung";
    case GagalSimpan::TUTORIAL: return "tutorial warung sedang berjalan";
    case GagalSimpan::BERKAS_LAIN: return "permainan ini dimuat dari slot pengembang";
    case GagalSimpan::PENUH: return "ruang penyimpanan perangkat penuh";
    case GagalSimpan::TERKUNCI: return "folder simpanan tidak bisa ditulis";
    case GagalSimpan::TERLALU_BESAR: return "data permainan melebihi batas simpanan";
    case GagalSimpan::LAIN: break;
  }
  return "berkas simpanan tidak bisa ditulis";
}

namespace {

// Keeps the cause of the first failing step of a save: a full disk stays the cause though the
// fallback write after it is refused too, unless a later step says more.
void catat_gagal(SaveGame::GagalSimpan& g, SaveGame::GagalSimpan baru) {
  using G = SaveGame::GagalSimpan;
  if (g == G::TIDAK || (g == G::LAIN && (baru == G::PENUH || baru == G::TERKUNCI))) g = baru;
}

void catat_gagal_tulis(SaveGame::GagalSimpan& g) {
  using G = SaveGame::GagalSimpan;
  switch (UserData::last_errno()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      catat_gagal(g, G::PENUH);
      return;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
      catat_gagal(g, G::TERKUNCI);
      return;
    default:
      catat_gagal(g, G::LAIN);
  }
}

bool ditolak_saja(SaveGame::GagalSimpan g) {
  using G = SaveGame::GagalSimpan;
  return g == G::ADEGAN || g == G::TUTORIAL || g == G::BERKAS_LAIN;
}

void uji_tahap(int tahap) {
  if (SaveGame::titik_uji_tulis) SaveGame::titik_uji_tulis(tahap);
}

}  // namespace

bool SaveGame::save(const std::string& path_arg) { return _simpan(path_arg, TugasSimpan{}, false); }

std::optional<std::vector<uint8_t>> SaveGame::_siapkan(const std::string& path_arg, std::string& path) {
  if (terkunci_adegan()) {
    gagal_simpan = GagalSimpan::ADEGAN;
    return std::nullopt;
  }
  if (path_arg.empty() && dari_berkas_lain) {
    gagal_simpan = GagalSimpan::BERKAS_LAIN;
    return std::nullopt;
  }
  path = path_arg.empty() ? path_slot(slot) : path_arg;
  PadaroShop* buka = PadaroShop::instance.get();
  if (buka && buka->tutorial) {
    gagal_simpan = GagalSimpan::TUTORIAL;
    return std::nullopt;
  }
  if (buka) buka->_simpan_rak();
  if (PadaroShop* jeda = PadaroShop::sedang_jeda.get(); jeda && jeda != buka) jeda->_simpan_rak();
  return _susun(path, _bangun_data());
}

std::optional<std::vector<uint8_t>> SaveGame::_susun(const std::string& path, const eng::Dictionary& data) {
  eng::Serializer ser;
  std::optional<std::vector<uint8_t>> bytes = ser.encode(eng::Variant(data));
  if (!bytes) {
    eng::log::warn(AREA, eng::formatv("gagal menyusun %s: %s", path, ser.last_error()));
    gagal_simpan = GagalSimpan::TERLALU_BESAR;
  }
  return bytes;
}

bool SaveGame::_simpan(const std::string& path_arg, TugasSimpan tugas, bool latar) {
  gagal_simpan = GagalSimpan::TIDAK;
  tugas.slot = slot;
  std::optional<std::vector<uint8_t>> bytes = _siapkan(path_arg, tugas.path);
  if (!bytes) {
    tugas.hasil.gagal = gagal_simpan;
    return _selesai(tugas);
  }
  tugas.bytes = std::move(*bytes);
  if (latar && _mode != ModeTulis::SINKRON) {
    const eng::SceneTree* tree = eng::SceneTree::current();
    tugas.frame = tree ? tree->frame() : 0;
    _penulis_siap().serahkan(std::move(tugas));
    return true;
  }
  tunggu_tulis();  // a write handed over earlier lands first
  tugas.hasil = _tulis_berkas(tugas);
  return _selesai(tugas);
}

eng::Dictionary SaveGame::_bangun_data() {
  eng::Dictionary d;
  d.set("version", VERSION);
  d.set("gender", static_cast<int>(PlayerProfile::gender));
  d.set("nama", PlayerProfile::panggilan_kustom);
  d.set("outfit_cowok", PlayerProfile::outfit_cowok);
  d.set("outfit_cewek", PlayerProfile::outfit_cewek);
  d.set("jadwal_outfit", PlayerProfile::jadwal_ke_dict());
  GameCalendar* cal = GameCalendar::instance.get();
  d.set("calendar", cal ? cal->to_dict() : eng::Dictionary());
  d.set("padaro", PadaroShop::padaro_untuk_simpan());
  d.set("inventory", eng::Dictionary{{"items", Inventory::items_ke_dict()},
                                     {"pancing", Inventory::pancing_aktif},
                                     {"umpan", Inventory::umpan_aktif}});
  d.set("sms", SmsInbox::to_dict());
  d.set("relasi", Relationship::to_dict());
  d.set("flags", GameFlags::flags);
  d.set("laporan", DailyReport::to_dict());
  d.set("kecepatan", GameSpeed::to_dict());
  d.set("review", ReviewWarung::to_dict());
  d.set("buff", BuffMakanan::to_dict());
  d.set("order", OrderOnline::to_dict());
  d.set("penyimpanan", Penyimpanan::to_dict());
  if (SceneRouter* router = SceneRouter::instance.get()) {
    if (std::optional<SceneRouter::TitikSimpan> t = router->titik_simpan()) {
      d.set("map", t->map);
      d.set("pos", t->pos);
      d.set("dir", t->dir);
    }
  }
  return d;
}

bool SaveGame::_tulis_aman(const std::string& path, const eng::Dictionary& data) {
  TugasSimpan tugas;
  tugas.path = path;
  tugas.slot = slot;
  std::optional<std::vector<uint8_t>> bytes = _susun(path, data);
  if (!bytes) return false;
  tugas.bytes = std::move(*bytes);
  tunggu_tulis();
  tugas.hasil = _tulis_berkas(tugas);
  return _selesai(tugas);
}

SaveGame::HasilTulis SaveGame::_tulis_berkas(const TugasSimpan& tugas) {
  HasilTulis hasil;
  const std::string& path = tugas.path;
  const std::vector<uint8_t>& bytes = tugas.bytes;
  auto gagal_tulis = [&](const std::string& name) {
    hasil.peringatan.push_back(eng::formatv("gagal menulis %s", name));
    catat_gagal_tulis(hasil.gagal);
  };
  if (tugas.jaga_hari) {
    hasil.hari_berkas = _hari_total_berkas(path);
    if (hasil.hari_berkas > *tugas.jaga_hari + 1) {
      hasil.ditolak = true;
      return hasil;
    }
  }
  uji_tahap(1);
  const std::string tmp = tmp_dari(path);
  // A slot that survives only in its temporary file (a save cut short before its rename) is
  // made the slot again first: writing the new temporary file truncates that one copy.
  if (UserData::exists(tmp) && !_slot_utuh(path) && _slot_utuh(tmp) &&
      !UserData::rename(tmp, path)) {
    gagal_tulis(path);
    return hasil;
  }
  if (!UserData::write_bytes_direct(tmp, bytes)) {
    gagal_tulis(tmp);
    UserData::remove(tmp);  // a half-written temporary file is no fallback
    _tulis_langsung(path, bytes, hasil);
    return hasil;
  }
  // Only a temporary file that reads back exactly as written may replace the slot.
  std::optional<std::vector<uint8_t>> kembali = UserData::read_bytes(tmp);
  if (!kembali || *kembali != bytes) {
    catat_gagal(hasil.gagal, GagalSimpan::LAIN);  // the disk gave back something else
    UserData::remove(tmp);
    _tulis_langsung(path, bytes, hasil);
    return hasil;
  }
  uji_tahap(2);
  // Only a slot that holds its game is backed up: a damaged one would take the place of the
  // backup the game may just have come back from. A failed backup is ignored.
  if (_slot_utuh(path)) UserData::copy(path, bak_dari(path));
  uji_tahap(3);
  if (!UserData::rename(tmp, path)) {
    catat_gagal_tulis(hasil.gagal);
    if (!UserData::exists(tmp)) {
      // The slot is in place, but its folder could not be synced: a power cut may still
      // bring the old slot back, so the save is not reported as done.
      hasil.peringatan.push_back(eng::formatv("gagal menulis %s: %s", path, UserData::last_error()));
      return hasil;
    }
    // The verified temporary file stays until the slot itself is whole again: if the direct
    // write dies halfway, loading still finds the new state in the ".tmp". Beside a slot that
    // still holds its game it is only clutter: that slot is what loading takes.
    if (!_tulis_langsung(path, bytes, hasil)) {
      if (_slot_utuh(path)) UserData::remove(tmp);
      return hasil;
    }
    UserData::remove(tmp);
  }
  uji_tahap(4);
  return hasil;
}

bool SaveGame::_tulis_langsung(const std::string& path, const std::vector<uint8_t>& bytes,
                               HasilTulis& hasil) {
  // Writing in place truncates the slot first: on a full disk or a kill halfway that would
  // destroy the game it holds. Only a slot with no game to lose is written this way.
  if (_slot_utuh(path)) {
    hasil.peringatan.push_back(eng::formatv("gagal menulis %s", path));
    catat_gagal(hasil.gagal, GagalSimpan::LAIN);  // (the step that failed before has named it)
    return false;
  }
  // Every step of the write is checked: a short write would otherwise leave a truncated slot
  // behind a reported success.
  if (!UserData::write_bytes_direct(path, bytes)) {
    hasil.peringatan.push_back(eng::formatv("gagal menulis %s", path));
    catat_gagal_tulis(hasil.gagal);
    return false;
  }
  // The direct write stands in for the whole safe write: whatever failed before it, the slot
  // now holds the game.
  hasil.gagal = GagalSimpan::TIDAK;
  return true;
}

bool SaveGame::_selesai(TugasSimpan& tugas) {
  const HasilTulis& h = tugas.hasil;
  for (const std::string& p : h.peringatan) eng::log::warn(AREA, p);
  if (h.ditolak) {
    _catat_log(eng::formatv(
        "autosave DITOLAK slot %d: file hari-total %d, sekarang %d (kalender mundur?)", tugas.slot,
        h.hari_berkas, tugas.jaga_hari.value_or(0)));
  } else if (h.gagal != GagalSimpan::TIDAK) {
    gagal_simpan = h.gagal;
    // A refusal (a scene, the tutorial, a developer slot) is no fault: nothing on disk is wrong.
    if (tugas.otomatis && !ditolak_saja(h.gagal) && tugas.fase != _fase_pemberitahuan) {
      _fase_pemberitahuan = tugas.fase;
      gagal_otomatis = h.gagal;
      ++gagal_otomatis_ke;
    }
  }
  const bool ok = h.ok();
  for (const std::function<void(bool)>& f : tugas.setelah) {
    if (f) f(ok);
  }
  return ok;
}

bool SaveGame::simpan_lalu(const std::function<void(bool)>& setelah) {
  TugasSimpan tugas;
  if (setelah) tugas.setelah.push_back(setelah);
  return _simpan({}, std::move(tugas), true);
}

bool SaveGame::simpan_ke_slot(int n) {
  if (n < 1 || n > SLOT_JUMLAH) return false;
  const int lama = slot;
  const bool lain = dari_berkas_lain;
  slot = n;
  dari_berkas_lain = false;
  if (save()) return true;
  slot = lama;
  dari_berkas_lain = lain;
  return false;
}

bool SaveGame::simpan_otomatis() {
  TugasSimpan tugas;
  tugas.otomatis = true;
  if (const GameCalendar* cal = GameCalendar::instance.get()) {
    tugas.jaga_hari = cal->get_total_day();
    tugas.fase = int64_t{cal->get_total_day()} * 3 + static_cast<int>(cal->phase);
  }
  return _simpan({}, std::move(tugas), true);
}

// --- Writing off the frame -------------------------------------------------------------------

TulisLatar& SaveGame::_penulis_siap() {
  if (!_penulis) {
    _penulis = new TulisLatar([](const TugasSimpan& t) { return _tulis_berkas(t); });
    // A program that ends without quitting through the game still finishes its saves; the
    // worker itself is left to the end of the process.
    static const bool terdaftar = [] {
      std::atexit([] {
        if (_penulis) _penulis->tunggu();
      });
      return true;
    }();
    (void)terdaftar;
  }
  return *_penulis;
}

void SaveGame::_hentikan_penulis() {
  delete _penulis;  // waits for what was handed over
  _penulis = nullptr;
}

void SaveGame::atur_mode_tulis(ModeTulis mode) {
  if (mode == ModeTulis::SINKRON) {
    selesaikan_tulis();
    _hentikan_penulis();
  }
  _mode = mode;
}

void SaveGame::ambil_hasil_tulis(uint64_t frame) {
  if (!_penulis) return;
  if (_mode == ModeTulis::LATAR_TERTIB) _penulis->tunggu();
  for (TugasSimpan& t : _penulis->ambil_selesai(frame)) _selesai(t);
}

void SaveGame::tunggu_tulis() {
  if (_penulis) _penulis->tunggu();
}

void SaveGame::selesaikan_tulis() {
  if (!_penulis) return;
  _penulis->tunggu();
  for (TugasSimpan& t : _penulis->ambil_selesai(std::nullopt)) _selesai(t);
}

bool SaveGame::ada_tulis_tertunda() { return _penulis && !_penulis->kosong(); }

// --- Reading ---------------------------------------------------------------------------------

std::optional<eng::Dictionary> SaveGame::_baca_berkas(const std::string& name) {
  if (!UserData::exists(name)) return std::nullopt;
  std::optional<std::vector<uint8_t>> bytes = UserData::read_bytes(name);
  if (!bytes) return std::nullopt;
  return urai(*bytes);
}

bool SaveGame::_slot_utuh(const std::string& name) {
  std::optional<eng::Dictionary> d = _baca_berkas(name);
  return d && !d->empty();
}

std::optional<eng::Dictionary> SaveGame::_baca_tersedia(const std::string& path, bool* dari_cadangan) {
  const std::string bak = bak_dari(path);
  for (const std::string& calon : {path, tmp_dari(path), bak}) {
    std::optional<eng::Dictionary> d = _baca_berkas(calon);
    if (!d || d->empty()) continue;
    if (dari_cadangan) *dari_cadangan = calon == bak;
    return d;
  }
  return std::nullopt;
}

eng::Dictionary SaveGame::_baca_data(const std::string& path) {
  bool cadangan = false;
  if (std::optional<eng::Dictionary> d = _baca_tersedia(path, &cadangan)) {
    if (cadangan) _catat_log(eng::formatv("muat: %s tidak terbaca, dipulihkan dari cadangan", path));
    return std::move(*d);
  }
  alasan_gagal = UserData::exists(path) ? PESAN_RUSAK : PESAN_TIDAK_ADA;
  return {};
}

bool SaveGame::load_game(const std::string& path_arg) {
  tunggu_tulis();
  alasan_gagal.clear();
  const std::string path = path_arg.empty() ? path_slot(slot) : path_arg;
  const eng::Dictionary data = _baca_data(path);
  if (data.empty()) return false;
  muat_data(data);
  dari_berkas_lain = path != path_slot(slot);
  return true;
}

void SaveGame::muat_data(const eng::Dictionary& data) {
  const int64_t g = data.get_int("gender", static_cast<int>(PlayerProfile::Gender::CEWEK));
  PlayerProfile::gender = g == 0 ? PlayerProfile::Gender::COWOK : PlayerProfile::Gender::CEWEK;
  // A name longer than the limit can only come from a tampered file.
  PlayerProfile::panggilan_kustom = PlayerProfile::bersihkan_nama(data.get_string("nama"));
  PlayerProfile::outfit_cowok =
      PlayerProfile::outfit_tersimpan(data.get("outfit_cowok"), PlayerProfile::Gender::COWOK);
  PlayerProfile::outfit_cewek =
      PlayerProfile::outfit_tersimpan(data.get("outfit_cewek"), PlayerProfile::Gender::CEWEK);
  PlayerProfile::jadwal_dari_dict(data.get("jadwal_outfit"));

  const eng::Dictionary kalender = data.get_dictionary("calendar");
  if (GameCalendar* cal = GameCalendar::instance.get(); cal && !kalender.empty()) {
    cal->reset();
    cal->pasang_tanggal(GameCalendar::normalkan(kalender));
    kalender_dimuat = kalender;
  } else if (!kalender.empty()) {
    _catat_log("muat: GameCalendar.instance kosong, kalender file TIDAK dipasang");
    // Kept all the same: the calendar that appears later gets the date at the scene's start.
    kalender_dimuat = kalender;
  } else {
    // A slot with no date (an old or hand-made file) starts on the first morning, as its game
    // did; keeping the running date would carry the previous game's days into this one.
    if (GameCalendar* cal = GameCalendar::instance.get()) cal->reset();
    kalender_dimuat.clear();
  }

  PadaroState::from_dict(data.get_dictionary("padaro"));
  const eng::Dictionary tas = data.get_dictionary("inventory");
  Inventory::items_dari_dict(tas.get("items"));
  Inventory::pancing_aktif = tas.get_string("pancing", Inventory::PANCING_AWAL);
  Inventory::umpan_aktif = tas.get_string("umpan", Inventory::UMPAN_AWAL);
  SmsInbox::from_dict(data.get_dictionary("sms"));
  Relationship::from_dict(data.get_dictionary("relasi"));
  GameFlags::from_dict(data.get_dictionary("flags"));
  DailyReport::from_dict(data.get_dictionary("laporan"));
  GameSpeed::from_dict(data.get_dictionary("kecepatan"));
  ReviewWarung::from_dict(data.get_dictionary("review"));
  BuffMakanan::from_dict(data.get_dictionary("buff"));
  OrderOnline::from_dict(data.get_dictionary("order"));
  Penyimpanan::from_dict(data.get_dictionary("penyimpanan"));

  pending_map = data.get_string("map");
  const eng::Vector2 pos = data.get_vector2("pos");
  pending_pos = std::isfinite(pos.x) && std::isfinite(pos.y) ? pos : eng::Vector2();
  const int64_t dir = data.get_int("dir", ARAH_AWAL);
  pending_dir = dir >= 0 && dir < 8 ? static_cast<int>(dir) : ARAH_AWAL;
  from_title = true;
}

void SaveGame::new_game(PlayerProfile::Gender gender, std::string_view nama) {
  PlayerProfile::gender = gender;
  PlayerProfile::panggilan_kustom = PlayerProfile::bersihkan_nama(nama);
  PlayerProfile::reset_outfit();
  PadaroState::reset();
  Inventory::reset();
  SmsInbox::reset();
  Relationship::reset();
  DailyReport::reset();
  GameSpeed::reset();
  ReviewWarung::reset();
  BuffMakanan::reset();
  OrderOnline::reset();
  Penyimpanan::reset();
  GameFlags::reset();
  if (GameCalendar* cal = GameCalendar::instance.get()) cal->reset();
  // A slot loaded earlier on the title screen must not hand its date or place to the new game.
  kalender_dimuat.clear();
  pending_map.clear();
  pending_pos = {};
  pending_dir = ARAH_AWAL;
  from_title = true;
  dari_berkas_lain = false;
}

void SaveGame::pulihkan_kalender() {
  GameCalendar* cal = GameCalendar::instance.get();
  if (kalender_dimuat.empty() || !cal) return;
  const GameCalendar::Tanggal simpanan = GameCalendar::normalkan(kalender_dimuat);
  kalender_dimuat.clear();
  if (cal->tanggal().sama_hari(simpanan)) return;
  _catat_log(eng::formatv(
      "pulihkan: kalender berbeda dari simpanan (kalender %d/%d/%d fase %d, simpanan %d/%d/%d "
      "fase %d) -> dipasang ulang",
      cal->day, static_cast<int>(cal->season), cal->year, static_cast<int>(cal->phase),
      simpanan.day, static_cast<int>(simpanan.season), simpanan.year,
      static_cast<int>(simpanan.phase)));
  cal->pasang_tanggal(simpanan);
  cal->siarkan_tanggal();
}

// --- Slot files ------------------------------------------------------------------------------

void SaveGame::migrasi() {
  tunggu_tulis();
  if (!UserData::exists(LEGACY)) return;
  const int n = slot_kosong();
  if (n == 0) return;
  const std::string tujuan = path_slot(n);
  if (!UserData::rename(LEGACY, tujuan) && UserData::copy(LEGACY, tujuan)) UserData::remove(LEGACY);
}

bool SaveGame::_ada(const std::string& path) {
  return UserData::exists(path) || _slot_utuh(tmp_dari(path)) || _slot_utuh(bak_dari(path));
}

bool SaveGame::has_save(int n) {
  migrasi();
  if (n == 0) {
    for (int i = 1; i <= SLOT_JUMLAH; ++i) {
      if (_ada(path_slot(i))) return true;
    }
    return false;
  }
  if (n < 1 || n > SLOT_JUMLAH) return false;
  return _ada(path_slot(n));
}

int SaveGame::slot_kosong() {
  tunggu_tulis();
  for (int n = 1; n <= SLOT_JUMLAH; ++n) {
    if (!_ada(path_slot(n))) return n;
  }
  return 0;
}

bool SaveGame::delete_slot(int n) {
  tunggu_tulis();
  // A number that names no slot deletes nothing: clamping would remove a slot the caller
  // never named.
  if (n < 0 || n > SLOT_JUMLAH) return false;
  bool semua_hilang = true;
  for (int i = 1; i <= SLOT_JUMLAH; ++i) {
    if (n != 0 && i != n) continue;
    // The temporary file and the backup go too: left behind, they would stand in for the slot.
    const std::string path = path_slot(i);
    for (const std::string& f : {path, tmp_dari(path), bak_dari(path)}) {
      if (UserData::exists(f)) UserData::remove(f);
    }
    semua_hilang = semua_hilang && !_ada(path);
  }
  return semua_hilang;
}

bool SaveGame::hapus_slot(int n) {
  if (n < 1 || n > SLOT_JUMLAH) return false;
  _catat_log(eng::formatv("slot %d DIHAPUS pemain", n));
  SlotNama::hapus(n);
  return hapus_berkas(path_slot(n));
}

bool SaveGame::hapus_berkas(const std::string& path) {
  tunggu_tulis();
  for (const std::string& f : {path, bak_dari(path), tmp_dari(path)}) {
    if (UserData::exists(f)) UserData::remove(f);
  }
  return !UserData::exists(path);
}

std::optional<eng::Variant> SaveGame::flag_berkas(const std::string& path, const std::string& flag) {
  tunggu_tulis();
  std::optional<eng::Dictionary> d = _baca_tersedia(path);
  if (!d) return std::nullopt;
  const eng::Dictionary* flags = simpanan::dict_di(*d, "flags");
  if (!flags || !flags->has(flag)) return std::nullopt;
  return flags->get(flag);
}

int SaveGame::hari_total_file(const std::string& path) {
  tunggu_tulis();
  return _hari_total_berkas(path);
}

int SaveGame::_hari_total_berkas(const std::string& path) {
  std::optional<eng::Dictionary> d = _baca_berkas(path);
  if (!d) return 0;
  const eng::Dictionary kalender = d->get_dictionary("calendar");
  if (kalender.empty()) return 0;
  const GameCalendar::Tanggal t = GameCalendar::normalkan(kalender);
  return (t.year - 1) * GameCalendar::DAYS_PER_YEAR +
         static_cast<int>(t.season) * GameCalendar::DAYS_PER_SEASON + t.day;
}

eng::Dictionary SaveGame::detail_slot(int n) {
  tunggu_tulis();
  eng::Dictionary out{{"ada", false}, {"hari", 1}, {"musim", 0},
                      {"fase", 0},    {"cash", 0}, {"waktu", ""}};
  if (n < 1 || n > SLOT_JUMLAH) return out;
  const std::string path = path_slot(n);
  if (!_ada(path)) return out;
  // What loading the slot would give, its temporary file and backup included.
  bool cadangan = false;
  const std::optional<eng::Dictionary> data = _baca_tersedia(path, &cadangan);
  // The time of the game shown: the backup's when that is what would load.
  std::optional<int64_t> mtime = UserData::modified_time(cadangan ? bak_dari(path) : path);
  if (!mtime) mtime = UserData::modified_time(tmp_dari(path));
  if (!mtime) return out;
  out.set("ada", true);
  // The player's own clock, as in the save log: a UTC reading would be hours off.
  const WaktuLokal w = waktu_lokal(*mtime);
  out.set("waktu", eng::formatv("%02d/%02d/%d %02d:%02d", w.hari, w.bulan, w.tahun, w.jam,
                                w.menit));
  if (data) {
    if (cadangan) out.set("cadangan", true);
    const GameCalendar::Tanggal t = tanggal_slot(*data);
    out.set("hari", t.day);
    out.set("musim", static_cast<int>(t.season));
    out.set("fase", static_cast<int>(t.phase));
    out.set("cash", tunai_slot(*data));
  } else {
    // Loading would refuse it: the panel says so rather than show a fresh day 1.
    out.set("rusak", true);
  }
  return out;
}

std::string SaveGame::summary(const std::string& path_arg) {
  tunggu_tulis();
  const std::string path = path_arg.empty() ? path_slot(slot) : path_arg;
  std::optional<eng::Dictionary> data = _baca_tersedia(path);
  if (!data) return {};
  const GameCalendar::Tanggal t = tanggal_slot(*data);
  return eng::formatv("Tgl %d %s · Cash %s", t.day, FASE_KATA[static_cast<int>(t.phase)],
                      PadaroState::rupiah(tunai_slot(*data)));
}

// --- Log -------------------------------------------------------------------------------------

void SaveGame::_catat_log(std::string_view teks_asli) {
  std::string teks(teks_asli);
  std::replace(teks.begin(), teks.end(), '\r', ' ');
  std::replace(teks.begin(), teks.end(), '\n', ' ');
  eng::log::warn(AREA, teks);

  std::vector<std::string> baris;
  if (std::optional<std::string> isi = UserData::read_text(LOG, LOG_MAKS_BYTE)) {
    size_t pos = 0;
    while (pos <= isi->size()) {
      size_t akhir = isi->find('\n', pos);
      if (akhir == std::string::npos) akhir = isi->size();
      std::string b = isi->substr(pos, akhir - pos);
      if (!b.empty() && b.back() == '\r') b.pop_back();
      if (!b.empty()) baris.push_back(std::move(b));
      pos = akhir + 1;
    }
  }
  const WaktuLokal w = waktu_lokal(eng::Platform::unix_time());
  baris.push_back(eng::formatv("%04d-%02d-%02d %02d:%02d:%02d  %s", w.tahun, w.bulan, w.hari,
                               w.jam, w.menit, w.detik, teks));
  const size_t buang = baris.size() > LOG_MAKS_BARIS ? baris.size() - LOG_MAKS_BARIS : 0;
  std::string keluar;
  for (size_t i = buang; i < baris.size(); ++i) {
    if (i > buang) keluar += "\r\n";
    keluar += baris[i];
  }
  UserData::write_bytes_atomic(
      LOG, std::span(reinterpret_cast<const uint8_t*>(keluar.data()), keluar.size()));
}

}  // namespace padaro
