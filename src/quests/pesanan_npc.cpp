/*
 * Carries a villager's rice-pack order from the offer by text message to payment or expiry. harian
 * first clears what has lapsed, then compares the plan from rencana with the offers already made
 * and lets buat store and send at most one. terima turns an offer into an order, tolak drops it,
 * and serahkan trades the packs for the reward. The lists are not kept in memory: they are read
 * from GameFlags through baca_daftar, which repairs them, and written back whole. Only the message
 * texts are cached, loaded at first use.
 */
#include "quests/pesanan_npc.hpp"

#include <algorithm>
#include <memory>

#include "activities/katalog_json.hpp"
#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/daily_quest.hpp"
#include "shell/tutorial_director.hpp"
#include "stall/bulat_uang.hpp"
#include "stall/daily_report.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

using eng::Array;
using eng::Dictionary;

namespace {

int hari_ini() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? cal->get_total_day() : 0;
}

// The order messages in each villager's voice.
struct Teks {
  std::map<std::string, std::vector<std::string>> alasan;
  std::string alasan_umum = "Lagi pengin nasi bungkus dari warungmu nih, {panggilan}.";
  std::map<std::string, std::string> kecewa;
  std::string kecewa_umum = "Pesananku kemarin nggak jadi datang, ya. Ya sudah, lain kali saja.";
};

// Holds the cache behind a function so that teks, which fills it, and muat_ulang, which empties
// it, reach the same pointer.
std::unique_ptr<Teks>& teks_dimuat() {
  static std::unique_ptr<Teks> t;
  return t;
}

// Loads the texts on the first call. The reference is good only until muat_ulang, so don't keep it
// across calls.
const Teks& teks() {
  std::unique_ptr<Teks>& t = teks_dimuat();
  if (!t) {
    auto out = std::make_unique<Teks>();
    const nlohmann::json j = katalog::muat(PesananNpc::PATH);
    std::vector<std::string> warnings;
    // Writes to ke only when the value is a non-empty text. A damaged common line therefore keeps
    // its built-in default, and a damaged list entry leaves x empty and is skipped.
    auto teks_dari = [&](const nlohmann::json& v, const std::string& apa, std::string& ke) {
      if (v.is_string() && !v.get<std::string>().empty()) ke = v.get<std::string>();
      else warnings.push_back(std::string(PesananNpc::PATH) + ": " + apa + " should be a text");
    };
    if (const auto a = j.find("alasan"); a != j.end() && a->is_object()) {
      for (const auto& [npc, daftar] : a->items()) {
        if (!daftar.is_array()) {
          warnings.push_back(std::string(PesananNpc::PATH) + ": alasan." + npc + " should be a list");
          continue;
        }
        for (const nlohmann::json& s : daftar) {
          std::string x;
          teks_dari(s, "alasan." + npc, x);
          if (!x.empty()) out->alasan[npc].push_back(std::move(x));
        }
      }
    }
    if (const auto k = j.find("kecewa"); k != j.end() && k->is_object()) {
      for (const auto& [npc, s] : k->items()) {
        // A damaged line is left out, so the villager says the common one instead of nothing.
        std::string x;
        teks_dari(s, "kecewa." + npc, x);
        if (!x.empty()) out->kecewa[npc] = std::move(x);
      }
    }
    if (const auto a = j.find("alasan_umum"); a != j.end()) teks_dari(*a, "alasan_umum", out->alasan_umum);
    if (const auto k = j.find("kecewa_umum"); k != j.end()) teks_dari(*k, "kecewa_umum", out->kecewa_umum);
    katalog::laporkan("PesananNpc", warnings);
    t = std::move(out);
  }
  return *t;
}

