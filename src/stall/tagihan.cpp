/*
 * Works out, announces and settles the stall's two utility bills. harian looks at the calendar day
 * and calls kirim_pengingat for the running period or bayar for the one just ended; both take
 * their sums from total_jenis, which adds the carried arrears to the amount from besar. The shared
 * state is in GameFlags: a flag per period and step keeps harian from repeating that step, and
 * "tunggak_" plus the kind holds the unpaid rest.
 */
#include "stall/tagihan.hpp"

#include <algorithm>
#include <cmath>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/text_format.hpp"
#include "phone/sms_inbox.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

std::string flag_periode(const char* awal, int64_t p) { return awal + std::to_string(p); }

}  // namespace

int64_t Tagihan::periode() {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return 0;
  return int64_t(cal->year - 1) * 3 + int64_t(cal->season);
}

eng::Dictionary Tagihan::besar(int64_t p) {
  // The seed depends on p alone, so the amounts need not be stored. Electricity is drawn before
  // water, and swapping the two would change the bills of existing games. A first draw of 3 gives
  // 20000 + 3 * 5000 = 35000.
  eng::RandomNumberGenerator rng(uint64_t(7919 + p * 104729));
  const int64_t listrik = 20000 + rng.randi_range(0, 6) * 5000;
  const int64_t air = 10000 + rng.randi_range(0, 5) * 2500;
  return eng::Dictionary{{"listrik", listrik}, {"air", air}};
}

int64_t Tagihan::tunggakan(std::string_view jenis) {
  const eng::Variant* v = GameFlags::flags.find("tunggak_" + std::string(jenis));
  if (!v) return 0;
  // Arrears come from the slot: a float only counts when it is whole.
  if (v->is_float() && v->as_float() != std::floor(v->as_float())) return 0;
  const std::optional<int64_t> n = simpanan::angka(*v, simpanan::Jenis::UANG);
  return n && *n >= 0 ? *n : 0;
}

int64_t Tagihan::total_jenis(int64_t p, std::string_view jenis) {
  return besar(p).get_int(std::string(jenis)) + tunggakan(jenis);
}

void Tagihan::harian() {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return;
  const int64_t p = periode();
  if (cal->day == HARI_NOTIF) {
    const std::string f = flag_periode("tagihan_notif_", p);
    if (GameFlags::has(f)) return;
    GameFlags::set_flag(f, true);
    kirim_pengingat(p);
  } else if (cal->day == 1 && p > 0) {
    // On day 1 the calendar already counts the new season, so the bill is that of p - 1: with p =
    // 4 the flag is tagihan_lunas_3 and bayar(3) runs. Period 0 has no season before it to pay
    // for.
    const std::string f = flag_periode("tagihan_lunas_", p - 1);
    if (GameFlags::has(f)) return;
    GameFlags::set_flag(f, true);
    bayar(p - 1);
  }
}

void Tagihan::kirim_pengingat(int64_t p) {
  SmsInbox* inbox = SmsInbox::instance.get();
  if (!inbox) return;
  const int64_t l = total_jenis(p, "listrik"), a = total_jenis(p, "air");
  inbox->send(PENGIRIM_NOTIF,
              "Pengingat tagihan bulan ini (7 hari lagi musim berganti):\nListrik: %s\nAir: %s\n"
              "Total: %s\nOtomatis dibayar saat musim berganti dari saldo bank, lalu uang tunai. "
              "Pastikan saldo cukup, {panggilan}.",
              {}, {}, eng::Array{PadaroState::rupiah(l), PadaroState::rupiah(a), PadaroState::rupiah(l + a)});
}

void Tagihan::bayar(int64_t q) {
  struct Jenis {
    std::string_view id;
    const char* catatan;
    const char* pengirim;
  };
  for (const Jenis& j : {Jenis{"listrik", "Tagihan listrik", PENGIRIM_LISTRIK}, Jenis{"air", "Tagihan air", PENGIRIM_AIR}}) {
    PadaroState::siapkan_kas();
    const int64_t tagihan = total_jenis(q, j.id);
    int64_t sisa = tagihan;
    // With a bill of 45000, 30000 in the bank and 10000 in cash, sisa falls to 15000 and then to
    // 5000. A negative balance counts as 0, and a refused withdrawal leaves sisa as it was, so the
    // cash is tried for all of it.
    const int64_t dari_bank = std::min(std::max<int64_t>(PadaroState::saldo_bank, 0), sisa);
    if (dari_bank > 0 && PadaroState::bank_keluar(dari_bank, j.catatan)) sisa -= dari_bank;
    if (sisa > 0) {
      const int64_t dari_kas = std::min(PadaroState::total_kas(), sisa);
      if (dari_kas > 0 && PadaroState::bayar_dari_kas(dari_kas)) sisa -= dari_kas;
    }
    const int64_t dibayar = tagihan - sisa;
    DailyReport::catat_keluar("padaro", dibayar);
    // tagihan already includes the old arrears, so sisa replaces the flag and is not added to it.
    // A bill paid in full writes 0.
    GameFlags::set_flag("tunggak_" + std::string(j.id), sisa);

    SmsInbox* inbox = SmsInbox::instance.get();
    if (!inbox) continue;
    const std::string catatan = j.catatan;
    if (sisa == 0) {
      inbox->send(j.pengirim, "%s musim ini %s sudah dibayar otomatis. Terima kasih, {panggilan}!", {}, {},
                  eng::Array{catatan, PadaroState::rupiah(tagihan)});
    } else {
      inbox->send(j.pengirim,
                  "%s %s baru terbayar %s. Kurang %s, akan ditagihkan lagi bulan depan. Segera isi saldo, {panggilan}!",
                  {}, {},
                  eng::Array{catatan, PadaroState::rupiah(tagihan), PadaroState::rupiah(dibayar),
                             PadaroState::rupiah(sisa)});
    }
  }
}

}  // namespace padaro
