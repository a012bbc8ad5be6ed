/*
 * Runs the one village quest a player can hold, from taking an offer to handing it in, cancelling
 * it or missing its deadline. Its state lives in GameFlags: queries about the running quest go
 * through aktif(), which reads the record afresh, checks it with baca() and hides a finished or
 * expired one. ambil() overwrites whatever record is stored, so an expired delivery costs
 * reputation only if periksa_gagal() runs before a new quest is taken. A finished record stays
 * stored until it is replaced or its deadline has passed.
 */
#include "quests/daily_quest.hpp"

#include <algorithm>
#include <cstdint>

#include "activities/fish_db.hpp"
#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/quest_bantu.hpp"
#include "stall/bulat_uang.hpp"
#include "stall/daily_report.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_state.hpp"
#include "stall/review_warung.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

using eng::Dictionary;

namespace {

int hari_ini() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? cal->get_total_day() : 0;
}

bool malam() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal && cal->phase == Phase::MALAM;
}

// Compares with today for equality, so a day stamp lapses by itself on the next day and needs no
// clearing. A missing or non-integer flag counts as not today.
bool flag_hari_ini(const char* kunci) {
  const eng::Variant* v = GameFlags::flags.find(kunci);
  return v && v->is_int() && v->as_int() == hari_ini();
}

bool jenis_dikenal(std::string_view t) {
  return t == "bungkus" || t == "ikan" || t == "serangga" || t == "bantu";
}

Dictionary tersimpan() {
  const eng::Variant* v = GameFlags::flags.find(DailyQuest::KUNCI);
  return v ? DailyQuest::baca(*v) : Dictionary{};
}

void simpan(const Dictionary& q) { GameFlags::set_flag(DailyQuest::KUNCI, q); }

// A help quest is for its day only: it lapses once night falls on its last day.
bool bantu_lewat(const Dictionary& q, int hari) {
  if (q.get_string("tipe") != "bantu" || q.get_bool("selesai")) return false;
  // With a last day of 12 the job runs through day 12 until night. A finished one is excluded
  // above and goes only on day 13, through habis().
  const int b = DailyQuest::batas(q);
  return hari > b || (hari == b && malam());
}

bool habis(const Dictionary& q, int hari) { return hari > DailyQuest::batas(q) || bantu_lewat(q, hari); }

}  // namespace

// --- Reading a record ------------------------------------------------------------------------------

Dictionary DailyQuest::baca(const eng::Variant& v) {
  if (!v.is_dictionary()) return {};
  const Dictionary d = v.as_dictionary();
  const std::string tipe = d.get_string("tipe");
  const std::string npc = d.get_string("npc");
  if (!jenis_dikenal(tipe) || npc.empty()) return {};
  // The result is built from known keys only, so anything else in the stored record is dropped.
  Dictionary q;
  q["tipe"] = tipe;
  q["npc"] = npc;
  if (tipe == "bantu") {
    const std::string job = d.get_string("bantu");
    if (job.empty()) return {};
    q["bantu"] = job;
    q["item"] = "";
    q["jumlah"] = int64_t{0};
  } else {
    const std::string item = d.get_string("item");
    const int64_t jumlah = simpanan::angka_di(d, "jumlah", simpanan::Jenis::JUMLAH);
    // A delivery of nothing could be handed in for free.
    if (item.empty() || jumlah < 1) return {};
    q["item"] = item;
    q["jumlah"] = jumlah;
  }
  using simpanan::Jenis;
  constexpr std::pair<const char*, Jenis> ANGKA[] = {
      {"nilai_jual", Jenis::UANG}, {"hadiah", Jenis::UANG},   {"hadiah_min", Jenis::UANG}, {"hari", Jenis::HARI},
      {"durasi", Jenis::JUMLAH},   {"batas", Jenis::HARI},    {"bintang", Jenis::POIN},
  };
  for (const auto& [kunci, jenis] : ANGKA) {
    const eng::Variant* x = d.find(kunci);
    // A value of the wrong type leaves its key out instead of rejecting the record; readers then
    // use their fallback, as batas() turns to `hari`.
    if (!x || !x->is_int()) continue;
    const int64_t n = *simpanan::angka(*x, jenis);
    // A negative sum becomes 0, so a stored reward of -500 cannot take money out of the drawer.
    q[kunci] = jenis == Jenis::UANG ? std::max<int64_t>(n, 0) : n;
  }
  q["judul"] = d.get_string("judul");
  q["selesai"] = d.get_bool("selesai");
  return q;
}

int64_t DailyQuest::bulat(int64_t x) { return bulat_uang(x, BULAT_HADIAH); }

int DailyQuest::batas(const Dictionary& q) {
  for (const char* k : {"batas", "hari"}) {
    if (const eng::Variant* v = q.find(k); v && v->is_int()) {
      // The limits make the cast to int lossless. -1 lies before day 0, so a record without a
      // usable day counts as expired at once.
      return static_cast<int>(std::clamp<int64_t>(v->as_int(), -1, INT32_MAX));
    }
  }
  return -1;
}

