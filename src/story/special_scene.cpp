/*
 * Turns JSON records into scenes, decides whether a scene is due, and words its conditions for the
 * player. Reading goes from dari_json to baca_langkah for each step, and problems are collected as
 * warnings so that one bad field does not lose the scene. The two condition checks, cocok and
 * syarat_cerita_terpenuhi, share the private helpers, and they read the global calendar, flags,
 * relationships and reputation afresh at each call. Phases, weekdays, seasons and weather are bit
 * sets in which 0 means no restriction, and the name tables below follow the same bit order.
 */
#include "story/special_scene.hpp"

#include <array>
#include <cctype>
#include <climits>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "engine/resources.hpp"
#include "engine/text_format.hpp"
#include "engine/tiled_map.hpp"
#include "engine/translation_server.hpp"
#include "stall/padaro_state.hpp"
#include "story/pembaca_rekaman.hpp"
#include "villagers/relationship.hpp"
#include "weather/cuaca.hpp"

namespace padaro {

namespace {

using nlohmann::json;

// Indexed by a type's stored number, so the order must match the enum: DIALOG is 1 and finds the
// second name. The size follows TIPE_TERAKHIR, but a name left out at the end would still compile
// and leave a null pointer there.
constexpr std::array<const char*, SceneStep::TIPE_TERAKHIR + 1> NAMA_TIPE = {
    "NPC_DATANG", "DIALOG",     "NPC_PERGI",   "TUNGGU",      "HADAP",           "BERI_BARANG", "TAMBAH_RELASI",
    "SET_FLAG",   "KIRIM_SMS",  "NPC_JALAN",   "PEMAIN_PINDAH", "PEMAIN_JALAN",  "HADAP_ARAH",  "EMOTE",
    "SFX",        "FADE_HITAM", "FADE_TERANG", "PINDAH_MAP",  "TEKS_LAYAR",      "ILUSTRASI_INTRO", "SET_FASE",
    "POPUP_INFO", "MINIGAME",   "LONCAT",      "NPC_HILANG"};

// In this table and the three below, the index is the bit number in the stored set. A phase set of
// 5 has bits 0 and 2, so it reads "Pagi & Malam".
constexpr std::array<const char*, 3> NAMA_FASE = {"Pagi", "Siang", "Malam"};
constexpr std::array<const char*, 7> HARI_PENDEK = {"Sen", "Sel", "Rab", "Kam", "Jum", "Sab", "Min"};
constexpr std::array<const char*, 3> NAMA_MUSIM = {"Musim Panas", "Musim Cerah", "Musim Hujan"};
constexpr std::array<const char*, 3> NAMA_CUACA = {"cerah", "mendung", "hujan"};

// Amounts and bounds a hand-written record may hold; anything beyond is a typo.
constexpr int64_t JUMLAH_BATAS = int64_t{1} << 40;
constexpr int PRIORITAS_BATAS = 1000000;

bool bit(int set, int index) { return (set >> index) & 1; }

// The separator goes only between parts, so an empty list gives an empty text and a single part
// stands alone.
std::string gabung(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

// The names of the set bits of a set, translated, in bit order.
template <size_t N>
std::vector<std::string> nama_bit(int set, const std::array<const char*, N>& names) {
  std::vector<std::string> out;
  for (size_t i = 0; i < N; ++i) {
    if (bit(set, static_cast<int>(i))) out.push_back(tr(names[i]));
  }
  return out;
}

// Only a value that is not an object loses the step. Anything else yields a step whose unread
// fields keep their defaults.
std::optional<SceneStep> baca_langkah(const json& j, const std::string& sumber, std::vector<std::string>& warnings) {
  if (!j.is_object()) {
    warnings.push_back(sumber + ": not a step record; skipped");
    return std::nullopt;
  }
  SceneStep s;
  PembacaRekaman r(j, sumber, warnings);
  // Seeded with the default so that a missing or refused number leaves the step a DIALOG. The
  // range keeps the cast below within the enum.
  int tipe = static_cast<int>(s.tipe);
  r.bilangan("tipe", tipe, 0, SceneStep::TIPE_TERAKHIR);
  s.tipe = static_cast<SceneStep::Tipe>(tipe);
  r.teks("kunci_npc", s.kunci_npc);
  r.jalur("npc_scene", s.npc_scene);
  r.jalur("npc_scene_alt", s.npc_scene_alt);
  r.bilangan("hari_alt", s.hari_alt, 0, SpecialScene::SEMUA_HARI);
  r.benar("untuk_pemain", s.untuk_pemain);
  r.teks("titik_muncul", s.titik_muncul);
  r.teks("titik_tujuan", s.titik_tujuan);
  r.vektor("offset_muncul", s.offset_muncul);
  r.vektor("offset_tujuan", s.offset_tujuan);
  r.pecahan("kecepatan", s.kecepatan, 1.0, 5000.0);
  r.benar("hadap_lawan", s.hadap_lawan);
  r.bilangan("arah", s.arah, 0, 4);
  r.jalur("map_tujuan", s.map_tujuan);
  r.teks("spawn_tujuan", s.spawn_tujuan);
  r.jalur("file_dialog", s.file_dialog);
  r.pecahan("detik", s.detik, 0.0, 600.0);
  r.benar("lewati_saat_skip", s.lewati_saat_skip);
  r.bilangan("untuk_gender", s.untuk_gender, 0, 2);
  r.benar("tanpa_menunggu", s.tanpa_menunggu);
  r.teks("id", s.id);
  // The lower bound is negative on purpose of range: a step may carry an amount below zero as well
  // as above it.
  r.bilangan("jumlah", s.jumlah, -JUMLAH_BATAS, JUMLAH_BATAS);
  r.teks("teks", s.teks);
  r.teks("isi_sms", s.isi_sms);
  // A step that has nothing to act on is skipped when the scene plays: said here, once.
  if (s.tipe == SceneStep::Tipe::DIALOG) r.wajib("file_dialog", "the dialogue step is skipped");
  if (s.tipe == SceneStep::Tipe::NPC_DATANG) r.wajib("npc_scene", "the villager never arrives");
  r.unknown_keys();
  return s;
}

// A map file's name as a title: "scenes/maps/jalan_pasar" gives "Jalan Pasar".
std::string nama_dari_file(std::string_view path) {
  // Without a slash the whole path is the name. A dot in first place is not taken for an
  // extension, so such a name is not cut down to nothing.
  std::string_view name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
  if (size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  std::string out;
  bool awal = true;
  for (char c : name) {
    if (c == '_') c = ' ';
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of non-ASCII text can be.
    if (awal && c != ' ') c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    awal = c == ' ';
    out += c;
  }
  return out;
}

// An empty map and one whose resource does not exist both read as "anywhere". A map that stores no
// display name gets a title made from its file name.
std::string nama_peta(const std::string& map) {
  if (map.empty() || !eng::Resources::exists(map)) return tr("Mana saja");
  // Read as data: the name the map stores for its root, without building the map.
  eng::TiledMapData data = eng::TiledMap::read_map(map);
  std::string nama = data.properties.get_string("display_name");
  return nama.empty() ? nama_dari_file(map) : tr(nama);
}

std::string teks_fase(int fase) {
  // No bits and all bits mean the same to the player, so both get the short text instead of a list
  // of every phase.
  if (fase == 0 || fase == SpecialScene::SEMUA_FASE) return tr("Kapan saja");
  return gabung(nama_bit(fase, NAMA_FASE), " & ");
}

// Runs of consecutive days from Monday to Sunday; three or more read "first-last".
std::string teks_hari(int hari) {
  if (hari == 0 || hari == SpecialScene::SEMUA_HARI) return tr("Setiap hari");
  std::vector<std::string> parts;
  for (int i = 0; i < 7;) {
    if (!bit(hari, i)) {
      ++i;
      continue;
    }
    // Here j is pushed to the last day of the run that starts at i. The set 71 has bits 0, 1, 2
    // and 6 and reads "Sen-Rab, Min"; the set 3 is a run of two and reads "Sen, Sel". A run does
    // not wrap past Sunday, so 97 reads "Sen, Sab, Min".
    int j = i;
    while (j + 1 < 7 && bit(hari, j + 1)) ++j;
    if (j - i >= 2) {
      parts.push_back(tr(HARI_PENDEK[i]) + "-" + tr(HARI_PENDEK[j]));
    } else {
      for (int k = i; k <= j; ++k) parts.push_back(tr(HARI_PENDEK[k]));
    }
    i = j + 1;
  }
  return gabung(parts, ", ");
}

// Seasons and weather appear only when they restrict something, so a scene without either gives an
// empty text, which teks_info_singkat relies on to leave out the separator.
std::string teks_sifat(int musim, int cuaca) {
  std::vector<std::string> parts;
  if (musim != 0 && musim != SpecialScene::SEMUA_MUSIM) parts.push_back(gabung(nama_bit(musim, NAMA_MUSIM), " / "));
  if (cuaca != 0 && cuaca != SpecialScene::SEMUA_CUACA) {
    std::string s = trf("Cuaca %s", gabung(nama_bit(cuaca, NAMA_CUACA), " / "));
    // Overcast days come only in the rainy season.
    if (cuaca == 1 << static_cast<int>(Cuaca::Jenis::MENDUNG)) s += tr(" (hanya Musim Hujan)");
    parts.push_back(std::move(s));
  }
  return gabung(parts, ", ");
}

}  // namespace

const char* SceneStep::nama_tipe(Tipe t) {
  const int i = static_cast<int>(t);
  // The bounds are checked because an enum can hold a number cast from elsewhere; such a number
  // reads "?" and does not index past the table.
  return i >= 0 && i <= TIPE_TERAKHIR ? NAMA_TIPE[i] : "?";
}

std::optional<SpecialScene> SpecialScene::dari_json(const json& j, std::string_view sumber,
                                                    std::vector<std::string>& warnings) {
  if (!PembacaRekaman::punya_id(j)) return std::nullopt;

  SpecialScene s;
  PembacaRekaman r(j, sumber, warnings);
  r.teks("id", s.id);
  r.benar("aktif", s.aktif);
  r.teks("catatan", s.catatan);
  r.jalur("map", s.map);
  r.bilangan("hari_min", s.hari_min, 0, INT_MAX);
  r.bilangan("hari_max", s.hari_max, 0, INT_MAX);
  r.bilangan("fase", s.fase, 0, SEMUA_FASE);
  r.bilangan("hari_minggu", s.hari_minggu, 0, SEMUA_HARI);
  r.bilangan("musim", s.musim, 0, SEMUA_MUSIM);
  r.bilangan("cuaca", s.cuaca, 0, SEMUA_CUACA);
  r.teks("relasi_npc", s.relasi_npc);
  r.bilangan("relasi_level_min", s.relasi_level_min, 0, Relationship::LEVEL_MAKS);
  r.bilangan("relasi_poin_min", s.relasi_poin_min, 0, Relationship::POIN_MAKS);
  r.teks("butuh_flag", s.butuh_flag);
  r.teks("tanpa_flag", s.tanpa_flag);
  r.bilangan("jeda_hari", s.jeda_hari, 0, 30);
  r.bilangan("reputasi_min", s.reputasi_min, -JUMLAH_BATAS, JUMLAH_BATAS);
  r.benar("sekali", s.sekali);
  r.teks("kunci_sekali", s.kunci_sekali);
  r.bilangan("prioritas", s.prioritas, -PRIORITAS_BATAS, PRIORITAS_BATAS);
  if (const json* langkah = r.find("langkah")) {
    if (!langkah->is_array()) {
      // A scene with a malformed step list is still returned, with its conditions intact and no
      // steps.
      r.warn("langkah", "should be a list of steps");
    } else {
      for (size_t i = 0; i < langkah->size(); ++i) {
        const json& item = (*langkah)[i];
        if (item.is_null()) continue;  // an empty place in the list
        // The number is the place in the file's own list, with empty places counted. In [null, 5]
        // the warning names langkah[1], though no step was kept before it.
        const std::string where = eng::formatv("%s langkah[%d]", std::string(sumber), i);
        if (std::optional<SceneStep> step = baca_langkah(item, where, warnings)) s.langkah.push_back(std::move(*step));
      }
    }
  }
  r.jalur("musik", s.musik);
  r.unknown_keys();
  return s;
}

// The day is kept under the flag's name plus "@hari", so the flag "pesta" has its day under
// "pesta@hari".
int64_t SpecialScene::hari_flag(std::string_view flag) {
  return simpanan::angka_di(GameFlags::flags, std::string(flag) + AKHIRAN_HARI, simpanan::Jenis::HARI);
}

bool SpecialScene::_syarat_hari_total() const {
  const GameCalendar* cal = GameCalendar::instance.get();
  // Without a calendar there is no day to compare, so the limits are taken as met.
  if (!cal) return true;
  const int total = cal->get_total_day();
  // Both limits are inclusive, and 0 switches a limit off: with 5 and 10 the scene may play from
  // day 5 through day 10.
  if (hari_min > 0 && total < hari_min) return false;
  if (hari_max > 0 && total > hari_max) return false;
  return true;
}

bool SpecialScene::_syarat_hubungan_dan_cerita() const {
  // Level and points must both be reached. With no villager named, neither minimum is looked at.
  if (!relasi_npc.empty() &&
      (Relationship::level(relasi_npc) < relasi_level_min || Relationship::get_poin(relasi_npc) < relasi_poin_min)) {
    return false;
  }
  if (!butuh_flag.empty() && !GameFlags::has(butuh_flag)) return false;
  // The pause counts from the day stored beside the required flag: set on day 12 with a pause of
  // 3, the scene is due from day 15. A flag with no stored day counts as day 0, so the pause then
  // only asks for total day 3 or later.
  if (jeda_hari > 0 && !butuh_flag.empty()) {
    if (const GameCalendar* cal = GameCalendar::instance.get();
        cal && cal->get_total_day() < hari_flag(butuh_flag) + jeda_hari) {
      return false;
    }
  }
  if (!tanpa_flag.empty() && GameFlags::has(tanpa_flag)) return false;
  if (reputasi_min > 0 && PadaroState::reputasi < reputasi_min) return false;
  return true;
}

// Every condition must hold. The map path is compared as exact text, and an empty map in the
// record fits any map.
bool SpecialScene::cocok(std::string_view map_path) const {
  if (!aktif) return false;
  if (sekali && GameFlags::has(kunci())) return false;
  if (!map.empty() && map != map_path) return false;
  if (!_syarat_hari_total()) return false;
  // The time sets are tested only when a calendar exists. Each test asks whether today's bit is in
  // the set: with a phase set of 5, Malam (bit 2) passes and Siang (bit 1) does not.
  if (const GameCalendar* cal = GameCalendar::instance.get()) {
    if (fase != 0 && !bit(fase, static_cast<int>(cal->phase))) return false;
    if (hari_minggu != 0 && !bit(hari_minggu, cal->get_weekday())) return false;
    if (musim != 0 && !bit(musim, static_cast<int>(cal->season))) return false;
    if (cuaca != 0 && !bit(cuaca, static_cast<int>(Cuaca::sekarang()))) return false;
  }
  return _syarat_hubungan_dan_cerita();
}

// Leaves out the map, phase, weekday, season and weather, but still applies the total-day limits.
// A scene can therefore pass here and fail cocok until the player is in the right place at the
// right hour.
bool SpecialScene::syarat_cerita_terpenuhi() const {
  if (!aktif) return false;
  if (sekali && GameFlags::has(kunci())) return false;
  return _syarat_hari_total() && _syarat_hubungan_dan_cerita();
}

// Place, phase and days are written even when they restrict nothing, so an unrestricted scene
// reads "Mana saja · Kapan saja · Setiap hari" before translation.
std::string SpecialScene::teks_info_singkat() const {
  std::string s = nama_peta(map) + " · " + teks_fase(fase) + " · " + teks_hari(hari_minggu);
  if (std::string sifat = teks_sifat(musim, cuaca); !sifat.empty()) s += " · " + sifat;
  return s;
}

std::string SpecialScene::teks_info() const {
  return trf("Spesial Scene · %s", teks_info_singkat());
}

}  // namespace padaro