bool berisi(const std::vector<std::string>& v, std::string_view s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// A stored record, type-checked: a villager, a list of packs, a whole-number reward and last
// day. Empty when it cannot be read.
Dictionary baca_rekaman(const eng::Variant& v, const char* kunci_batas) {
  if (!v.is_dictionary()) return {};
  const Dictionary d = v.as_dictionary();
  const std::string npc = d.get_string("npc");
  const eng::Variant* isi = d.find("isi");
  const eng::Variant* hadiah = d.find("hadiah");
  const eng::Variant* batas = d.find(kunci_batas);
  if (npc.empty() || !isi || !isi->is_array() || !hadiah || !hadiah->is_int() || !batas || !batas->is_int()) return {};
  Array packs;
  for (const eng::Variant& p : *isi->array_ptr()) {
    // A pack that is no text counts as a pack that cannot be made: dropped with its share.
    packs.push_back(p.string_ptr() ? *p.string_ptr() : std::string{});
  }
  Dictionary out;
  const int64_t hari_batas = *simpanan::angka(*batas, simpanan::Jenis::HARI);
  out["npc"] = npc;
  out["hari"] = simpanan::angka_di(d, "hari", simpanan::Jenis::HARI, hari_batas);
  out[kunci_batas] = hari_batas;
  out["isi"] = packs;
  // A negative reward becomes 0, so a delivery can't take money from the player.
  out["hadiah"] = std::max<int64_t>(*simpanan::angka(*hadiah, simpanan::Jenis::UANG), 0);
  return out;
}

// Reads a stored list, repairs it (valid packs only, the reward scaled to them) and stores the
// repair back.
std::vector<Dictionary> baca_daftar(const char* kunci, const char* kunci_batas) {
  // A missing key means an empty list and is left missing. Any other state that needs repair is
  // written back, so even a plain lookup such as daftar can change GameFlags.
  const eng::Variant* v = GameFlags::flags.find(kunci);
  if (!v) return {};
  bool berubah = false;
  Array mentah;
  if (const Array* a = v->array_ptr()) {
    mentah = *a;
  } else if (v->is_dictionary() && std::string_view(kunci) == PesananNpc::KUNCI) {
    // An older save kept one order as a single record.
    if (!v->as_dictionary().empty()) mentah.push_back(*v);
    berubah = true;
  } else {
    // Anything else can't be read as a list; it counts as empty and is overwritten with an empty
    // one.
    berubah = true;
  }
  std::vector<Dictionary> out;
  for (const eng::Variant& r : mentah) {
    Dictionary d = baca_rekaman(r, kunci_batas);
    if (d.empty()) {
      berubah = true;
      continue;
    }
    const Array semua = d.get_array("isi");
    Array valid;
    for (const eng::Variant& p : semua) {
      // string_ptr can't be null here: baca_rekaman has put a string in place of every pack that
      // was no text.
      if (PesananNpc::isi_valid(*p.string_ptr())) valid.push_back(p);
    }
    if (valid.empty()) {
      berubah = true;
      continue;
    }
    if (valid.size() != semua.size()) {
      // Each pack carries an equal share of the reward. With 50000 for three packs of which two
      // are valid, 100000 / 3 is about 33333, rounded to 33500. The count before dropping must be
      // the divisor, so this comes before isi is replaced.
      d["hadiah"] = PesananNpc::bulat(d.get_int("hadiah") * int64_t(valid.size()), int64_t(semua.size()));
      d["isi"] = valid;
    }
    // Catches repairs made inside the record, such as a clamped number, a dropped key or a scaled
    // reward. Once berubah is set the comparison is skipped, as the list will be stored anyway.
    if (!berubah && !(eng::Variant(d) == r)) berubah = true;
    out.push_back(std::move(d));
  }
  if (berubah) {
    Array simpan;
    for (const Dictionary& d : out) simpan.push_back(d);
    GameFlags::set_flag(kunci, simpan);
  }
  return out;
}

void simpan_daftar(const char* kunci, const std::vector<Dictionary>& daftar) {
  Array a;
  for (const Dictionary& d : daftar) a.push_back(d);
  GameFlags::set_flag(kunci, a);
}

// Removes the villager's record, keeping the others in their order; whether one was there.
bool buang(const char* kunci, std::vector<Dictionary> daftar, std::string_view npc_id) {
  const auto it = std::remove_if(daftar.begin(), daftar.end(), [&](const Dictionary& d) { return d.get_string("npc") == npc_id; });
  // With no match nothing is written, and the caller gets false.
  if (it == daftar.end()) return false;
  daftar.erase(it, daftar.end());
  simpan_daftar(kunci, daftar);
  return true;
}

// Gives the first record of the villager, or an empty dictionary, which callers test for as
// "none". An empty id never matches.
Dictionary cari(const std::vector<Dictionary>& daftar, std::string_view npc_id) {
  for (const Dictionary& d : daftar) {
    if (!npc_id.empty() && d.get_string("npc") == npc_id) return d;
  }
  return {};
}

// Numbers the seasons across years, so a plan from the same season of another year isn't taken for
// the current one. With 3 seasons, year 2 and season value 1 give (2 - 1) * 3 + 1 = 4.
int64_t musim_ke() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? int64_t(cal->year - 1) * GameCalendar::SEASON_COUNT + int(cal->season) : 0;
}

