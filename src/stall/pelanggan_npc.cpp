/*
 * Decides who may stand at the counter by filtering two fixed tables, one of named villagers and
 * one of generic ones. A named villager must pass the table's rule and then the live conditions,
 * so two calls with the same weekday and phase can give different lists. The generic ones depend
 * on weekday and phase alone. Both tables are built on first use and never changed afterwards, so
 * pointers to their rows stay valid.
 */
#include "stall/pelanggan_npc.hpp"

#include <algorithm>
#include <map>

#include "engine/resources.hpp"
#include "story/event_kampung.hpp"
#include "villagers/npc_data.hpp"
#include "weather/cuaca.hpp"

namespace padaro {

namespace {

// One villager's visiting rule. A filled `hanya` replaces `fase` and `bukan_hari` entirely; they
// count only when it is empty. `pagi_libur_saja` applies on top of either form.
struct Aturan {
  const char* id;
  std::vector<int> fase{0, 1, 2};
  std::vector<int> bukan_hari;
  // Set: only these weekdays in each listed phase; a phase not listed means never.
  std::map<int, std::vector<int>> hanya;
  bool pagi_libur_saja = false;
};

bool ada(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Each id may appear once only in effect, since the lookup stops at its first row. For "mei",
// `bukan_hari` leaves out just 4, so she comes on Fridays, in phases 0 and 1.
const std::vector<Aturan>& aturan() {
  static const std::vector<Aturan> t = {
      {"jamal", {0, 1, 2}, {}, {}, true},
      {"rani", {0, 1, 2}, {}, {}, true},
      {"dani", {0, 1, 2}, {}, {}, false},
      {"bu_yani", {0, 1}, {}, {}, false},
      {"pak_damar", {0, 1, 2}, {}, {}, false},
      {"ustad_saipul", {0, 1, 2}, {1}, {}, false},
      {"pak_yanto", {0, 1, 2}, {}, {}, false},
      {"kang_cecep", {2}, {2}, {}, false},
      {"bu_lala", {2}, {4}, {}, false},
      {"mei", {0, 1}, {0, 1, 2, 3, 5, 6}, {}, false},
      {"laras", {}, {}, {{1, {2, 6}}, {2, {0, 3, 4, 5}}}, false},
      {"tirto", {}, {}, {{0, {2, 5, 6}}, {1, {2, 5, 6}}, {2, {0, 2, 5}}}, false},
      {"joko", {}, {}, {{2, {1, 3, 6}}}, false},
  };
  return t;
}

}  // namespace

const std::vector<std::string>& PelangganNpc::semua() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> v;
    for (const Aturan& a : aturan()) v.emplace_back(a.id);
    return v;
  }();
  return ids;
}

bool PelangganNpc::aturan_boleh(std::string_view id, int weekday, int fase) {
  for (const Aturan& a : aturan()) {
    if (id != a.id) continue;
    if (!a.hanya.empty()) {
      // For "laras", phase 1 on weekday 2 passes, weekday 3 fails, and phase 0 fails on every day
      // because it has no entry.
      auto it = a.hanya.find(fase);
      if (it == a.hanya.end() || !ada(it->second, weekday)) return false;
    } else if (!ada(a.fase, fase) || ada(a.bukan_hari, weekday)) {
      return false;
    }
    // With the flag set, mornings are open only on weekdays 5 and 6; later phases are not
    // affected.
    return !(a.pagi_libur_saja && fase == 0 && weekday < 5);
  }
  // An id without a row may never come.
  return false;
}

std::vector<std::string> PelangganNpc::kandidat(int weekday, int fase) {
  std::vector<std::string> out;
  for (const std::string& id : semua()) {
    if (!aturan_boleh(id, weekday, fase)) continue;
    if (!NpcData::has(id) || !NpcData::tersedia(id)) continue;
    if (EventKampung::npc_di_acara(id) || Cuaca::npc_di_rumah(id)) continue;
    out.push_back(id);
  }
  return out;
}

const std::vector<WargaBustup::Warga>& WargaBustup::daftar() {
  static const std::vector<Warga> t = {
      {"warga_01", "Pak Slamet", {}, {}},
      {"warga_02", "Mbak Dewi", {}, {}},
      {"warga_03", "Bang Jaka", {}, {}},
      {"warga_04", "Dek Arif", {1}, {0, 1, 2, 3, 4}},
      {"warga_05", "Dek Nisa", {1}, {0, 1, 2, 3, 4}},
      {"warga_06", "Mbah Darmi", {}, {}},
      {"warga_07", "Mas Agus", {}, {}},
      {"warga_08", "Bu Wati", {}, {}},
      {"warga_09", "Pak Joko", {}, {}},
      {"warga_10", "Mbak Citra", {}, {}},
      {"warga_11", "Bu Retno", {}, {}},
      {"warga_12", "Pak Hartono", {}, {}},
      {"warga_13", "Mas Dimas", {}, {}},
      {"warga_14", "Mbak Tika", {}, {}},
      {"warga_15", "Mas Bondan", {}, {}},
      {"warga_16", "Mbak Laras", {}, {}, true},
      {"warga_17", "Bu Sumi", {}, {}},
      {"warga_18", "Pak Parman", {}, {}},
      {"warga_19", "Mbak Vina", {}, {}},
      {"warga_20", "Pak Hendra", {}, {}},
      {"warga_21", "Bu Yuli", {}, {}},
      {"warga_22", "Dek Raka", {1, 2}, {}},
      {"warga_23", "Bu Tutik", {}, {}},
      {"warga_24", "Bang Ucup", {}, {}},
  };
  return t;
}

std::vector<const WargaBustup::Warga*> WargaBustup::kandidat(int weekday, int fase) {
  std::vector<const Warga*> out;
  for (const Warga& w : daftar()) {
    // An inactive row is never offered here, yet cari() still finds it by id.
    if (w.nonaktif) continue;
    if (!w.fase.empty() && !ada(w.fase, fase)) continue;
    if (!w.hari.empty() && !ada(w.hari, weekday)) continue;
    out.push_back(&w);
  }
  return out;
}

const WargaBustup::Warga* WargaBustup::cari(std::string_view id) {
  for (const Warga& w : daftar()) {
    if (id == w.id) return &w;
  }
  return nullptr;
}

std::string WargaBustup::gambar(std::string_view id) {
  // An empty id, or one with a slash or a dot, is refused before a path is built, so an id cannot
  // bring its own subfolder or extension. "warga_01" gives "assets/bustup/warga/warga_01.png".
  if (id.empty() || id.find('/') != std::string_view::npos || id.find('.') != std::string_view::npos) return {};
  std::string path = std::string(FOLDER) + std::string(id) + ".png";
  return eng::Resources::exists(path) ? path : std::string{};
}

}  // namespace padaro
