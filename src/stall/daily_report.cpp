/*
 * Adds up the day's income, expenses and relationship changes in static state and turns them into
 * a report when the day closes. The catat_ methods fill the running figures; tutup_hari files them
 * in the history, puts a report into `pending` and empties them. ambil moves that report to
 * `tampil` while it is on screen, and selesai drops it. to_dict and from_dict carry all of this
 * through a save, where each value read back is checked by itself.
 */
#include "stall/daily_report.hpp"

#include <algorithm>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
// The calendar closes each day's report and clears the year's history through these.
const bool _terpasang = [] {
  GameCalendar::saat_tutup_hari = &DailyReport::tutup_hari;
  GameCalendar::saat_tahun_baru = [] { DailyReport::riwayat.clear(); };
  return true;
}();
}  // namespace

namespace {

// The position in the list, or -1 for an unknown name, which the catat_ methods ignore.
template <size_t N>
int indeks(const std::array<std::string_view, N>& daftar, std::string_view jenis) {
  for (size_t i = 0; i < N; ++i) {
    if (daftar[i] == jenis) return static_cast<int>(i);
  }
  return -1;
}

// Writes only the entries it can read and leaves the others as they were, so the caller has to
// zero `out` first. Names outside `daftar` are ignored.
template <size_t N>
void baca_kategori(const eng::Variant& v, const std::array<std::string_view, N>& daftar,
                   std::array<int64_t, N>& out) {
  const eng::Dictionary* d = v.dictionary_ptr();
  if (!d) return;
  for (size_t i = 0; i < N; ++i) {
    if (auto n = simpanan::angka(d->get(std::string(daftar[i])), simpanan::Jenis::UANG)) out[i] = *n;
  }
}

// Limits for text from a save. A label over the limit, measured in bytes, rejects the whole
// report, while a list of ids is merely cut.
constexpr size_t LABEL_MAKS = 64;
constexpr size_t WARGA_MAKS = 64;

eng::Array baca_warga(const eng::Variant& v) {
  eng::Array out;
  if (const eng::Array* a = v.array_ptr()) {
    for (const eng::Variant& id : *a) {
      if (id.is_string() && out.size() < WARGA_MAKS) out.push_back(id);
    }
  }
  return out;
}

// A waiting report read back from a slot, field by field; empty when it is not one.
eng::Dictionary baca_laporan(const eng::Variant& v) {
  const eng::Dictionary* d = v.dictionary_ptr();
  if (!d || !d->get("label").is_string()) return {};
  std::string label = d->get_string("label");
  if (label.size() > LABEL_MAKS) return {};
  std::array<int64_t, 2> masuk{0, 0}, keluar{0, 0};
  baca_kategori(d->get("masuk"), DailyReport::MASUK, masuk);
  baca_kategori(d->get("keluar"), DailyReport::KELUAR, keluar);
  const int64_t hari = std::clamp<int64_t>(simpanan::angka(d->get("hari")).value_or(0), 0, GameCalendar::DAYS_PER_SEASON);
  const int64_t hari_total = std::max<int64_t>(simpanan::angka_di(*d, "hari_total", simpanan::Jenis::HARI), 0);
  // Built anew from known keys, so anything else in the saved dictionary is dropped. The keys must
  // stay those that tutup_hari writes.
  return eng::Dictionary{
      {"label", std::move(label)},
      {"hari", hari},
      {"hari_total", hari_total},
      {"masuk", eng::Dictionary{{std::string(DailyReport::MASUK[0]), masuk[0]}, {std::string(DailyReport::MASUK[1]), masuk[1]}}},
      {"keluar", eng::Dictionary{{std::string(DailyReport::KELUAR[0]), keluar[0]}, {std::string(DailyReport::KELUAR[1]), keluar[1]}}},
      {"naik", baca_warga(d->get("naik"))},
      {"turun", baca_warga(d->get("turun"))},
  };
}

DailyReport::Catatan baca_catatan(const eng::Dictionary& d) {
  using simpanan::Jenis;
  return {simpanan::angka_di(d, "masuk", Jenis::UANG), simpanan::angka_di(d, "keluar", Jenis::UANG),
          simpanan::angka_di(d, "total", Jenis::UANG)};
}

eng::Dictionary catatan_dict(const DailyReport::Catatan& c) {
  return eng::Dictionary{{"masuk", c.masuk}, {"keluar", c.keluar}, {"total", c.total}};
}

}  // namespace