int hari_musim() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? cal->day : 1;
}

// A stored plan, type-checked; empty when it cannot be read.
Dictionary baca_rencana(const eng::Variant* v) {
  if (!v || !v->is_dictionary()) return {};
  const Dictionary d = v->as_dictionary();
  const eng::Variant* musim = d.find("musim");
  const eng::Variant* hari = d.find("hari");
  const eng::Variant* dibuat = d.find("dibuat");
  if (!musim || !musim->is_int() || !hari || !hari->is_array() || !dibuat || !dibuat->is_int()) return {};
  for (const eng::Variant& h : *hari->array_ptr()) {
    // One day outside the season rejects the whole plan; rencana then draws a new one with
    // `dibuat` at 0.
    if (!h.is_int() || h.as_int() < 1 || h.as_int() > GameCalendar::DAYS_PER_SEASON) return {};
  }
  Dictionary out = d;
  out["musim"] = *simpanan::angka(*musim, simpanan::Jenis::HARI);
  out["dibuat"] = *simpanan::angka(*dibuat, simpanan::Jenis::JUMLAH);
  return out;
}

// Sent untranslated with its values, so the message reads in the language the player has when
// reading it.
void kirim(std::string_view npc_id, const std::string& teks, const Array& isi = {}) {
  if (SmsInbox* inbox = SmsInbox::instance.get()) {
    inbox->send(PesananNpc::nama_npc(npc_id), teks, {}, Dictionary{{"pesanan", true}}, isi);
  }
}

// "1) Nasi Putih, Ayam Goreng" a line, each dish name a value of its own.
eng::Variant daftar_sms(const std::vector<std::string>& isi) {
  std::vector<eng::Variant> baris;
  for (size_t i = 0; i < isi.size(); ++i) {
    std::vector<eng::Variant> nama;
    for (const std::string& s : NasiBungkus::isi(isi[i])) nama.emplace_back(NasiBungkus::nama_isian(s));
    baris.emplace_back(SmsInbox::teks_isi("%d) %s", Array{int64_t(i + 1), SmsInbox::daftar(nama, ", ")}));
  }
  return SmsInbox::daftar(baris, "\n");
}

}  // namespace

// --- Days ----------------------------------------------------------------------------------------------

Dictionary PesananNpc::rencana() {
  const int64_t musim = musim_ke();
  const Dictionary lama = baca_rencana(GameFlags::flags.find(KUNCI_RENCANA));
  if (!lama.empty() && lama.get_int("musim") == musim) return lama;
  const int total = hari_ini();
  const int hari = hari_musim();
  // In the first season the plan starts on the first day offers are made.
  const int hari_mulai_game = MIN_HARI_GAME - (total - hari);
  const int awal = std::clamp(std::max(hari, hari_mulai_game), 1, GameCalendar::DAYS_PER_SEASON);
  const int sisa = GameCalendar::DAYS_PER_SEASON - awal + 1;
  eng::RandomNumberGenerator rng;
  rng.randomize();
  // The cap at sisa leaves at least one day for each slice below; late in a season the plan can be
  // shorter than PER_MUSIM_MIN.
  const int n = std::min(PER_MUSIM_MIN + int(rng.randi_range(0, PER_MUSIM_MAKS - PER_MUSIM_MIN)), sisa);
  Array hari_hari;
  for (int i = 0; i < n; ++i) {
    // Cuts the remaining days into n slices and draws one day from each, which spreads the offers
    // and keeps the days different and ascending. With awal 4, sisa 10 and n 3 the slices are 4 to
    // 6, 7 to 9 and 10 to 13. Multiplying before dividing spreads the remainder, so the last slice
    // ends on the season's last day.
    const int dari = awal + i * sisa / n;
    const int sampai = awal + (i + 1) * sisa / n - 1;
    hari_hari.push_back(rng.randi_range(dari, sampai));
  }
  Dictionary r{{"musim", musim}, {"hari", hari_hari}, {"dibuat", int64_t{0}}};
  GameFlags::set_flag(KUNCI_RENCANA, r);
  return r;
}

