/*
 * Runs the stall's economy on static members, so its callers share one drawer, one balance, one
 * stock and one set of tools. Incoming cash is split into notes either as small change or in the
 * fewest notes; cash payments take notes in a chosen order and return the change in the fewest
 * notes. Bank payments adjust a balance and leave a ledger line instead. Drawer and stock are each
 * filled once behind a guard flag, and both flags are saved so that a loaded game is not refilled.
 * Loading resets everything first and then repairs what it reads, so the order of its steps
 * matters.
 */
#include "stall/padaro_state.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/teks.hpp"
#include "drinks/bahan_minuman.hpp"
#include "stall/padaro_menu.hpp"

namespace padaro {

namespace {

using simpanan::kali_jenuh;
using simpanan::tambah_jenuh;

bool adalah_pecahan(int64_t n) {
  return std::find(PadaroState::PECAHAN.begin(), PadaroState::PECAHAN.end(), n) !=
         PadaroState::PECAHAN.end();
}

// A drawer key or count as written by any version or hand: ints as they are, floats and
// numeric texts rounded to the nearest whole number; anything else is unreadable.
std::optional<int64_t> angka_kas(const eng::Variant& v) {
  // Ints skip the detour through double, which holds whole numbers exactly only up to 2^53.
  if (v.is_int()) return v.as_int();
  double x = 0;
  if (v.is_float()) {
    x = v.as_float();
  } else if (const std::string* s = v.string_ptr()) {
    // Without the empty check, strtod would stop at the end of the text at once and an empty text
    // would read as 0.
    if (s->empty() || s->size() > 64) return std::nullopt;
    char* end = nullptr;
    x = std::strtod(s->c_str(), &end);
    // The whole text must be a number: "500x" stops at the x and is refused.
    if (end != s->c_str() + s->size()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // strtod also accepts "inf" and "nan". The bound lies just under the int64_t limit of about
  // 9.22e18, so llround below has a result that fits.
  if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) return std::nullopt;
  return static_cast<int64_t>(std::llround(x));
}

}  // namespace

std::map<std::string, int64_t> PadaroState::_peralatan_awal() {
  return PERALATAN_AWAL;
}

// Clearing both guard flags lets siapkan_kas and siapkan_stok fill the drawer and the stock again
// for the next game.
void PadaroState::reset() {
  kas.clear();
  saldo_bank = BANK_AWAL;
  mutasi.clear();
  stok.clear();
  etalase.clear();
  harga.clear();
  peralatan = _peralatan_awal();
  minyak = MINYAK_AWAL;
  reputasi = 0;
  total_pendapatan = 0;
  fase_tutup.clear();
  rak_matang.clear();
  stok_tertahan.clear();
  rak_hari = -1;
  _stok_siap = false;
  _kas_siap = false;
  ucap_habis = false;
}

// Works on a copy of the stock, so saving in mid-shift leaves the running stall as it is. With 3
// portions in stok and 2 in stok_tertahan the save holds 5; from_dict clears stok_tertahan, so the
// 2 are not counted twice after loading.
eng::Dictionary PadaroState::to_dict() {
  eng::Dictionary kas_d;
  for (const auto& [pecahan, n] : kas) kas_d.set(pecahan, n);
  std::map<std::string, int64_t> stok_simpan = stok;
  for (const auto& [id, n] : stok_tertahan) {
    if (n > 0) stok_simpan[id] = simpanan::tambah_jenuh(stok_simpan[id], n);
  }
  eng::Array mutasi_a;
  for (const Mutasi& m : mutasi) {
    eng::Dictionary d{{"teks", m.teks}, {"jumlah", m.jumlah}, {"waktu", m.waktu}};
    if (!m.isi.empty()) {
      eng::Array isi;
      for (const std::string& v : m.isi) isi.push_back(v);
      d.set("isi", std::move(isi));
    }
    mutasi_a.push_back(std::move(d));
  }
  return eng::Dictionary{
      {"peralatan", simpanan::dict_angka(peralatan)},
      {"reputasi", reputasi},
      {"saldo_bank", saldo_bank},
      {"mutasi", std::move(mutasi_a)},
      {"minyak", minyak},
      {"total_pendapatan", total_pendapatan},
      {"kas", std::move(kas_d)},
      {"stok", simpanan::dict_angka(stok_simpan)},
      {"etalase", simpanan::array_teks(etalase)},
      {"harga", simpanan::dict_angka(harga)},
      {"fase_tutup", fase_tutup},
      {"stok_siap", _stok_siap},
      {"kas_siap", _kas_siap},
      {"rak_matang", simpanan::dict_angka(rak_matang)},
      {"rak_hari", rak_hari},
      {"mnm_satuan", "ml"},
  };
}

// An empty dictionary leaves the state of a fresh reset. That early return also comes before the
// drink migration, which therefore runs only for a save with content.
void PadaroState::from_dict(const eng::Dictionary& d) {
  reset();
  if (d.empty()) return;

  // A saved dictionary replaces the starting tools as a whole; without one, the set from reset()
  // stays.
  if (const eng::Variant* p = d.find("peralatan"); p && p->is_dictionary()) {
    peralatan = simpanan::peta_angka(*p, simpanan::Jenis::JUMLAH, "peralatan warung");
  }
  // Every stall has at least its one pan.
  if (peralatan["wajan"] < 1) peralatan["wajan"] = 1;

  using simpanan::Jenis;
  reputasi = simpanan::angka_di(d, "reputasi", Jenis::POIN);
  saldo_bank = simpanan::angka_di(d, "saldo_bank", Jenis::UANG, BANK_AWAL);
  if (const eng::Array* a = simpanan::array_di(d, "mutasi")) {
    for (const eng::Variant& e : *a) {
      const eng::Dictionary* m = e.dictionary_ptr();
      if (!m) continue;
      Mutasi baris{m->get_string("teks"), simpanan::angka_di(*m, "jumlah", Jenis::UANG), m->get_string("waktu"), {}};
      if (const eng::Array* isi = simpanan::array_di(*m, "isi")) {
        for (const eng::Variant& v : *isi) {
          if (baris.isi.size() >= MAKS_ISI_MUTASI) break;
          // An unreadable value becomes an empty text instead of being skipped, so the values
          // after it still meet their own "%s".
          baris.isi.push_back(v.is_string() ? v.as_string() : std::string());
        }
      }
      mutasi.push_back(std::move(baris));
      // The ledger is kept newest first, so stopping at the limit drops the oldest lines.
      if (mutasi.size() >= MAKS_MUTASI) break;
    }
  }

  minyak = simpanan::angka_di(d, "minyak", Jenis::JUMLAH, MINYAK_AWAL);
  // A missing entry has already become MINYAK_AWAL, so this catches a saved 0: no entry loads as
  // 20, a 0 loads as 10.
  if (minyak <= 0) minyak = MINYAK_PULIH;
  total_pendapatan = simpanan::angka_di(d, "total_pendapatan", Jenis::UANG);

  kas = kas_rapi(d.get("kas"));

  stok = simpanan::peta_angka(d.get("stok"), Jenis::JUMLAH, "stok warung");
  etalase = simpanan::daftar_teks(d.get("etalase"));
  if (etalase.size() > static_cast<size_t>(MAKS_NAMPAN)) etalase.resize(MAKS_NAMPAN);
  // A price of 0 or less was never set by the player: the list price applies.
  harga = simpanan::peta_angka(d.get("harga"), Jenis::UANG, "harga menu");
  std::erase_if(harga, [](const auto& e) { return e.second <= 0; });
  fase_tutup = d.get_string("fase_tutup");
  _stok_siap = d.get_bool("stok_siap", false);
  rak_matang = simpanan::peta_angka(d.get("rak_matang"), Jenis::JUMLAH, "lauk matang di rak");
  rak_hari = simpanan::angka_di(d, "rak_hari", Jenis::HARI, -1);

  // to_dict writes "ml" into each save, so the conversion runs only for a save without that mark
  // and is not repeated once the game has been saved again.
  if (d.get_string("mnm_satuan") != "ml") BahanMinuman::migrasi_gelas_ke_ml();

  // A drawer that holds money was set up, whatever the saved guard says: never refill it.
  _kas_siap = d.get_bool("kas_siap", false) || total_kas() > 0;
}

int64_t PadaroState::total(const Kas& k) {
  int64_t sum = 0;
  for (const auto& [pecahan, n] : k) sum = tambah_jenuh(sum, kali_jenuh(pecahan, n));
  return sum;
}

int64_t PadaroState::total_kas() { return total(kas); }

// Starts from nine zero counts, so a value that is not a dictionary loads as an empty drawer. Keys
// that read as the same note, such as 500 and "500", add up.
PadaroState::Kas PadaroState::kas_rapi(const eng::Variant& saved) {
  Kas bersih;
  for (int64_t p : PECAHAN) bersih[p] = 0;
  int64_t lebih = 0;
  if (const eng::Dictionary* d = saved.dictionary_ptr()) {
    for (const auto& [k, v] : *d) {
      std::optional<int64_t> pecahan = angka_kas(k);
      std::optional<int64_t> n = angka_kas(v);
      if (!pecahan || !n || *n <= 0) continue;
      if (adalah_pecahan(*pecahan)) {
        bersih[*pecahan] = tambah_jenuh(bersih[*pecahan], *n);
      } else if (*pecahan > 0) {
        // Odd notes are pooled and changed once after the loop, because each change drops what is
        // below 100. Three 50s and two 25s make 200 and become two 100s; changed one kind at a
        // time they would give just one.
        lebih = tambah_jenuh(lebih, kali_jenuh(*pecahan, *n));
      }
    }
  }
  terima_receh_ke(bersih, simpanan::uang(lebih));
  // A drawer read from a file holds no more notes of a kind than a game ever could.
  for (auto& [p, n] : bersih) n = simpanan::jumlah(n);
  return bersih;
}

// Passes the live drawer through the same repair as a loaded one, so both follow one set of rules.
void PadaroState::rapikan_kas() {
  eng::Dictionary d;
  for (const auto& [pecahan, n] : kas) d.set(pecahan, n);
  kas = kas_rapi(eng::Variant(std::move(d)));
}

// Traced for 50000: five 5000s leave 25000, six 2000s leave 13000, six 1000s leave 7000, seven
// 500s leave 3500, and thirty-five 100s finish it.
void PadaroState::terima_receh_ke(Kas& k, int64_t jumlah) {
  if (jumlah <= 0) return;
  int64_t sisa = jumlah;
  for (int64_t p : {5000, 2000, 1000, 500}) {
    int64_t n = (sisa / p) / 2;
    k[p] = tambah_jenuh(k[p], n);
    sisa -= n * p;
  }
  k[100] = tambah_jenuh(k[100], sisa / 100);
}

PadaroState::Kas PadaroState::modal_awal() {
  Kas k;
  for (int64_t d : PECAHAN) k[d] = 0;
  k[100] = 10;
  k[500] = 8;
  k[1000] = 10;
  k[2000] = 5;
  k[5000] = 3;
  k[10000] = 1;
  return k;
}

// The flag is set before the drawer is looked at, so a drawer that already holds money keeps it
// and still counts as set up. From modal only the known denominations are taken, and a negative
// count becomes 0.
void PadaroState::siapkan_kas(const Kas& modal) {
  if (_kas_siap) return;
  _kas_siap = true;
  if (total_kas() != 0) return;
  kas.clear();
  for (int64_t d : PECAHAN) {
    const auto it = modal.find(d);
    kas[d] = it == modal.end() ? 0 : std::max<int64_t>(it->second, 0);
  }
}

// Traced for 87350: one each of 50000, 20000, 10000, 5000 and 2000, then three 100s; the last 50
// is dropped. Zero or a negative amount adds nothing, as the loop needs at least 100.
void PadaroState::terima_besar_ke(Kas& k, int64_t jumlah) {
  int64_t sisa = jumlah;
  for (auto it = PECAHAN.rbegin(); it != PECAHAN.rend() && sisa >= 100; ++it) {
    const int64_t n = sisa / *it;
    if (n == 0) continue;
    k[*it] = tambah_jenuh(k[*it], n);
    sisa -= n * *it;
  }
}

// The total is checked before a note is touched, so a refusal leaves the drawer unchanged.
// Smallest first, paying 1200 from the opening float takes ten 100s, then one 500 for the missing
// 200, and returns 300 as three 100s.
template <class Urutan>
bool PadaroState::_bayar(int64_t jumlah, const Urutan& urutan) {
  if (jumlah <= 0) return true;
  if (total_kas() < jumlah) return false;
  int64_t diambil = 0;
  for (int64_t p : urutan) {
    if (diambil >= jumlah) break;
    int64_t& ada = kas[p];
    if (ada <= 0) continue;
    // One note at a time while still short, done in one step.
    const int64_t kurang = jumlah - diambil;
    // Rounds up, so the last kind of note used may overshoot: 7000 short with 10000 notes needs 0
    // + 1 notes, and 3000 comes back.
    const int64_t n = std::min(ada, kurang / p + (kurang % p != 0 ? 1 : 0));
    ada -= n;
    diambil = tambah_jenuh(diambil, kali_jenuh(n, p));
  }
  terima_besar_ke(kas, diambil - jumlah);
  return true;
}

// The list is PECAHAN reversed and must change along with it. The drawer is not set up here:
// before siapkan_kas has run, an empty drawer refuses any amount above 0.
bool PadaroState::bayar_dari_kas(int64_t jumlah) {
  return _bayar(jumlah, std::array<int64_t, 9>{100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 100});
}

bool PadaroState::bayar_receh_dulu(int64_t jumlah) {
  siapkan_kas();
  return _bayar(jumlah, PECAHAN);
}

void PadaroState::terima_tunai(int64_t jumlah) {
  siapkan_kas();
  terima_besar_ke(kas, jumlah);
}

void PadaroState::terima_receh(int64_t jumlah) {
  siapkan_kas();
  terima_receh_ke(kas, jumlah);
}

std::string PadaroState::Mutasi::teks_tampil() const {
  if (isi.empty()) return tr(teks);
  eng::Array nilai;
  for (const std::string& v : isi) nilai.push_back(tr(v));
  return eng::format(tr(teks), nilai);
}

std::string PadaroState::Mutasi::waktu_tampil() const { return GameCalendar::tampil_tanggal(waktu); }

// Without a calendar the line is kept with an empty time. New lines go in at the front, so the
// resize cuts off the oldest.
void PadaroState::_catat_mutasi(const std::string& teks, int64_t jumlah, std::vector<std::string> isi) {
  std::string waktu;
  if (const GameCalendar* cal = GameCalendar::instance.get()) waktu = cal->get_date_text_id(true);
  if (isi.size() > MAKS_ISI_MUTASI) isi.resize(MAKS_ISI_MUTASI);
  mutasi.insert(mutasi.begin(), Mutasi{teks, jumlah, std::move(waktu), std::move(isi)});
  if (mutasi.size() > MAKS_MUTASI) mutasi.resize(MAKS_MUTASI);
}

void PadaroState::bank_masuk(int64_t jumlah, const std::string& keterangan, std::vector<std::string> isi) {
  saldo_bank = tambah_jenuh(saldo_bank, jumlah);
  _catat_mutasi(keterangan, jumlah, std::move(isi));
}

bool PadaroState::bank_keluar(int64_t jumlah, const std::string& keterangan, std::vector<std::string> isi) {
  if (saldo_bank < jumlah) return false;
  saldo_bank = tambah_jenuh(saldo_bank, -jumlah);
  _catat_mutasi(keterangan, -jumlah, std::move(isi));
  return true;
}

// Cash payments leave no ledger line, so keterangan and isi matter only for "qris".
bool PadaroState::bayar(int64_t jumlah, std::string_view metode, const std::string& keterangan,
                        std::vector<std::string> isi) {
  if (metode == "qris") return bank_keluar(jumlah, keterangan, std::move(isi));
  return bayar_dari_kas(jumlah);
}

void PadaroState::siapkan_stok(const PadaroMenu& menu) {
  if (_stok_siap) return;
  _stok_siap = true;
  for (const MenuItem& it : menu.items) stok[it.id] = std::max<int64_t>(it.stok_awal, 0);
}

// Takes one portion. An unknown dish is refused without creating an entry for it, whereas
// kembalikan_stok creates a missing one.
bool PadaroState::ambil_stok(const std::string& id) {
  auto it = stok.find(id);
  if (it == stok.end() || it->second <= 0) return false;
  --it->second;
  return true;
}

void PadaroState::kembalikan_stok(const std::string& id) { stok[id] = tambah_jenuh(stok[id], 1); }

bool PadaroState::stok_kurang() { return stok_kurang(PadaroMenu::muat()); }

// No rice is enough to return true, however many dishes are left. With rice, 5 fried portions and
// no oil, the fried ones are skipped, the sum is 0 and the result is true as well.
bool PadaroState::stok_kurang(const PadaroMenu& menu) {
  if (!_stok_siap) return false;
  auto ada = [](const std::string& id) {
    auto it = stok.find(id);
    return it == stok.end() ? int64_t{0} : it->second;
  };
  if (ada(PadaroMenu::NASI) <= 0) return true;
  const bool bisa_goreng = punya("wajan") && minyak > 0;
  int64_t lauk = 0;
  for (const MenuItem& it : menu.items) {
    if (it.id == PadaroMenu::NASI || it.jenis == MenuItem::Jenis::PELENGKAP) continue;
    if (it.jenis == MenuItem::Jenis::GORENG && !bisa_goreng) continue;
    lauk = tambah_jenuh(lauk, ada(it.id));
  }
  return lauk <= 0;
}

std::string PadaroState::cek_bisa_goreng() { return minyak <= 0 ? "minyak" : ""; }

// One call uses one unit, so the opening 20 last for twenty calls; the count stops at 0.
void PadaroState::pakai_goreng() { minyak = std::max<int64_t>(minyak - 1, 0); }

namespace {
// Decides both which ids alat_dikenal accepts and which text nama_alat hands to tr, so a new tool
// needs an entry here.
const std::map<std::string, const char*, std::less<>>& nama_alat_tabel() {
  static const std::map<std::string, const char*, std::less<>> NAMA = {
      {"nampan", "nampan"},
      {"wajan", "penggorengan"},
      {"wadah_sambal_merah", "wadah sambal merah"},
      {"wadah_sambal_hijau", "wadah sambal ijo"},
      {"wadah_lalapan", "wadah lalapan"},
      {"papan_pesanan", "papan pesanan"},
      {"papan_jeda", "papan tutup sementara"},
      {"stiker_qris", "sticker QRIS"},
      {"etalase_tambahan", "etalase tambahan"},
      {"penyimpanan", "lemari penyimpanan"},
      {"saran_harga", "catatan pasar"},
      {"gelas_takar", "gelas takar"},
      {"stall_minuman", "Padaro Level 2"},
  };
  return NAMA;
}
}  // namespace

bool PadaroState::alat_dikenal(const std::string& alat) { return nama_alat_tabel().count(alat) > 0; }

std::string PadaroState::nama_alat(const std::string& alat) {
  const auto& NAMA = nama_alat_tabel();
  auto it = NAMA.find(alat);
  return tr(it == NAMA.end() ? alat : std::string(it->second));
}

// Looks up with find, so asking about a tool the stall lacks adds no entry to the saved map.
int64_t PadaroState::jumlah_alat(const std::string& alat) {
  const auto it = peralatan.find(alat);
  return it == peralatan.end() ? 0 : std::max<int64_t>(it->second, 0);
}

// Season and phase go in as their enum numbers, so reordering either enum changes the key of the
// same phase.
std::string PadaroState::kunci_fase() {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return "0";
  return std::to_string(cal->year) + "-" + std::to_string(int(cal->season)) + "-" + std::to_string(cal->day) +
         "-" + std::to_string(int(cal->phase));
}

std::string PadaroState::rupiah(int64_t n) {
  // The magnitude as unsigned, so that the most negative amount has one too.
  uint64_t besar = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  std::string digit = std::to_string(besar);
  std::string out;
  for (size_t i = 0; i < digit.size(); ++i) {
    // A dot goes in where the digits left are a multiple of three: 1234567 gets one before the 2
    // and one before the 5. The i > 0 test keeps 123456 from starting with a dot.
    if (i > 0 && (digit.size() - i) % 3 == 0) out.push_back('.');
    out.push_back(digit[i]);
  }
  return (n < 0 ? "-Rp " : "Rp ") + out;
}

// 5000 gives "5rb", while 1500 and 500 stay "1500" and "500".
std::string PadaroState::singkat(int64_t n) {
  if (n >= 1000 && n % 1000 == 0) return std::to_string(n / 1000) + "rb";
  return std::to_string(n);
}

}  // namespace padaro
