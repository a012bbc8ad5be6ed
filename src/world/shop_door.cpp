/*
 * Adds opening hours to a map door. A schedule is a bit mask in which bit i stands for the phase
 * of value i, held either once in buka_fase or per weekday in buka_hari. sedang_buka checks the
 * current phase against it; _process turns the answer into the door's label, and interact either
 * lets MapDoor act or tells the player why the shop is closed. segera_hadir overrides the schedule
 * in both.
 */
#include "world/shop_door.hpp"

#include <algorithm>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/teks.hpp"
#include "engine/map_build_context.hpp"
#include "engine/tiled_map.hpp"
#include "story/event_kampung.hpp"

namespace padaro {

namespace {

// The position is the weekday index that sedang_buka uses on buka_hari, so 0 is buka_senin;
// reordering the keys would shift the schedule.
constexpr std::array<const char*, 7> KUNCI_HARI = {"buka_senin", "buka_selasa", "buka_rabu", "buka_kamis",
                                                    "buka_jumat", "buka_sabtu", "buka_minggu"};

// Joins the names of the set bits in phase order: mask 5 has bits 0 and 2, so the first and third
// names appear with " dan " between them. Mask 0 gives an empty string.
std::string nama_fase_buka(int mask) {
  std::string out;
  for (int i = 0; i < 3; ++i) {
    if (!(mask & (1 << i))) continue;
    if (!out.empty()) out += tr(" dan ");
    out += tr(ShopDoor::_NAMA_FASE[size_t(i)]);
  }
  return out;
}

}  // namespace

void ShopDoor::apply_settings(ShopDoor& d, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  // The base checks its own names; the shop's are read here.
  eng::TiledObject base = o;
  for (const char* k : {"buka_fase", "nama_tempat", "label_tutup", "segera_hadir", "label_segera", "pemilik_npc",
                        "jadwal_per_hari"}) {
    base.properties.erase(eng::Variant(k));
  }
  for (const char* k : KUNCI_HARI) base.properties.erase(eng::Variant(k));
  MapDoor::apply_settings(d, base, ctx);
  // Read from o, since base no longer holds these names. The member's present value is the
  // default. A new shop property needs an entry in the erase list as well as a read here.
  d.buka_fase = static_cast<int>(ctx.prop_int(o, "buka_fase", d.buka_fase));
  d.nama_tempat = ctx.prop_string(o, "nama_tempat", d.nama_tempat);
  d.label_tutup = ctx.prop_string(o, "label_tutup", d.label_tutup);
  d.segera_hadir = ctx.prop_bool(o, "segera_hadir", d.segera_hadir);
  d.label_segera = ctx.prop_string(o, "label_segera", d.label_segera);
  d.pemilik_npc = ctx.prop_string(o, "pemilik_npc", d.pemilik_npc);
  d.jadwal_per_hari = ctx.prop_bool(o, "jadwal_per_hari", d.jadwal_per_hari);
  for (size_t i = 0; i < KUNCI_HARI.size(); ++i) {
    d.buka_hari[i] = static_cast<int>(ctx.prop_int(o, KUNCI_HARI[i], d.buka_hari[i]));
  }
}

void ShopDoor::_enter_tree() {
  _label_buka = label;
  MapDoor::_enter_tree();
}

bool ShopDoor::_pemilik_di_acara() const {
  return !pemilik_npc.empty() && EventKampung::npc_di_acara(pemilik_npc);
}

bool ShopDoor::sedang_buka() const {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return true;
  // An owner away at an event closes the shop whatever the schedule says.
  if (_pemilik_di_acara()) return false;
  int mask = buka_fase;
  if (jadwal_per_hari) mask = buka_hari[size_t(std::clamp(cal->get_weekday(), 0, 6))];
  // In the phase of value 1 this tests 1 << 1 = 2, so mask 6 is open in phases 1 and 2 and closed
  // in phase 0.
  return (mask & (1 << static_cast<int>(cal->phase))) != 0;
}

void ShopDoor::_process(double delta) {
  const std::string& want = segera_hadir ? label_segera : (sedang_buka() ? _label_buka : label_tutup);
  // Set before the base's _process, so that it runs with the current text.
  if (label != want) label = want;
  MapDoor::_process(delta);
}

std::string ShopDoor::_nama() const { return nama_tempat.empty() ? _label_buka : nama_tempat; }

void ShopDoor::interact(Player& player) {
  if (segera_hadir) {
    bilang(trf("%s akan hadir. Tunggu kabar selanjutnya ya!", tr(_nama())));
    return;
  }
  if (sedang_buka()) {
    MapDoor::interact(player);
    return;
  }
  std::string pesan;
  if (jadwal_per_hari) {
    pesan = trf("Maaf, %s lagi tutup.\n%s", tr(_nama()), teks_jadwal());
  } else if (_pemilik_di_acara()) {
    pesan = tr("Tutup. Pemiliknya lagi ikut acara warga di Lapangan.");
  } else {
    // A mask with no phase bit would leave the name empty, so a fixed word stands in.
    const std::string fase = buka_fase & FASE_SEMUA ? nama_fase_buka(buka_fase) : tr("kapan-kapan");
    pesan = trf("Tutup nih. %s buka %s aja.", tr(_nama()), fase);
  }
  bilang(pesan);
}

// Groups the weekdays that share a mask and writes one sentence per group. With days 0 to 4 open
// in all phases, day 5 in one and day 6 in none, three sentences come out in that order.
std::string ShopDoor::teks_jadwal() const {
  struct Grup {
    int mask;
    std::vector<int> hari;
  };
  std::vector<Grup> grup;
  for (int h = 0; h < 7; ++h) {
    // Bits outside FASE_SEMUA are dropped, so masks that differ only there share a group.
    const int m = buka_hari[size_t(h)] & FASE_SEMUA;
    auto it = std::find_if(grup.begin(), grup.end(), [m](const Grup& g) { return g.mask == m; });
    if (it == grup.end()) {
      grup.push_back({m, {h}});
    } else {
      it->hari.push_back(h);
    }
  }
  // The closed group goes last however many days it has; the others run from most days to fewest.
  // The stable sort leaves groups of equal size in the order of their first day.
  std::stable_sort(grup.begin(), grup.end(), [](const Grup& a, const Grup& b) {
    if ((a.mask == 0) != (b.mask == 0)) return b.mask == 0;
    return a.hari.size() > b.hari.size();
  });
  std::string out;
  for (const Grup& g : grup) {
    std::vector<std::string> nama;
    for (int h : g.hari) nama.push_back(GameCalendar::nama_hari(h));
    std::string hari;
    if (nama.size() == 1) {
      hari = nama[0];
    } else if (nama.size() == 2) {
      hari = trf("%s dan %s", nama[0], nama[1]);
    } else {
      std::string awal;
      // Joins all names but the last with commas; the last follows after ", dan ".
      for (size_t i = 0; i + 1 < nama.size(); ++i) awal += (i ? ", " : "") + nama[i];
      hari = trf("%s, dan %s", awal, nama.back());
    }
    // The number of open phases picks the wording: one adds "hanya", two are named, more read as
    // the whole day.
    const int bit = __builtin_popcount(static_cast<unsigned>(g.mask));
    std::string kalimat;
    if (g.mask == 0) {
      kalimat = trf("%s tutup.", hari);
    } else if (bit == 1) {
      kalimat = trf("%s hanya buka %s.", hari, nama_fase_buka(g.mask));
    } else if (bit == 2) {
      kalimat = trf("%s buka %s.", hari, nama_fase_buka(g.mask));
    } else {
      kalimat = trf("%s buka %s.", hari, tr("seharian"));
    }
    if (!out.empty()) out += " ";
    out += kalimat;
  }
  return out;
}

}  // namespace padaro