void PesananNpc::harian() {
  // Runs before the early returns, so deadlines count even on days without offers, and before
  // buat, so that lapsed records no longer take up places under MAKS_AKTIF.
  periksa_kedaluwarsa();
  if (hari_ini() < MIN_HARI_GAME || TutorialDirector::perlu()) return;
  Dictionary r = rencana();
  int64_t jatuh_tempo = 0;
  for (const eng::Variant& h : r.get_array("hari")) {
    // Counts the planned days reached so far, not just today, so a missed one is made up later.
    // With days 5, 9 and 14 and none made, day 10 gives 2: one offer goes out now and another at
    // the next call.
    if (h.as_int() <= hari_musim()) ++jatuh_tempo;
  }
  if (r.get_int("dibuat") >= jatuh_tempo) return;
  std::vector<std::string> calon;
  for (const char* id : DailyQuest::PENERIMA) {
    if (Relationship::sudah_kenal(id) && !untuk(id) && tawaran_dari(id).empty()) calon.emplace_back(id);
  }
  if (calon.empty()) return;
  const std::string& npc = calon[size_t(eng::randi_range(0, int64_t(calon.size()) - 1))];
  // A refused offer leaves `dibuat` as it was, so the plan stays behind and the next call tries
  // again.
  if (buat(npc).empty()) return;
  r["dibuat"] = r.get_int("dibuat") + 1;
  GameFlags::set_flag(KUNCI_RENCANA, r);
}

bool PesananNpc::periksa_kedaluwarsa() {
  const int hari = hari_ini();
  std::vector<Dictionary> tawaran = tawaran_daftar();
  const size_t n_tawaran = tawaran.size();
  // The last day itself still counts: a record lapses only when that day is before today. Offers
  // go without a message or lost points, and they don't affect the return value.
  std::erase_if(tawaran, [&](const Dictionary& d) { return d.get_int("kadaluarsa") < hari; });
  if (tawaran.size() != n_tawaran) simpan_daftar(KUNCI_TAWARAN, tawaran);

  std::vector<Dictionary> pesanan = daftar();
  std::vector<Dictionary> tetap;
  std::vector<std::string> lewat;
  for (Dictionary& d : pesanan) {
    if (d.get_int("batas") < hari) lewat.push_back(d.get_string("npc"));
    else tetap.push_back(std::move(d));
  }
  if (lewat.empty()) return false;
  // The expired orders leave the store before points and messages are handled, so a second call
  // can't punish the same order twice.
  simpan_daftar(KUNCI, tetap);
  const Teks& t = teks();
  for (const std::string& npc : lewat) {
    Relationship::tambah(npc, POIN_GAGAL);
    const auto k = t.kecewa.find(npc);
    kirim(npc, k != t.kecewa.end() ? k->second : t.kecewa_umum);
  }
  return true;
}

// --- Offers and orders ---------------------------------------------------------------------------------

std::vector<std::string> PesananNpc::susun_isi(std::string_view npc_id, int n, eng::RandomNumberGenerator& rng) {
  // Draws from the whole of LAUK, whatever the stall shows now; buat passes the displayed sides
  // instead.
  return susun_isi(npc_id, n, rng, std::vector<std::string>(LAUK.begin(), LAUK.end()));
}

