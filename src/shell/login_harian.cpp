#include "shell/login_harian.hpp"

#include <algorithm>

#include "core/baca_simpanan.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/serializer.hpp"
#include "engine/text_format.hpp"
#include "engine/user_data.hpp"
#include "core/game_flags.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
constexpr const char* AREA = "LoginHarian";
constexpr int64_t DETIK_SEHARI = 86400;
// A record is a few bytes; anything big is not ours.
constexpr size_t BERKAS_MAKS = 4096;

int64_t bagi_bawah(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int indeks(int i) { return std::clamp(i, 0, LoginHarian::JUMLAH_HARI - 1); }
}  // namespace

const std::array<LoginHarian::Paket, LoginHarian::JUMLAH_HARI>& LoginHarian::PAKET_HARIAN() {
  static const std::array<Paket, JUMLAH_HARI> paket{{
      {{"nasi", 5}},
      {{"oreg", 5}},
      {{"bihun", 5}},
      {{"sambal_merah", 5}},
      {{"lalapan", 5}},
  }};
  return paket;
}

int64_t LoginHarian::hari_ini() {
  if (hari_paksa >= 0) return hari_paksa;
  const int64_t detik = eng::Platform::unix_time() + int64_t{60} * eng::Platform::utc_offset_minutes();
  return bagi_bawah(detik, DETIK_SEHARI);
}

void LoginHarian::muat() {
  if (_muat_selesai) return;
  _muat_selesai = true;
  _terakhir = -1;
  _streak = 0;
  if (std::optional<std::vector<uint8_t>> bytes = eng::UserData::read_bytes(berkas, BERKAS_MAKS)) {
    eng::Serializer ser;
    std::optional<eng::Variant> v = ser.decode(*bytes);
    if (v && v->is_dictionary()) {
      const eng::Dictionary& d = *v->dictionary_ptr();
      // Anything below -1 means no claim just as -1 does.
      if (std::optional<int64_t> t = simpanan::angka(d.get("terakhir"), simpanan::Jenis::HARI)) {
        _terakhir = std::max<int64_t>(*t, -1);
      }
      if (std::optional<int64_t> s = simpanan::angka(d.get("streak"), simpanan::Jenis::JUMLAH)) {
        _streak = static_cast<int>(std::clamp<int64_t>(*s, 0, JUMLAH_HARI));
      }
      // A streak without the day of its last claim could never run out: a full one would
      // leave no box to claim ever again. It starts at the first box.
      if (_terakhir < 0) _streak = 0;
      if (const eng::Dictionary* t = simpanan::dict_di(d, "tunda")) {
        const std::optional<int64_t> hari = simpanan::angka(t->get("hari"));
        const std::optional<int64_t> streak = simpanan::angka(t->get("streak"));
        const std::string slot = t->get_string("slot");
        if (hari && streak && *hari >= 0 && !slot.empty()) {
          _tunda = Tunda{*hari, static_cast<int>(std::clamp<int64_t>(*streak, 0, JUMLAH_HARI)), slot,
                         _terakhir, _streak};
        }
      }
    } else {
      eng::log::warn(AREA, eng::formatv("%s tidak terbaca; mulai dari awal", berkas));
    }
  }
  _selesaikan_tunda();
  _perbarui_siklus();
}

void LoginHarian::muat_ulang() {
  _muat_selesai = false;
  muat();
}

bool LoginHarian::simpan() {
  eng::Dictionary d;
  // While a claim is pending the record keeps the streak before it: dropped, it leaves the
  // reward due as if never claimed.
  d.set("terakhir", _tunda ? _tunda->terakhir_lama : _terakhir);
  d.set("streak", _tunda ? _tunda->streak_lama : _streak);
  if (_tunda) {
    d.set("tunda", eng::Dictionary{{"hari", _tunda->hari}, {"streak", _tunda->streak}, {"slot", _tunda->slot}});
  }
  eng::Serializer ser;
  std::optional<std::vector<uint8_t>> bytes = ser.encode(eng::Variant(std::move(d)));
  if (!bytes || !eng::UserData::write_bytes_atomic(berkas, *bytes)) {
    eng::log::warn(AREA, eng::formatv("gagal menulis %s: %s", berkas, eng::UserData::last_error()));
    return false;
  }
  return true;
}