// --- Taking ------------------------------------------------------------------------------------------

bool DailyQuest::sudah_ambil_hari_ini() { return flag_hari_ini(KUNCI_HARI); }
bool DailyQuest::sudah_reroll_hari_ini() { return flag_hari_ini(KUNCI_REROLL); }

// Both tests are needed: after a hand-in aktif() is empty, and only the day stamp then blocks a
// second quest on the same day.
bool DailyQuest::bisa_ambil() { return !sudah_ambil_hari_ini() && aktif().empty(); }

bool DailyQuest::reroll_tersedia() { return bisa_ambil() && !sudah_reroll_hari_ini(); }

bool DailyQuest::ambil(int i) {
  if (!bisa_ambil()) return false;
  // The list is rebuilt here, so i counts into the offers as the game state makes them now.
  const std::vector<Dictionary> daftar = tawaran();
  if (i < 0 || size_t(i) >= daftar.size()) return false;
  Dictionary q = daftar[size_t(i)];
  const int hari = hari_ini();
  const int64_t durasi = std::clamp<int64_t>(q.get_int("durasi", DURASI_MIN), 1, INT32_MAX);
  q["selesai"] = false;
  // The day of taking counts as the first: taken on day 10 with 3 days, the last day is 12. A help
  // job with 1 day ends on day 10 itself.
  q["batas"] = int64_t{hari} + durasi - 1;
  simpan(q);
  GameFlags::set_flag(KUNCI_HARI, int64_t{hari});
  return true;
}

bool DailyQuest::reroll() {
  if (!reroll_tersedia()) return false;
  // Only the stamp is stored; tawaran() finds it and mixes an extra key into that day's seed.
  GameFlags::set_flag(KUNCI_REROLL, int64_t{hari_ini()});
  return true;
}

// --- The running quest -------------------------------------------------------------------------------

Dictionary DailyQuest::aktif() {
  Dictionary q = tersimpan();
  if (q.empty() || q.get_bool("selesai") || habis(q, hari_ini())) return {};
  return q;
}

int DailyQuest::sisa_hari() {
  const Dictionary q = aktif();
  if (q.empty()) return 0;
  // A loaded deadline can sit at the far end of the calendar.
  return int(std::min<int64_t>(int64_t{batas(q)} - hari_ini() + 1, INT32_MAX));
}

bool DailyQuest::untuk(std::string_view npc_id) {
  const Dictionary q = aktif();
  return !q.empty() && !npc_id.empty() && q.get_string("npc") == npc_id;
}

bool DailyQuest::punya_barang() {
  const Dictionary q = aktif();
  if (q.empty() || q.get_string("tipe") == "bantu") return false;
  return Inventory::count(q.get_string("item")) >= q.get_int("jumlah");
}

// With no quest running the record is empty, and its missing kind does not equal "bantu".
bool DailyQuest::bantu_aktif() { return aktif().get_string("tipe") == "bantu"; }

int64_t DailyQuest::serahkan(std::string_view npc_id) {
  Dictionary q = aktif();
  if (!untuk(npc_id) || !punya_barang()) return 0;
  // The goods leave the bag before any money moves, so a failed removal ends here with nothing
  // paid.
  if (!Inventory::remove(q.get_string("item"), q.get_int("jumlah"))) return 0;
  const int64_t hadiah = q.get_int("hadiah");
  PadaroState::siapkan_kas();
  PadaroState::terima_tunai(hadiah);
  DailyReport::catat_masuk("quest", hadiah);
  // Once this is stored aktif() comes back empty, so a second call returns 0 and cannot pay again.
  q["selesai"] = true;
  simpan(q);
  return hadiah;
}

int64_t DailyQuest::bantu_selesai(std::string_view npc_id, int bintang) {
  Dictionary q = aktif();
  if (q.get_string("tipe") != "bantu" || q.get_string("npc") != npc_id || npc_id.empty() || bintang < 1) return 0;
  // More than 3 stars are paid and recorded as 3; fewer than 1 were refused above, with the quest
  // still running.
  bintang = std::min(bintang, 3);
  const int64_t upah = QuestBantu::upah_bintang(q.get_string("bantu"), bintang);
  PadaroState::siapkan_kas();
  PadaroState::terima_receh(upah);
  DailyReport::catat_masuk("quest", upah);
  GameFlags::set_flag(QuestBantu::kunci_minggu(npc_id), int64_t{hari_ini()});
  q["selesai"] = true;
  q["bintang"] = int64_t{bintang};
  simpan(q);
  return upah;
}

std::string DailyQuest::buruan(std::string_view jenis) {
  const Dictionary q = aktif();
  if (q.empty() || q.get_string("tipe") != jenis || jenis == "bantu") return {};
  const std::string item = q.get_string("item");
  // The hunt stops at two pieces at most: a quest for 1 names its item until the bag holds 1, a
  // quest for 5 only until it holds 2.
  return Inventory::count(item) < std::min<int64_t>(q.get_int("jumlah"), 2) ? item : std::string{};
}