std::vector<std::string> PesananNpc::susun_isi(std::string_view npc_id, int n, eng::RandomNumberGenerator& rng,
                                               const std::vector<std::string>& pool) {
  const std::vector<std::string> tidak = NpcData::daftar_tidak_suka(npc_id);
  const std::vector<std::string> suka = NpcData::daftar_suka(npc_id);
  std::vector<std::string> boleh;
  std::vector<std::string> favorit;
  for (const std::string& s : pool) {
    // Skipping repeats gives every allowed side the same chance however often the pool names it.
    // favorit is filled after this test, so it holds only sides that are also in boleh.
    if (berisi(tidak, s) || berisi(boleh, s)) continue;
    boleh.push_back(s);
    if (berisi(suka, s)) favorit.push_back(s);
  }
  auto acak = [&](const std::vector<std::string>& v) -> const std::string& {
    return v[size_t(rng.randi_range(0, int64_t(v.size()) - 1))];
  };
  std::vector<std::string> out;
  // The tries are limited because the checks below may reject every draw. The result can hold
  // fewer than n packs or none, so callers must use its size and not n.
  for (int coba = 0; coba < 80 && int(out.size()) < n && !boleh.empty(); ++coba) {
    // One or two sides, but never more than there are to choose from. The loop below collects
    // different sides and would not end if k were larger than boleh.
    const size_t k = 1 + size_t(rng.randi_range(0, int64_t(std::min<size_t>(2, boleh.size())) - 1));
    std::vector<std::string> lauk;
    // In about 60% of the tries the first side is a favourite; the rest are drawn from all allowed
    // sides, which may bring in a favourite too.
    if (!favorit.empty() && rng.randf() < 0.6) lauk.push_back(acak(favorit));
    while (lauk.size() < k) {
      const std::string& s = acak(boleh);
      if (!berisi(lauk, s)) lauk.push_back(s);
    }
    lauk.insert(lauk.begin(), PadaroMenu::NASI);
    const std::string id = NasiBungkus::buat_id(lauk);
    if (!isi_valid(id)) continue;
    // Repeats are refused in the first 60 tries and accepted after that, so a small choice can
    // still fill the order. With one allowed side and n = 3, the first pack comes at try 0 and the
    // same pack again at tries 60 and 61.
    if (berisi(out, id) && coba < 60) continue;
    // Asks about the pack as a whole, beyond the single sides already filtered above.
    if (NasiBungkus::selera(npc_id, id) == "tidak_suka") continue;
    out.push_back(id);
  }
  return out;
}

Dictionary PesananNpc::buat(std::string_view npc_id, eng::RandomNumberGenerator* rng) {
  std::vector<Dictionary> tawaran = tawaran_daftar();
  // Keeps the rule of one offer or one order per villager; both lists must be checked, as the
  // record moves from one to the other.
  if (npc_id.empty() || untuk(npc_id) || !cari(tawaran, npc_id).empty()) return {};
  // Open offers count together with accepted orders, so the player could accept every open offer
  // and still stay within MAKS_AKTIF.
  if (jumlah_aktif() + int(tawaran.size()) >= MAKS_AKTIF || !etalase_siap()) return {};
  eng::RandomNumberGenerator sendiri;
  if (!rng) {
    sendiri.randomize();
    rng = &sendiri;
  }
  const int n = 1 + int(rng->randi_range(0, MAKS_BUNGKUS - 1));
  // Only sides on display now are asked for. Later changes to the display don't alter the stored
  // offer.
  const std::vector<std::string> isi = susun_isi(npc_id, n, *rng, lauk_etalase());
  if (isi.empty()) return {};
  Array packs;
  for (const std::string& p : isi) packs.push_back(p);
  const int hari = hari_ini();
  // The reward is fixed here and stored; terima copies it, so a later price change doesn't touch
  // an order already offered.
  const int64_t hadiah = hadiah_isi(isi);
  Dictionary tawar{{"npc", std::string(npc_id)}, {"hari", int64_t{hari}}, {"kadaluarsa", int64_t{hari + TAWARAN_HARI}},
                   {"isi", packs}, {"hadiah", hadiah}};
  tawaran.push_back(tawar);
  simpan_daftar(KUNCI_TAWARAN, tawaran);
  GameFlags::set_flag(KUNCI_TERAKHIR, int64_t{hari});

  const Teks& t = teks();
  const auto a = t.alasan.find(std::string(npc_id));
  const std::string alasan =
      a != t.alasan.end() && !a->second.empty() ? a->second[size_t(rng->randi_range(0, int64_t(a->second.size()) - 1))]
                                                : t.alasan_umum;
  // The values must follow the order of the placeholders: reason, pack count, pack list, days,
  // reward. The last line must keep the wording of PENUTUP, since teks_tawaran recognises an offer
  // by it.
  kirim(npc_id,
        "%s\nTolong bikinin %d nasi bungkus:\n%s\nAntar ke aku kapan saja dalam %d hari setelah kamu terima. Aku "
        "bayar lebih: %s!\n(Pilih Terima atau Tolak di bawah pesan ini.)",
        Array{alasan, int64_t(isi.size()), daftar_sms(isi), int64_t{BATAS_HARI}, PadaroState::rupiah(hadiah)});
  return tawar;
}