void LoginHarian::hapus() {
  eng::UserData::remove(berkas);
  _tunda.reset();
  _muat_selesai = false;
  _terakhir = -1;
  _streak = 0;
}

void LoginHarian::_perbarui_siklus() {
  if (_terakhir < 0) return;
  const int64_t jarak = hari_ini() - _terakhir;
  if (jarak >= 1 && (jarak > 1 || _streak >= JUMLAH_HARI)) {
    _streak = 0;
    simpan();
  }
}

int LoginHarian::kotak_berikut() {
  muat();
  _perbarui_siklus();
  return _streak;
}

bool LoginHarian::sudah_klaim_hari_ini() {
  muat();
  // A claim "in the future" (the clock was set back) counts until the real day passes it.
  return _terakhir >= 0 && _terakhir >= hari_ini();
}

bool LoginHarian::siap_klaim() {
  muat();
  _perbarui_siklus();
  return !sudah_klaim_hari_ini() && _streak < JUMLAH_HARI;
}

int64_t LoginHarian::uang_hari(int i) { return HADIAH_UANG[static_cast<size_t>(indeks(i))]; }

LoginHarian::Paket LoginHarian::paket_hari(int i) {
  muat();
  return PAKET_HARIAN()[static_cast<size_t>(indeks(i))];
}

void LoginHarian::_selesaikan_tunda() {
  if (!_tunda) return;
  const Tunda t = *_tunda;
  const std::optional<eng::Variant> di_slot = SaveGame::flag_berkas(t.slot, FLAG_KLAIM);
  _tunda.reset();
  if (di_slot && simpanan::angka(*di_slot) == t.hari) {
    _terakhir = t.hari;
    _streak = t.streak;
  } else {
    eng::log::warn(AREA, "klaim yang belum sampai ke simpanan dibatalkan; hadiahnya bisa diklaim lagi");
  }
  simpan();
}

void LoginHarian::_klaim_tersimpan(int64_t hari) {
  if (!_tunda || _tunda->hari != hari) return;
  _tunda.reset();
  simpan();  // a failure leaves the pending claim on disk, settled by the slot next time
}

std::optional<LoginHarian::Hadiah> LoginHarian::klaim() {
  if (!siap_klaim()) return std::nullopt;
  const int i = _streak;
  const int64_t hari = hari_ini();
  // Noted as pending before paying: a reward whose record is lost could be claimed again.
  _tunda = Tunda{hari, i + 1, SaveGame::path_slot(SaveGame::slot), _terakhir, _streak};
  if (!simpan()) {
    _tunda.reset();
    eng::log::warn(AREA, "hadiah hari ini belum dibayar karena catatannya tidak tersimpan");
    return std::nullopt;
  }
  if (titik_uji) titik_uji(1);
  _streak = i + 1;
  _terakhir = hari;
  Hadiah h;
  h.kotak = i;
  h.uang = uang_hari(i);
  h.item = paket_hari(i);
  PadaroState::terima_tunai(h.uang);
  // A stall never set up would have its opening stock written over the pack later.
  PadaroState::siapkan_stok(PadaroMenu::muat());
  for (const auto& [id, n] : h.item) {
    PadaroState::stok[id] = simpanan::jumlah(simpanan::tambah_jenuh(PadaroState::stok[id], n));
  }
  GameFlags::set_flag(FLAG_KLAIM, hari);
  if (titik_uji) titik_uji(2);
  // The claim is final only once the slot holding the payment is written. A save refused now
  // (a cutscene) leaves it pending: the next save carries the payment, and the next read of
  // the record settles it by that slot.
  SaveGame::simpan_lalu([hari](bool tersimpan) {
    if (titik_uji) titik_uji(3);
    if (tersimpan) _klaim_tersimpan(hari);
  });
  return h;
}

void LoginHarian::reset() {
  _tunda.reset();
  _muat_selesai = false;
  _terakhir = -1;
  _streak = 0;
  hari_paksa = -1;
}

}  // namespace padaro
