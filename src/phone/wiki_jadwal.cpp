/*
 * Builds the rows of opening hours for the wiki's schedule tab and turns phase sets into readable
 * text. susun() lists the player's stall first, then the shop doors found in stored map data, then
 * the sellers, whose week is worked out by asking a locator about each weekday and phase. daftar()
 * keeps one such list in a function-local cache, so what changes after the first call shows only
 * once reset() has emptied it. nama_fase() and ringkas() work on the sets alone and translate at
 * each call.
 */
#include "phone/wiki_jadwal.hpp"

#include <algorithm>

#include "core/teks.hpp"
#include "engine/log.hpp"
#include "engine/text_format.hpp"
#include "engine/tiled_map.hpp"
#include "engine/translation_server.hpp"
#include "phone/wiki_data.hpp"
#include "villagers/npc_locator.hpp"

namespace padaro {

namespace {

constexpr int SEMUA = 7;
constexpr int BAWAAN_BUKA = 3;  // a shop door's default: morning and midday
// Monday first, so an index here is also the index into Minggu.
constexpr std::array<const char*, 7> KUNCI_HARI = {"buka_senin", "buka_selasa", "buka_rabu", "buka_kamis",
                                                   "buka_jumat", "buka_sabtu",  "buka_minggu"};

struct Cache {
  bool dibangun = false;
  std::vector<WikiJadwal::Baris> baris;
};
Cache& cache() {
  static Cache c;
  return c;
}

// A map without a stored name: "jalan1" reads "Jalan 1", "jalan_serba_ada" "Jalan Serba Ada".
std::string nama_peta(std::string_view id) {
  std::string out;
  bool awal = true;
  char lalu = ' ';
  for (char ch : id) {
    if (ch == '_') ch = ' ';
    const bool angka = ch >= '0' && ch <= '9';
    // A space goes in only where a digit follows neither a space nor a digit: "jalan12" reads
    // "Jalan 12", and "jalan_2" gets no second one.
    if (angka && lalu != ' ' && !(lalu >= '0' && lalu <= '9')) out += ' ';
    if (awal && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    out += ch;
    awal = ch == ' ';
    lalu = ch;
  }
  return out;
}

// Only the three phase bits mean anything; a stray higher bit would name no phase.
int fase_dari(const eng::Dictionary& p, const char* kunci) {
  // A missing property gives 3; a stored 9 (8 + 1) is masked to 1, morning only.
  return static_cast<int>(p.get_int(kunci, BAWAAN_BUKA)) & SEMUA;
}

void baris_pintu(const std::string& id, std::vector<WikiJadwal::Baris>& out) {
  const eng::TiledMapData data = eng::TiledMap::read_map("scenes/maps/" + id);
  if (!data.loaded) {
    eng::log::warn("WikiJadwal", "map \"" + id + "\" could not be read; its shops are left out");
    return;
  }
  const std::string tempat = data.properties.get_string("display_name", nama_peta(id));
  for (const eng::TiledObject& o : data.objects) {
    // The slash keeps the match to "Doors" and layers nested below it; a layer called "Doors2" is
    // passed over.
    if (o.class_name != "ShopDoor" || (o.layer != "Doors" && !o.layer.starts_with("Doors/"))) continue;
    const eng::Dictionary& p = o.properties;
    WikiJadwal::Baris b;
    b.nama = p.get_string("nama_tempat", p.get_string("label"));
    if (p.get_bool("jadwal_per_hari", false)) {
      // Each weekday falls back to 3 on its own, so a door may store only the days that differ.
      for (size_t h = 0; h < KUNCI_HARI.size(); ++h) b.hari[h] = fase_dari(p, KUNCI_HARI[h]);
    } else {
      b.hari.fill(fase_dari(p, "buka_fase"));
    }
    if (!p.get_string("pemilik_npc").empty()) b.catatan = "Tutup seharian saat pemiliknya ikut acara warga.";
    b.ikon = WikiJadwal::ikon_untuk(b.nama);
    b.segera = p.get_bool("segera_hadir", false);
    b.lokasi = tempat;
    out.push_back(std::move(b));
  }
}

// The locator's names are in the player's language, so a filter word matches either form.
bool cocok(const std::string& tempat, std::string_view filter) {
  if (filter.empty()) return true;
  size_t awal = 0;
  // The bound includes the length itself: a filter ending in "|" gets one last round with an empty
  // word, which is skipped.
  while (awal <= filter.size()) {
    size_t akhir = filter.find('|', awal);
    if (akhir == std::string_view::npos) akhir = filter.size();
    const std::string kata(filter.substr(awal, akhir - awal));
    // Without the empty test such a word would be found in any place name.
    if (!kata.empty() && (tempat.find(kata) != std::string::npos ||
                          tempat.find(tr(kata)) != std::string::npos)) {
      return true;
    }
    awal = akhir + 1;
  }
  return false;
}
}  // namespace

std::vector<WikiJadwal::Baris> WikiJadwal::susun(const Lokasi& lokasi) {
  std::vector<Baris> out;
  Baris warung;
  warung.nama = "Padaro Kamu";
  warung.lokasi = "Padaro";
  warung.ikon = "warung";
  // 2 + 4: midday and night on all seven days.
  warung.hari.fill(6);
  warung.catatan = WikiData::catatan_warung();
  out.push_back(std::move(warung));

  for (const char* id : PETA_TOKO) baris_pintu(id, out);

  for (const Penjual& p : PENJUAL) {
    Baris b;
    b.nama = p.judul;
    b.ikon = p.ikon;
    b.catatan = WikiData::catatan_penjual(p.npc);
    for (int h = 0; h < 7; ++h) {
      for (int f = 0; f < 3; ++f) {
        const std::string tempat = lokasi ? lokasi(p.npc, h, f) : std::string();
        // Phases found add up bit by bit: present in phases 0 and 2 gives 1 + 4 = 5. With an empty
        // locator the seller keeps a row with seven closed days.
        if (!tempat.empty() && cocok(tempat, p.filter)) b.hari[static_cast<size_t>(h)] |= 1 << f;
      }
    }
    out.push_back(std::move(b));
  }
  return out;
}

const std::vector<WikiJadwal::Baris>& WikiJadwal::daftar() {
  Cache& c = cache();
  if (!c.dibangun) {
    c.baris = susun(&NpcLocator::lokasi_jadwal);
    c.dibangun = true;
  }
  // The reference points into the cache, so reset() empties the list for a caller still holding
  // it.
  return c.baris;
}

void WikiJadwal::reset() { cache() = Cache{}; }

std::string WikiJadwal::nama_fase(int flag) {
  std::vector<std::string> nama;
  for (int f = 0; f < 3; ++f) {
    if (flag & (1 << f)) nama.push_back(tr(FASE[static_cast<size_t>(f)]));
  }
  switch (nama.size()) {
    case 0: return {};
    case 1: return trf("%s saja", nama[0]);
    case 2: return nama[0] + " & " + nama[1];
    default: return tr("Pagi, Siang & Malam");
  }
}

std::vector<std::string> WikiJadwal::ringkas(const Minggu& hari) {
  // {3, 3, 3, 3, 3, 7, 0} gives three lines: Monday to Friday with 3, Saturday with 7, Sunday
  // closed.
  std::vector<int> urut;
  for (int set : hari) {
    if (std::find(urut.begin(), urut.end(), set) == urut.end()) urut.push_back(set);
  }
  std::vector<std::string> out;
  for (int set : urut) {
    std::string hari_hari;
    if (urut.size() == 1) {
      hari_hari = tr("Setiap hari");
    } else {
      for (size_t h = 0; h < hari.size(); ++h) {
        if (hari[h] != set) continue;
        if (!hari_hari.empty()) hari_hari += ", ";
        hari_hari += tr(HARI[h]);
      }
    }
    // nama_fase() returns an empty text for 0, so a closed day needs its own word.
    const std::string fase = set == 0 ? tr("Tutup") : nama_fase(set);
    out.push_back(trf("%s: %s", hari_hari, fase));
  }
  return out;
}

std::string WikiJadwal::ikon_untuk(std::string_view nama) {
  std::string ikon = "segera";
  for (const KataIkon& k : IKON_TOKO) {
    // No break here: a later key in the table overrides an earlier match.
    if (nama.find(k.kata) != std::string_view::npos) ikon = k.ikon;
  }
  return ikon;
}

}  // namespace padaro