// Leaves `senyap` as it is.
void DailyReport::reset() {
  masuk = {0, 0};
  keluar = {0, 0};
  relasi.clear();
  riwayat.clear();
  pending.clear();
  tampil.clear();
  tahan = false;
}

eng::Dictionary DailyReport::_dict_masuk() {
  return eng::Dictionary{{std::string(MASUK[0]), masuk[0]}, {std::string(MASUK[1]), masuk[1]}};
}

eng::Dictionary DailyReport::_dict_keluar() {
  return eng::Dictionary{{std::string(KELUAR[0]), keluar[0]},
                         {std::string(KELUAR[1]), keluar[1]}};
}

eng::Dictionary DailyReport::to_dict() {
  eng::Dictionary rel;
  for (const auto& [id, n] : relasi) rel.set(id, n);
  eng::Dictionary hist;
  for (const auto& [doy, c] : riwayat) hist.set(doy, catatan_dict(c));
  eng::Dictionary d{
      {"masuk", _dict_masuk()}, {"keluar", _dict_keluar()}, {"relasi", rel}, {"riwayat", hist}};
  // Not yet shown, or shown and not yet seen through; a new report replaces one never opened.
  const eng::Dictionary& menunggu = !pending.empty() ? pending : tampil;
  // The key is written only when there is a report. Loading puts it into `pending`, so a report
  // that was on screen during the save is offered again.
  if (!menunggu.empty()) d.set("tertunda", menunggu);
  return d;
}

void DailyReport::from_dict(const eng::Dictionary& d) {
  // Must come first: the readers below leave missing values alone and append to the lists, so old
  // figures would otherwise survive the load.
  reset();
  pending = baca_laporan(d.get("tertunda"));
  baca_kategori(d.get("masuk"), MASUK, masuk);
  baca_kategori(d.get("keluar"), KELUAR, keluar);
  if (const eng::Dictionary* rel = simpanan::dict_di(d, "relasi")) {
    for (const auto& [k, v] : *rel) {
      auto n = simpanan::angka(v, simpanan::Jenis::POIN);
      if (!k.is_string() || !n) continue;
      // Tested only once another valid entry turns up, so a list of exactly JENIS_MAKS entries
      // loads without a report of loss.
      if (relasi.size() == simpanan::JENIS_MAKS) {
        simpanan::lapor_dibuang("perubahan hubungan hari ini", rel->size(), relasi.size());
        break;
      }
      relasi.emplace_back(*k.string_ptr(), *n);
    }
  }
  if (const eng::Dictionary* hist = simpanan::dict_di(d, "riwayat")) {
    for (const auto& [k, v] : *hist) {
      // Keys may come back as text from older slots.
      std::optional<int64_t> doy = simpanan::angka(k);
      if (!doy && k.is_string()) {
        const std::string& s = *k.string_ptr();
        // At most 11 digits and nothing else, so stoll can neither throw nor overflow. "045"
        // becomes 45; if 45 also occurs as a number, the entry read later wins.
        if (!s.empty() && s.size() < 12 &&
            std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
          doy = std::stoll(s);
        }
      }
      // Only days of a year exist; anything else is damage and would only grow the list.
      const eng::Dictionary* rec = v.dictionary_ptr();
      if (doy && *doy >= 1 && *doy <= GameCalendar::DAYS_PER_YEAR && rec) {
        _simpan_riwayat(*doy, baca_catatan(*rec));
      }
    }
  }
}