bool PesananNpc::terima(std::string_view npc_id) {
  const Dictionary t = tawaran_dari(npc_id);
  if (t.empty() || untuk(npc_id)) return false;
  std::vector<Dictionary> pesanan = daftar();
  // Only accepted orders count here, as the offer being accepted gives up its own place. A refusal
  // leaves the offer open.
  if (int(pesanan.size()) >= MAKS_AKTIF) return false;
  const int hari = hari_ini();
  // The delivery time starts at acceptance, not at the offer: accepted on day 10, the order has
  // `batas` 15 and expires in the first check from day 16 on.
  pesanan.push_back(Dictionary{{"npc", std::string(npc_id)}, {"hari", int64_t{hari}},
                               {"batas", int64_t{hari} + BATAS_HARI}, {"isi", t.get_array("isi")},
                               {"hadiah", t.get_int("hadiah")}});
  simpan_daftar(KUNCI, pesanan);
  buang(KUNCI_TAWARAN, tawaran_daftar(), npc_id);
  return true;
}

// Declining costs no points and leaves `dibuat` in the plan alone, so the declined offer counts as
// made and isn't replaced.
bool PesananNpc::tolak(std::string_view npc_id) {
  if (npc_id.empty()) return false;
  return buang(KUNCI_TAWARAN, tawaran_daftar(), npc_id);
}

int64_t PesananNpc::serahkan(std::string_view npc_id) {
  const Dictionary p = pesanan_untuk(npc_id);
  if (p.empty() || !punya_barang(npc_id)) return 0;
  // Every pack was counted first, so no removal can fail half-way and lose the others.
  for (const auto& [id, n] : kebutuhan(npc_id)) Inventory::remove(id, n);
  // Taken from the record read at the start. The order itself must stay stored until the packs are
  // removed, because kebutuhan reads it again; it is dropped last.
  const int64_t hadiah = p.get_int("hadiah");
  PadaroState::siapkan_kas();
  PadaroState::terima_tunai(hadiah);
  DailyReport::catat_masuk("pesanan", hadiah);
  Relationship::tambah(npc_id, POIN_SUKSES);
  buang(KUNCI, daftar(), npc_id);
  return hadiah;
}

std::vector<Dictionary> PesananNpc::daftar() { return baca_daftar(KUNCI, "batas"); }
std::vector<Dictionary> PesananNpc::tawaran_daftar() { return baca_daftar(KUNCI_TAWARAN, "kadaluarsa"); }
Dictionary PesananNpc::tawaran_dari(std::string_view npc_id) { return cari(tawaran_daftar(), npc_id); }
Dictionary PesananNpc::pesanan_untuk(std::string_view npc_id) { return cari(daftar(), npc_id); }