std::string DailyQuest::Pesan::tampil() const { return SmsInbox::teks_tampil(eng::Dictionary{{"teks", teks}, {"isi", isi}}); }

DailyQuest::Pesan DailyQuest::periksa_gagal() {
  const eng::Variant* v = GameFlags::flags.find(KUNCI);
  if (!v) return {};
  // baca() builds a record of its own, so q stays usable after the flag behind v is erased.
  const Dictionary q = baca(*v);
  if (q.empty()) {
    // An unreadable record is dropped without penalty: nobody can say what was missed.
    GameFlags::flags.erase(KUNCI);
    return {};
  }
  if (!habis(q, hari_ini())) return {};
  // Erased before the outcome is worked out, so a repeated call finds no record and the penalty
  // falls only once.
  GameFlags::flags.erase(KUNCI);
  if (q.get_bool("selesai")) return {};
  const std::string nama = nama_npc(q.get_string("npc"));
  if (q.get_string("tipe") == "bantu") {
    return {"Quest bantuan tidak sempat dikerjakan, %s terpaksa mengurusnya sendiri. Tidak apa-apa, besok ada "
            "quest baru.",
            {nama}};
  }
  // A stall already without good name loses nothing more, and the message says only what it lost.
  const int64_t sebelum = PadaroState::reputasi;
  // 10 drops to 4, and 4 drops to 0, which the message reports as a loss of 4. The test keeps a
  // negative reputation as it is, where the floor of 0 would raise it.
  if (sebelum > 0) PadaroState::reputasi = std::max<int64_t>(sebelum - DENDA_REPUTASI, 0);
  ReviewWarung::tambah(1, ReviewWarung::komentar(1, "delivery"));
  const int64_t turun = sebelum - PadaroState::reputasi;
  if (turun <= 0) return {"Quest gagal: batas waktu lewat, %s tidak sampai.", {nama}};
  return {"Quest gagal: batas waktu lewat, %s tidak sampai. Reputasi warung turun %d.", {nama, turun}};
}

std::string DailyQuest::batalkan() {
  if (aktif().empty()) return tr("Tidak ada quest yang berjalan.");
  PadaroState::siapkan_kas();
  // The bank is tried only when the drawer returns false. Nothing has been erased yet, so if both
  // refuse the quest goes on.
  if (!PadaroState::bayar_dari_kas(BIAYA_BATAL) && !PadaroState::bank_keluar(BIAYA_BATAL, "Batal quest")) {
    return trf("Uang tidak cukup untuk membatalkan quest (%s).", PadaroState::rupiah(BIAYA_BATAL));
  }
  DailyReport::catat_keluar("padaro", BIAYA_BATAL);
  GameFlags::flags.erase(KUNCI);
  // Clearing the day stamp too lets the player take another quest today. The reroll stamp stays,
  // so a used reroll is not given back.
  GameFlags::flags.erase(KUNCI_HARI);
  return {};
}

// --- Texts ---------------------------------------------------------------------------------------------

std::string DailyQuest::judul(const Dictionary& q) {
  // The stored `judul` is not read: the title comes from the other fields, which must be filled in
  // before this is called.
  const std::string tipe = q.get_string("tipe");
  if (tipe == "bantu") return QuestBantu::judul(q.get_string("bantu"));
  const std::string item = q.get_string("item");
  const std::string npc = nama_npc(q.get_string("npc"));
  if (tipe == "bungkus") {
    std::string isi;
    for (const std::string& s : NasiBungkus::isi(item)) {
      if (!isi.empty()) isi += ", ";
      isi += tr(NasiBungkus::nama_isian(s));
    }
    return trf("Antar %d nasi bungkus (%s) ke %s", q.get_int("jumlah"), isi, npc);
  }
  return trf("Antar %d ekor %s ke %s", q.get_int("jumlah"),
                      tr(nama_barang(item)), npc);
}

std::string DailyQuest::nama_barang(std::string_view item_id) {
  if (NasiBungkus::adalah(item_id)) return "Nasi Bungkus";
  return FishDB::nama_barang(item_id);
}

std::string DailyQuest::nama_npc(std::string_view npc_id) {
  const std::string nama = NpcData::get_npc(npc_id).get_string("nama");
  return nama.empty() ? std::string(npc_id) : nama;
}

std::vector<std::string> DailyQuest::penerima_dikenal() {
  std::vector<std::string> out;
  for (const char* id : PENERIMA) {
    if (Relationship::sudah_kenal(id)) out.emplace_back(id);
  }
  // Keeps the list from being empty, which the offers rely on when they pick an entry by a drawn
  // index.
  if (out.empty()) out.emplace_back("pak_damar");
  return out;
}

bool DailyQuest::serangga_terbuka() { return GameFlags::has(FLAG_SERANGGA); }

}  // namespace padaro
