/*
 * Loads villager records from JSON into rows that hold only checked fields, then answers questions
 * about portraits, gifts, birthdays and small talk from those rows. Reading happens once, inside
 * the first call to DATA(): baca_baris settles the name and hands every other field to
 * baca_bidang, which drops a bad one with a warning. Answers also depend on the calendar, the game
 * flags and the player profile; without a calendar, uniforms, today's birthday and timed chatter
 * switch off. Asking for small talk is not a pure query: obrolan_untuk sets a game flag when it
 * hands out a once-only line.
 */
#include "villagers/npc_data.hpp"

#include <algorithm>
#include <charconv>
#include <set>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "core/teks.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/text_format.hpp"
#include "quests/dani_polisi.hpp"
#include "stall/nasi_bungkus.hpp"
#include "story/event_kampung.hpp"

namespace padaro {

namespace {

// Ordered: a range table's bands are read in the order they are written.
using json = nlohmann::ordered_json;

constexpr std::string_view AREA = "NpcData";

// Pairs the record's path with the caller's warning list. It holds a view and a reference, so it
// must not outlive either; baca_baris keeps one only for the length of its call.
struct Pembaca {
  std::string_view sumber;
  std::vector<std::string>& warnings;

  void warn(std::string_view key, std::string_view msg) {
    warnings.push_back(std::string(sumber) + ": " + std::string(key) + " " + std::string(msg));
  }
};

// All or nothing: a single element that is not text rejects the whole list, while an empty list is
// accepted. Callers can therefore tell a malformed list (nullopt) from one with no lines.
std::optional<eng::Array> daftar_teks(const json& v) {
  if (!v.is_array()) return std::nullopt;
  eng::Array out;
  for (const json& e : v) {
    if (!e.is_string()) return std::nullopt;
    out.push_back(e.get<std::string>());
  }
  return out;
}

// A plain list of lines, or a table from range key to a list of lines.
std::optional<eng::Variant> entri_obrolan(const json& v) {
  // The list form is tried first. If it fails, only an object can still pass, and one bad band
  // there rejects the entire table.
  if (auto daftar = daftar_teks(v)) return eng::Variant(std::move(*daftar));
  if (!v.is_object()) return std::nullopt;
  eng::Dictionary tabel;
  for (const auto& [kunci, isi] : v.items()) {
    auto daftar = daftar_teks(isi);
    if (!daftar) return std::nullopt;
    tabel.set(kunci, std::move(*daftar));
  }
  return eng::Variant(std::move(tabel));
}

// The flag is required because obrolan_untuk builds the once-only mark from it. The other three
// fields may be absent but must be text when present. A missing "teks" passes here and is skipped
// when lines are chosen.
std::optional<eng::Dictionary> baca_khusus(const json& v) {
  if (!v.is_object()) return std::nullopt;
  auto flag = v.find("flag");
  if (flag == v.end() || !flag->is_string() || flag->get_ref<const std::string&>().empty()) return std::nullopt;
  eng::Dictionary d{{"flag", flag->get<std::string>()}};
  for (const char* key : {"teks", "fase", "tanpa_flag"}) {
    auto it = v.find(key);
    if (it == v.end()) continue;
    if (!it->is_string()) return std::nullopt;
    d.set(key, it->get<std::string>());
  }
  return d;
}

// The type test comes first so that get is never called on text or null. A value written as 2.0 is
// a float to the JSON library and fails.
bool bilangan_dalam(const json& v, int64_t lo, int64_t hi) {
  return v.is_number_integer() && v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
}

// Checks one field by its key and converts it. An empty result means the field is left out of the
// row, so later lookups treat it as if it had never been written; the rest of the record still
// loads.
std::optional<eng::Variant> baca_bidang(const std::string& key, const json& v, Pembaca& r) {
  auto salah = [&](std::string_view msg) -> std::optional<eng::Variant> {
    r.warn(key, msg);
    return std::nullopt;
  };
  if (key == "bustup") {
    if (v.is_string()) return eng::Variant(v.get<std::string>());
    if (!v.is_object()) return salah("is neither a path nor a set of paths");
    eng::Dictionary set;
    for (const char* k : {"normal", "seragam", "seragam_polisi"}) {
      auto it = v.find(k);
      if (it != v.end() && it->is_string()) set.set(k, it->get<std::string>());
    }
    // The sizes differ when an entry was skipped for its name or its type. With "normal" and one
    // unknown key, set holds 1 and v holds 2: the warning is given, but "normal" is still kept.
    if (set.size() != v.size()) r.warn(key, "has entries that are not paths of normal, seragam or seragam_polisi");
    if (set.empty()) return std::nullopt;
    return eng::Variant(std::move(set));
  }
  // An empty list is valid and differs from a missing field: _pakai_seragam then finds no day off
  // and puts the uniform on all week.
  if (key == "hari_tanpa_seragam") {
    if (!v.is_array()) return salah("is not a list of weekdays");
    eng::Array hari;
    for (const json& e : v) {
      if (!bilangan_dalam(e, 0, 6)) return salah("holds a weekday outside 0-6");
      hari.push_back(e.get<int64_t>());
    }
    return eng::Variant(std::move(hari));
  }
  if (key == "malam_santai") {
    if (!v.is_boolean()) return salah("is not true or false");
    return eng::Variant(v.get<bool>());
  }
  if (key == "ulang_tahun") {
    // The contains checks must stay ahead of v["musim"] and v["hari"], because indexing a const
    // JSON object with an absent key is undefined behaviour.
    if (!v.is_object() || !v.contains("musim") || !v.contains("hari") || !bilangan_dalam(v["musim"], 0, 2) ||
        !bilangan_dalam(v["hari"], 1, GameCalendar::DAYS_PER_SEASON)) {
      return salah("needs musim 0-2 and hari 1-28");
    }
    return eng::Variant(eng::Dictionary{{"musim", v["musim"].get<int64_t>()}, {"hari", v["hari"].get<int64_t>()}});
  }
  if (key == "tipe") {
    if (v != "teman" && v != "romantis") return salah("is neither \"teman\" nor \"romantis\"");
    return eng::Variant(v.get<std::string>());
  }
  if (key == "poin_hadiah") {
    if (!v.is_object()) return salah("is not a table of points");
    eng::Dictionary poin;
    for (const char* k : {"suka", "normal", "tidak_suka"}) {
      auto it = v.find(k);
      if (it == v.end()) continue;
      // A bad number costs only its own entry; the other point values stay in the table.
      if (!bilangan_dalam(*it, -100, 100)) {
        r.warn(key, std::string(k) + " is not a whole number within -100-100");
        continue;
      }
      poin.set(k, it->get<int64_t>());
    }
    return eng::Variant(std::move(poin));
  }
  // Must be tested before the "obrolan_" prefix below, which would also match this key and refuse
  // its list of objects. Here a bad entry is dropped alone and the others are kept.
  if (key == "obrolan_khusus") {
    if (!v.is_array()) return salah("is not a list");
    eng::Array entri;
    for (const json& e : v) {
      if (auto d = baca_khusus(e)) {
        entri.push_back(std::move(*d));
      } else {
        r.warn(key, "has an entry without a flag or with a field that is not text");
      }
    }
    return eng::Variant(std::move(entri));
  }
  if (key == "seragam_saat" || key == "romantis_untuk" || key == "butuh_flag") {
    if (!v.is_string()) return salah("is not text");
    return eng::Variant(v.get<std::string>());
  }
  // The open "reaksi_" prefix lets a record hold the keys reaksi_hadiah assembles from a taste, as
  // well as "reaksi_ulang_tahun" and "reaksi_campur".
  if (key == "suka" || key == "tidak_suka" || key.starts_with("reaksi_")) {
    auto daftar = daftar_teks(v);
    if (!daftar) return salah("is not a list of texts");
    return eng::Variant(std::move(*daftar));
  }
  if (key == "obrolan" || key.starts_with("obrolan_")) {
    auto entri = entri_obrolan(v);
    if (!entri) return salah("is neither a list of lines nor a table of point ranges");
    return entri;
  }
  return salah("is not a villager field");
}

// Accepts null, so the result of find can be passed straight in. A missing field, a value that is
// not a list and an empty list all come out as an empty vector, which callers take as the cue for
// their default lines.
std::vector<std::string> teks_dari(const eng::Variant* v) {
  std::vector<std::string> out;
  if (const eng::Array* a = v ? v->array_ptr() : nullptr) {
    for (const eng::Variant& e : *a) {
      if (const std::string* s = e.string_ptr()) out.push_back(*s);
    }
  }
  return out;
}

bool ada_di(const eng::Dictionary& baris, const char* key, std::string_view item) {
  const eng::Variant* v = baris.find(key);
  const eng::Array* a = v ? v->array_ptr() : nullptr;
  return a && std::any_of(a->begin(), a->end(), [&](const eng::Variant& e) {
           const std::string* s = e.string_ptr();
           return s && *s == item;
         });
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A number of a range key; text that is no number reads as 0.
int64_t angka(std::string_view s) {
  s = trim(s);
  int64_t n = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole text must be consumed: " 20 " gives 20 after trimming, while "12x" stops before the
  // end and gives 0.
  return ec == std::errc() && p == s.data() + s.size() ? n : 0;
}

std::string nama_fase() {
  const GameCalendar* cal = GameCalendar::instance.get();
  // The phase's enum value is the index into FASE_KUNCI, so the two must keep the same order. The
  // resulting name also becomes part of the chatter keys and is compared with an entry's "fase".
  return cal ? NpcData::FASE_KUNCI[static_cast<int>(cal->phase)] : "";
}

}  // namespace

const std::vector<std::string>& NpcData::REAKSI_ULTAH_BAWAAN() {
  static const std::vector<std::string> lines = {
      "Wah, {nama_item}! Ini hadiah ulang tahunku, ya? Terima kasih, {panggilan}!",
      "Hadiah ulang tahun ya? {nama_item}... terima kasih banyak, {panggilan}!",
  };
  return lines;
}

const std::vector<std::string>& NpcData::REAKSI_CAMPUR_BAWAAN() {
  static const std::vector<std::string> lines = {
      "Sebenarnya ada isi yang aku kurang suka... tapi kamu sudah repot-repot ngasih, jadi aku terima. Makasih "
      "ya, {panggilan}.",
  };
  return lines;
}

// Only a record that is not an object or lacks a usable name is rejected outright. Other faults
// are added to warnings, and the row is returned without those fields.
std::optional<eng::Dictionary> NpcData::baca_baris(const json& j, std::string_view sumber,
                                                   std::vector<std::string>& warnings) {
  Pembaca r{sumber, warnings};
  if (!j.is_object()) {
    r.warn("record", "is not an object");
    return std::nullopt;
  }
  auto nama = j.find("nama");
  if (nama == j.end() || !nama->is_string() || nama->get_ref<const std::string&>().empty()) {
    r.warn("nama", "is missing or not text");
    return std::nullopt;
  }
  eng::Dictionary baris{{"nama", nama->get<std::string>()}};
  for (const auto& [key, v] : j.items()) {
    // The name is already stored, and baca_bidang would report it as an unknown field.
    if (key == "nama") continue;
    if (auto nilai = baca_bidang(key, v, r)) baris.set(key, std::move(*nilai));
  }
  return baris;
}

// The static is built on the first call and never changes afterwards, so references into it, such
// as those from get_npc, stay valid until the program shuts down. A villager whose record fails is
// absent from the table, and the others still load.
const eng::Dictionary& NpcData::DATA() {
  static const eng::Dictionary data = [] {
    eng::Dictionary d;
    for (const char* id : URUTAN) {
      const std::string path = std::string(FOLDER) + id + ".json";
      std::optional<std::string> teks = eng::Resources::read_text(path);
      // Parsing with exceptions turned off gives a discarded value for broken text, and an
      // unreadable file becomes null, so the one test below covers both.
      json j = teks ? json::parse(*teks, nullptr, false) : json();
      if (j.is_discarded() || j.is_null()) {
        eng::log::error(AREA, path + " is missing or not JSON");
        continue;
      }
      std::vector<std::string> warnings;
      std::optional<eng::Dictionary> baris = baca_baris(j, path, warnings);
      for (const std::string& w : warnings) eng::log::warn(AREA, w);
      if (baris) d.set(id, std::move(*baris));
    }
    return d;
  }();
  return data;
}

// An unknown id yields a shared empty row rather than a failure, which lets callers chain lookups
// without a check. Each of them must make sense for an empty row.
const eng::Dictionary& NpcData::get_npc(std::string_view id) {
  static const eng::Dictionary kosong;
  const eng::Variant* row = DATA().find(eng::Variant(id));
  const eng::Dictionary* d = row ? row->dictionary_ptr() : nullptr;
  return d ? *d : kosong;
}

// Accepts the exact name or that name as the last word of a longer one. For row name "Joko", "Pak
// Joko" matches because the character at 8 - 4 - 1 = 3 is a space; "PakJoko" does not. An empty
// row name is refused first, as every text ends with it.
bool NpcData::cocok_nama(std::string_view nama_baris, std::string_view nama) {
  if (nama_baris.empty()) return false;
  if (nama == nama_baris) return true;
  return nama.size() > nama_baris.size() && nama.ends_with(nama_baris) &&
         nama[nama.size() - nama_baris.size() - 1] == ' ';
}

std::string NpcData::id_dari_nama(std::string_view nama) {
  // The first match wins, so when one villager's name is the last word of another's, the table's
  // order decides.
  for (const auto& entry : DATA()) {
    const eng::Dictionary* row = entry.second.dictionary_ptr();
    if (row && cocok_nama(row->get_string("nama"), nama)) return entry.first.as_string();
  }
  return {};
}

// The rules run from strongest to weakest, and the first that applies decides. A relaxed night
// beats everything. A list of days without uniform then settles the matter alone, so the weekend
// and "seragam_saat" rules below are not consulted: with the list [6], weekday 5 is a uniform day,
// though without the list it would be free.
bool NpcData::_pakai_seragam(const eng::Dictionary& baris) {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return false;
  if (baris.get_bool("malam_santai") && cal->phase == Phase::MALAM) return false;
  const int hari = cal->get_weekday();
  if (const eng::Variant* libur = baris.find("hari_tanpa_seragam"); libur && libur->is_array()) {
    return !libur->array_ptr()->has(eng::Variant(hari));
  }
  if (hari >= 5) return false;
  if (baris.get_string("seragam_saat") == "hari_kerja") return true;
  // Without "hari_kerja", the uniform is worn only in the morning phase of weekdays 0 to 4.
  return cal->phase == Phase::PAGI;
}

std::string NpcData::bustup_untuk_nama(std::string_view nama) {
  const std::string id = id_dari_nama(nama);
  if (id.empty()) return {};
  return bustup_baris(id, get_npc(id));
}

// An empty result stands for no portrait, whether the field is absent, the path is empty or the
// file is missing.
std::string NpcData::bustup_baris(std::string_view id, const eng::Dictionary& baris) {
  const eng::Variant* bustup = baris.find("bustup");
  if (!bustup) return {};
  std::string path;
  if (const std::string* s = bustup->string_ptr()) {
    path = *s;
  } else if (const eng::Dictionary* set = bustup->dictionary_ptr(); set && !set->empty()) {
    const bool seragam = _pakai_seragam(baris) && set->has("seragam");
    const eng::Variant* p = set->find(seragam ? "seragam" : "normal");
    // A set without the wanted entry falls back to its first one, so a set holding only "seragam"
    // shows it outside uniform hours too. The read in baca_bidang guarantees that a set is not
    // empty.
    path = p ? p->as_string() : set->begin()->second.as_string();
    // This replaces the uniform only; at times when no uniform is worn the choice above stands.
    if (seragam && set->has("seragam_polisi") && DaniPolisi::aktif()) path = set->get_string("seragam_polisi");
  }
  if (path.empty()) return {};
  if (!eng::Resources::exists(path)) {
    // The badge falls back to initials; the broken record is named once a run.
    static std::set<std::string> dikabarkan;
    // insert reports true only for a path not seen before. The key is the path, so two villagers
    // naming the same missing file produce one warning.
    if (dikabarkan.insert(path).second) {
      eng::log::warn("NpcData", std::string(FOLDER) + std::string(id) + ".json: 'bustup' names '" + path +
                                    "', which is missing; initials are shown instead");
    }
    return {};
  }
  return path;
}

// A row without "butuh_flag" is available from the start, and so is an unknown id, since its row
// is empty.
bool NpcData::tersedia(std::string_view id) {
  const std::string flag = get_npc(id).get_string("butuh_flag");
  return flag.empty() || GameFlags::has(flag);
}

bool NpcData::romantis(std::string_view id) {
  const eng::Dictionary& baris = get_npc(id);
  if (baris.get_string("tipe") != "romantis") return false;
  const std::string untuk = baris.get_string("romantis_untuk");
  if (untuk.empty()) return true;
  // Compares two yes/no answers: "cowok" needs a COWOK player, and any other text needs a player
  // who is not.
  return (untuk == "cowok") == (PlayerProfile::gender == PlayerProfile::Gender::COWOK);
}

// Items that NasiBungkus recognises are judged there and skip the villager's lists. For the rest
// "suka" is checked first, so an item in both lists counts as liked. The returned word matters
// beyond this method: reaksi_hadiah appends it to "reaksi_" to find the lines.
std::string NpcData::selera(std::string_view id, std::string_view item_id) {
  if (NasiBungkus::adalah(item_id)) return NasiBungkus::selera(id, item_id);
  const eng::Dictionary& baris = get_npc(id);
  if (ada_di(baris, "suka", item_id)) return "suka";
  if (ada_di(baris, "tidak_suka", item_id)) return "tidak_suka";
  return "normal";
}

std::vector<std::string> NpcData::daftar_suka(std::string_view id) { return teks_dari(get_npc(id).find("suka")); }

std::vector<std::string> NpcData::daftar_tidak_suka(std::string_view id) {
  return teks_dari(get_npc(id).find("tidak_suka"));
}

eng::Dictionary NpcData::ulang_tahun(std::string_view id) { return get_npc(id).get_dictionary("ulang_tahun"); }

std::vector<std::string> NpcData::ulang_tahun_pada(int musim, int hari) {
  std::vector<std::string> out;
  for (const auto& [id, row] : DATA()) {
    const eng::Dictionary* baris = row.dictionary_ptr();
    const eng::Variant* u = baris ? baris->find("ulang_tahun") : nullptr;
    const eng::Dictionary* d = u ? u->dictionary_ptr() : nullptr;
    // The default of -1 lies outside the ranges accepted on reading, seasons from 0 and days from
    // 1, so an absent value cannot match a real date. Several villagers may share one.
    if (d && d->get_int("musim", -1) == musim && d->get_int("hari", -1) == hari) out.push_back(id.as_string());
  }
  return out;
}

bool NpcData::ultah_hari_ini(std::string_view id) {
  const GameCalendar* cal = GameCalendar::instance.get();
  const eng::Dictionary u = ulang_tahun(id);
  return cal && !u.empty() && u.get_int("musim", -1) == static_cast<int>(cal->season) &&
         u.get_int("hari", -1) == cal->day;
}

std::vector<std::string> NpcData::reaksi_ultah(std::string_view id) {
  std::vector<std::string> lines = teks_dari(get_npc(id).find("reaksi_ulang_tahun"));
  // A list that is present but empty also gets the default lines, so the result is never empty.
  return lines.empty() ? REAKSI_ULTAH_BAWAAN() : lines;
}

std::string NpcData::teks_ulang_tahun(std::string_view id) {
  const eng::Dictionary u = ulang_tahun(id);
  if (u.empty()) return "-";
  return trf("Tgl %d %s", u.get_int("hari"),
                      GameCalendar::nama_musim(static_cast<int>(u.get_int("musim"))));
}

// Reads three key shapes, with both ends included: "40+" is 40 and up, "10-19" is 10 through 19,
// and "25" is exactly 25. The plus is tested first, then a single hyphen, and whatever is left is
// compared as one number.
bool NpcData::_dalam_rentang(std::string_view kunci, int64_t poin) {
  kunci = trim(kunci);
  if (kunci.ends_with('+')) return poin >= angka(kunci.substr(0, kunci.size() - 1));
  if (const size_t strip = kunci.find('-');
      strip != std::string_view::npos && kunci.find('-', strip + 1) == std::string_view::npos) {
    return poin >= angka(kunci.substr(0, strip)) && poin <= angka(kunci.substr(strip + 1));
  }
  return poin == angka(kunci);
}

// A plain list ignores the points. In a table every matching band adds its lines, so bands may
// overlap: with "0+" and "40+", 50 points give the lines of both, and 10 points only those of the
// first.
std::vector<std::string> NpcData::pilih_obrolan(const eng::Variant& entri, int64_t poin) {
  if (entri.is_array()) return teks_dari(&entri);
  std::vector<std::string> out;
  if (const eng::Dictionary* tabel = entri.dictionary_ptr()) {
    for (const auto& [kunci, isi] : *tabel) {
      const std::string* k = kunci.string_ptr();
      if (!k || !_dalam_rentang(*k, poin)) continue;
      for (std::string& s : teks_dari(&isi)) out.push_back(std::move(s));
    }
  }
  return out;
}

// Goes from the most particular chatter to the most general and returns the first non-empty set:
// special lines, village event, weekday with phase and map, weekday with phase, phase, then
// general. If nama is given, it receives the name of the source used. Calling this merely to look
// ahead can use up a special line.
std::vector<std::string> NpcData::obrolan_untuk(std::string_view id, const eng::Dictionary& baris, int64_t poin,
                                                std::string_view peta, std::string* nama) {
  const std::string fase = nama_fase();
  auto sebut = [&](std::string n) {
    if (nama) *nama = std::move(n);
  };
  if (const eng::Variant* khusus = baris.find("obrolan_khusus"); khusus && khusus->is_array()) {
    const eng::Array& entri = *khusus->array_ptr();
    // Walks backwards, so when several entries are ready the one written last is said first. The
    // decrement inside the condition lets the unsigned index stop cleanly at 0 and handles an
    // empty list.
    for (size_t i = entri.size(); i-- > 0;) {
      const eng::Dictionary* e = entri[i].dictionary_ptr();
      if (!e) continue;
      const std::string flag = e->get_string("flag");
      const std::string e_fase = e->get_string("fase");
      const std::string tanpa = e->get_string("tanpa_flag");
      const std::string teks = e->get_string("teks");
      // A line not yet written has nothing to say and must not use up its once-only turn.
      if (teks.empty() || !GameFlags::has(flag) || (!e_fase.empty() && e_fase != fase)) continue;
      if (!tanpa.empty() && GameFlags::has(tanpa)) continue;
      // The mark is made of villager, flag and phase, not of the text: id "joko", flag "panen" and
      // phase "pagi" give "lihat_joko_panen_pagi". Entries of one villager that share flag and
      // phase therefore share one turn, and rewording a line does not make it new.
      const std::string tanda = "lihat_" + std::string(id) + "_" + flag + "_" + e_fase;
      if (GameFlags::has(tanda)) continue;
      GameFlags::set_flag(tanda);
      sebut("khusus");
      return {teks};
    }
  }
  // A missing key and a table with no band for these points both come back empty, so either way
  // the search moves on to the next key.
  auto coba = [&](const std::string& key) {
    const eng::Variant* v = baris.find(key);
    return v ? pilih_obrolan(*v, poin) : std::vector<std::string>{};
  };
  if (const GameCalendar* cal = GameCalendar::instance.get()) {
    std::vector<std::string> kunci;
    // A running event takes precedence over the aftermath of one, and at most one of the two keys
    // is added. Being first in the list, it outranks the weekday keys.
    if (const EventKampung* e = EventKampung::berlangsung()) {
      kunci.push_back("obrolan_event_" + e->id);
    } else if (const EventKampung* p = EventKampung::pasca_acara()) {
      kunci.push_back("obrolan_event_" + p->id + "_selesai");
    }
    const std::string hari_fase = "obrolan_" + std::string(HARI_KUNCI[cal->get_weekday()]) + "_" + fase;
    kunci.push_back(hari_fase + "_" + std::string(peta));
    kunci.push_back(hari_fase);
    for (const std::string& k : kunci) {
      if (auto lines = coba(k); !lines.empty()) {
        sebut(k);
        return lines;
      }
    }
    // Kept out of the loop because the name reported here is the bare phase, not the full key.
    if (auto lines = coba("obrolan_" + fase); !lines.empty()) {
      sebut(fase);
      return lines;
    }
  }
  // Also the path taken without a calendar. "umum" is reported even if the row has no general
  // lines, so the caller must be ready for an empty list.
  sebut("umum");
  return coba("obrolan");
}

// Picks the lines by taste, with two exceptions checked first. A birthday replaces the usual
// reaction unless the gift is disliked, and a mixed NasiBungkus gets its own lines only when its
// taste is "normal". Each branch has a default, so the result is never empty.
std::vector<std::string> NpcData::reaksi_hadiah(std::string_view id, std::string_view item_id) {
  const eng::Dictionary& baris = get_npc(id);
  const std::string rasa = selera(id, item_id);
  if (rasa != "tidak_suka" && ultah_hari_ini(id)) return reaksi_ultah(id);
  if (rasa == "normal" && NasiBungkus::adalah(item_id) && NasiBungkus::campuran(id, item_id)) {
    std::vector<std::string> lines = teks_dari(baris.find("reaksi_campur"));
    return lines.empty() ? REAKSI_CAMPUR_BAWAAN() : lines;
  }
  // The taste completes the key: "suka" looks up "reaksi_suka". A new word returned by selera
  // needs no change here, only a matching list in the records.
  std::vector<std::string> lines = teks_dari(baris.find("reaksi_" + rasa));
  return lines.empty() ? std::vector<std::string>{TERIMA_KASIH} : lines;
}

}  // namespace padaro