int PesananNpc::sisa_hari(const Dictionary& pesanan) {
  // 0 covers both the last day and a deadline already past. The clamp also keeps a huge stored
  // number within int.
  return int(std::clamp<int64_t>(pesanan.get_int("batas") - hari_ini(), 0, INT32_MAX));
}

std::map<std::string, int64_t> PesananNpc::kebutuhan(std::string_view npc_id) {
  std::map<std::string, int64_t> out;
  // Equal packs add up: two of pack A and one of pack B give A 2, B 1. No order gives an empty
  // map.
  for (const std::string& p : isi_dari(pesanan_untuk(npc_id))) ++out[p];
  return out;
}

bool PesananNpc::punya_barang(std::string_view npc_id) {
  const std::map<std::string, int64_t> perlu = kebutuhan(npc_id);
  // Needed because all_of is true for an empty map, and a villager without an order would seem to
  // be served.
  if (perlu.empty()) return false;
  return std::all_of(perlu.begin(), perlu.end(), [](const auto& e) { return Inventory::count(e.first) >= e.second; });
}

// --- Texts and checks ----------------------------------------------------------------------------------

std::string PesananNpc::daftar_teks(const std::vector<std::string>& isi) {
  std::string out;
  for (size_t i = 0; i < isi.size(); ++i) {
    if (i) out += '\n';
    out += eng::formatv("%d) %s", int(i + 1), NasiBungkus::ringkasan(isi[i]));
  }
  return out;
}

bool PesananNpc::isi_valid(std::string_view pack_id) {
  const std::vector<std::string> isi = NasiBungkus::isi(pack_id);
  // Rice alone fails on the size, and two sides without rice fail on the second test.
  return isi.size() >= 2 && berisi(isi, PadaroMenu::NASI);
}

std::vector<std::string> PesananNpc::lauk_etalase() {
  std::vector<std::string> out;
  for (const std::string& s : PadaroState::etalase) {
    // Rice and other dishes outside LAUK are left out, and a dish displayed twice counts once, so
    // the draw in susun_isi isn't weighted by stock.
    if (!berisi(out, s) && std::find(LAUK.begin(), LAUK.end(), s) != LAUK.end()) out.push_back(s);
  }
  return out;
}

bool PesananNpc::etalase_siap() { return berisi(PadaroState::etalase, PadaroMenu::NASI) && !lauk_etalase().empty(); }

std::string PesananNpc::nama_npc(std::string_view npc_id) { return DailyQuest::nama_npc(npc_id); }

void PesananNpc::muat_ulang() { teks_dimuat().reset(); }

bool PesananNpc::teks_tawaran(std::string_view teks) {
  // An offer sent in English ends in the translated line.
  return teks.find(PENANDA) != std::string_view::npos || teks.find(tr(PENUTUP)) != std::string_view::npos;
}

int64_t PesananNpc::bulat(int64_t pembilang, int64_t penyebut) { return bulat_uang(pembilang, penyebut, BULAT_HADIAH); }

int64_t PesananNpc::hadiah_isi(const std::vector<std::string>& isi) {
  const PadaroMenu& menu = PadaroMenu::muat();
  int64_t biaya = 0;
  for (const std::string& p : isi) {
    // Every part is priced by itself from the menu, and repeated packs are paid for each time.
    for (const std::string& bagian : NasiBungkus::isi(p)) biaya += menu.harga(bagian);
  }
  // Rounding is done once on the total, not per pack: a cost of 12100 gives 36300, which becomes
  // 36500.
  return bulat(biaya * HADIAH_KALI + HADIAH_BONUS * int64_t(isi.size()));
}

// A record without a list under `isi`, such as the empty one for "no order", gives an empty
// result, so callers needn't check first.
std::vector<std::string> PesananNpc::isi_dari(const Dictionary& rekaman) {
  std::vector<std::string> out;
  if (const eng::Variant* v = rekaman.find("isi"); v && v->is_array()) {
    for (const eng::Variant& p : *v->array_ptr()) {
      if (const std::string* s = p.string_ptr()) out.push_back(*s);
    }
  }
  return out;
}

}  // namespace padaro