void DailyReport::catat_masuk(std::string_view jenis, int64_t jumlah) {
  int i = indeks(MASUK, jenis);
  if (i >= 0 && jumlah > 0) masuk[i] = simpanan::tambah_jenuh(masuk[i], jumlah);
}

void DailyReport::catat_keluar(std::string_view jenis, int64_t jumlah) {
  int i = indeks(KELUAR, jenis);
  if (i >= 0 && jumlah > 0) keluar[i] = simpanan::tambah_jenuh(keluar[i], jumlah);
}

// Keeps one sum per id. +3 and then -3 leaves an entry of 0, which tutup_hari puts in neither
// list.
void DailyReport::catat_relasi(std::string_view npc_id, int64_t delta) {
  if (npc_id.empty() || delta == 0) return;
  for (auto& [id, n] : relasi) {
    if (id == npc_id) {
      n = simpanan::tambah_jenuh(n, delta);
      return;
    }
  }
  relasi.emplace_back(std::string(npc_id), delta);
}

int64_t DailyReport::total_masuk() { return simpanan::tambah_jenuh(masuk[0], masuk[1]); }
int64_t DailyReport::total_keluar() { return simpanan::tambah_jenuh(keluar[0], keluar[1]); }

// Replaces the record of a day that is already there, so the list holds each day once and the
// lookup in catatan_hari is unambiguous.
void DailyReport::_simpan_riwayat(int64_t doy, Catatan c) {
  for (auto& [d, rec] : riwayat) {
    if (d == doy) {
      rec = c;
      return;
    }
  }
  riwayat.emplace_back(doy, c);
}

// The order matters: history and report both read the running figures, which are cleared last.
// `senyap` suppresses only the report; the history is still written. Without a calendar there is
// no history entry and the report carries day 0.
void DailyReport::tutup_hari(const std::string& label) {
  GameCalendar* cal = GameCalendar::instance.get();
  if (cal) {
    _simpan_riwayat(cal->day_of_year(),
                    {total_masuk(), total_keluar(), PadaroState::total_pendapatan});
  }
  if (!senyap) {
    eng::Array naik, turun;
    // Changes of +2 for a, -1 for b and 0 for c give a in naik, b in turun and c in neither.
    for (const auto& [id, n] : relasi) {
      if (n > 0) naik.push_back(id);
      if (n < 0) turun.push_back(id);
    }
    pending = eng::Dictionary{
        {"label", label},
        {"hari", cal ? cal->day : 0},
        {"hari_total", cal ? cal->get_total_day() : 0},
        {"masuk", _dict_masuk()},
        {"keluar", _dict_keluar()},
        {"naik", std::move(naik)},
        {"turun", std::move(turun)},
    };
  }
  masuk = {0, 0};
  keluar = {0, 0};
  relasi.clear();
}

eng::Dictionary DailyReport::ambil() {
  eng::Dictionary out = std::move(pending);
  // A moved-from dictionary need not be empty, so it is replaced explicitly; a second call then
  // returns an empty one and leaves `tampil` alone.
  pending = eng::Dictionary();
  if (!out.empty()) tampil = out;
  return out;
}

// From here on to_dict no longer saves the report that was shown.
void DailyReport::selesai() { tampil.clear(); }

eng::Dictionary DailyReport::catatan_hari(int64_t doy) {
  GameCalendar* cal = GameCalendar::instance.get();
  // The current day is answered from the running figures, even if a record for that number is
  // already stored. Other days come from the history, and a day without a record gives an empty
  // dictionary.
  if (cal && cal->day_of_year() == doy) {
    return catatan_dict({total_masuk(), total_keluar(), PadaroState::total_pendapatan});
  }
  for (const auto& [d, rec] : riwayat) {
    if (d == doy) return catatan_dict(rec);
  }
  return {};
}

}  // namespace padaro
