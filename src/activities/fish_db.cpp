/*
 * Turns the fish list into rods, baits and fish, then answers lookups by item id and draws the
 * fish that bites. dari_json builds one catalogue and data() keeps it, so the pointers and
 * references handed out point into kept lists and stay valid for the run. A draw goes through
 * pick, which settles rod, season and weather, then kandidat, which filters the fish and
 * multiplies their weights, and ends in a weighted choice. Bag items carry a prefixed id for rods
 * and baits, while a fish is stored under its bare catalogue id.
 */
#include "activities/fish_db.hpp"

#include <map>
#include <memory>

#include "activities/katalog_json.hpp"
#include "activities/serangga_db.hpp"
#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "engine/engine.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/resources.hpp"
#include "items/amplop_mei.hpp"
#include "items/buff_makanan.hpp"
#include "items/surat_dani.hpp"
#include "items/syal_laras.hpp"
#include "items/vitamin.hpp"
#include "quests/daily_quest.hpp"
#include "quests/hadiah_data.hpp"
#include "stall/nasi_bungkus.hpp"
#include "weather/cuaca.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {

constexpr const char* FOLDER_IKAN = "assets/ikan/";

FishItem baca_ikan(const nlohmann::json& j, std::vector<std::string>& warnings) {
  FishItem f;
  PembacaRekaman r(j, FishDB::PATH, warnings);
  r.teks("id", f.id);
  r.teks("nama", f.nama);
  r.teks("deskripsi", f.deskripsi);
  r.bilangan("harga_jual", f.harga_jual, 0, 1'000'000'000);
  r.pecahan("kesulitan", f.kesulitan, 0.0, 1.0);
  // The index found is cast straight to the enum, so these names must stand in the same order as
  // FishItem::Gerak; the same holds for motif and bentuk below.
  f.gerak = FishItem::Gerak(katalog::urutan(r, "gerak", {"TENANG", "LINCAH", "NGACAK", "TENGGELAM"}, 0));
  r.pecahan("bobot", f.bobot, 0.0, 1e6);
  r.bilangan("waktu", f.waktu, 0, 7);
  r.bilangan("ukuran_min", f.ukuran_min, 0, 10000);
  r.bilangan("ukuran_max", f.ukuran_max, 0, 10000);
  // Keeps the range ordered for the size roll in the fishing panel: a minimum of 40 with a maximum
  // of 30 gives 40 to 40.
  if (f.ukuran_max < f.ukuran_min) f.ukuran_max = f.ukuran_min;
  r.benar("sampah", f.sampah);
  r.bilangan("pancing_min", f.pancing_min, 0, 3);
  r.bilangan("musim", f.musim, 0, 7);
  r.bilangan("cuaca", f.cuaca, 0, 7);
  r.bilangan("favorit_waktu", f.favorit_waktu, 0, 7);
  r.bilangan("favorit_musim", f.favorit_musim, 0, 7);
  r.bilangan("favorit_cuaca", f.favorit_cuaca, 0, 7);
  r.pecahan("kali_favorit", f.kali_favorit, 0.0, 100.0);
  katalog::warna(r, "warna", f.warna);
  katalog::warna(r, "warna_perut", f.warna_perut);
  f.motif = FishItem::Motif(katalog::urutan(r, "motif", {"POLOS", "BELANG", "TOTOL"}, 0));
  // The fallback shape depends on sampah, so that field has to be read first: rubbish without a
  // valid shape becomes index 8, SEPATU, and a fish becomes BIASA.
  f.bentuk = FishItem::Bentuk(katalog::urutan(
      r, "bentuk", {"BIASA", "BULAT", "RAMPING", "KAKAP", "ARWANA", "LELE", "BELUT", "KEPITING", "SEPATU", "KALENG"},
      f.sampah ? 8 : 0));
  return f;
}

FishingRod baca_pancing(const nlohmann::json& j, std::vector<std::string>& warnings) {
  FishingRod p;
  PembacaRekaman r(j, FishDB::PATH, warnings);
  r.teks("id", p.id);
  r.teks("nama", p.nama);
  r.bilangan("level", p.level, 0, 5);
  r.teks("deskripsi", p.deskripsi);
  r.pecahan("bonus_area", p.bonus_area, 0.0, 10.0);
  r.pecahan("bonus_tarik", p.bonus_tarik, 0.0, 10.0);
  r.pecahan("kali_langka", p.kali_langka, 0.0, 100.0);
  r.bilangan("harga", p.harga, 0, 1'000'000'000);
  return p;
}

FishingBait baca_umpan(const nlohmann::json& j, std::vector<std::string>& warnings) {
  FishingBait u;
  PembacaRekaman r(j, FishDB::PATH, warnings);
  r.teks("id", u.id);
  r.teks("nama", u.nama);
  r.teks("deskripsi", u.deskripsi);
  r.pecahan("kali_tunggu", u.kali_tunggu, 0.0, 100.0);
  r.pecahan("kali_langka", u.kali_langka, 0.0, 100.0);
  r.bilangan("harga", u.harga, 0, 1'000'000'000);
  return u;
}

// Warnings from all three sections gather in one list and are reported together after the whole
// catalogue is built.
std::unique_ptr<FishList> muat_daftar() {
  std::vector<std::string> warnings;
  auto list = std::make_unique<FishList>(FishDB::dari_json(katalog::muat(FishDB::PATH), warnings));
  katalog::laporkan("FishDB", warnings);
  return list;
}

}  // namespace

// Entries keep their order in the list, and that order matters: current_rod and current_bait fall
// back to the first entry, and get_fish returns the first of two equal ids.
FishList FishDB::dari_json(const nlohmann::json& j, std::vector<std::string>& warnings) {
  FishList list;
  PembacaRekaman r(j, PATH, warnings);
  for (const nlohmann::json* e : katalog::daftar_objek(r, "pancingan")) {
    list.pancingan.push_back(baca_pancing(*e, warnings));
  }
  for (const nlohmann::json* e : katalog::daftar_objek(r, "umpan")) list.umpan.push_back(baca_umpan(*e, warnings));
  for (const nlohmann::json* e : katalog::daftar_objek(r, "ikan")) list.ikan.push_back(baca_ikan(*e, warnings));
  return list;
}

const eng::Texture* FishItem::tekstur() const {
  // The id comes from the data and becomes part of a path, so it is checked before the path is
  // built.
  if (!eng::Resources::is_safe_name(id)) return nullptr;
  return MiniGfx::tex(FOLDER_IKAN + id);
}

bool FishItem::punya_tekstur() const {
  return eng::Resources::is_safe_name(id) && eng::Resources::exists(FOLDER_IKAN + id + ".png");
}

namespace {
// Indexes outside 0 to 2 answer false, which also keeps a negative number out of the shift. Mask 5
// is binary 101, so it admits 0 and 2 but not 1.
bool bit(int mask, int n) { return n >= 0 && n < 3 && (mask >> n & 1) != 0; }
}  // namespace

// All four conditions must hold, so a fish with any of the three masks at 0 never passes and can
// only bite as the daily quest's wanted fish.
bool FishItem::bisa_muncul(int waktu_ke, int musim_ke, int cuaca_ke, int level) const {
  return bit(waktu, waktu_ke) && bit(musim, musim_ke) && bit(cuaca, cuaca_ke) && level >= pancing_min;
}

// Matches multiply rather than add: with kali_favorit 2.0, two matching favourites give 4.0. The
// default favourite masks are 0 and match nothing, leaving 1.0.
double FishItem::kali_kondisi(int waktu_ke, int musim_ke, int cuaca_ke) const {
  double k = 1.0;
  for (bool cocok : {bit(favorit_waktu, waktu_ke), bit(favorit_musim, musim_ke), bit(favorit_cuaca, cuaca_ke)}) {
    if (cocok) k *= kali_favorit;
  }
  return k;
}

std::string FishingRod::id_barang() const { return std::string(FishDB::AWALAN_PANCING) + id; }
std::string FishingBait::id_barang() const { return std::string(FishDB::AWALAN_UMPAN) + id; }

const FishList& FishDB::data() {
  // Kept per data root: tests and tools point the game at other content folders.
  static std::map<std::string, std::unique_ptr<FishList>> kept;
  // The map holds pointers, so a list keeps its address when another data root is added. An empty
  // catalogue is kept like a full one, so a failed read is not tried again for that root.
  std::unique_ptr<FishList>& list = kept[eng::Engine::data_root()];
  if (!list) list = muat_daftar();
  return *list;
}

const FishItem* FishDB::get_fish(std::string_view id) {
  for (const FishItem& f : data().ikan) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

const FishingRod* FishDB::rod_by_barang(std::string_view id) {
  // The prefix test comes first so that substr cannot start past the end; \"pancing_bambu\" is
  // then compared as \"bambu\".
  if (!id.starts_with(AWALAN_PANCING)) return nullptr;
  for (const FishingRod& p : data().pancingan) {
    if (p.id == id.substr(AWALAN_PANCING.size())) return &p;
  }
  return nullptr;
}

const FishingBait* FishDB::bait_by_barang(std::string_view id) {
  if (!id.starts_with(AWALAN_UMPAN)) return nullptr;
  for (const FishingBait& u : data().umpan) {
    if (u.id == id.substr(AWALAN_UMPAN.size())) return &u;
  }
  return nullptr;
}

bool FishDB::is_gear(std::string_view id) {
  return id.starts_with(AWALAN_PANCING) || id.starts_with(AWALAN_UMPAN);
}

const FishingRod& FishDB::current_rod() {
  // Static because the function returns a reference, which must outlive the call.
  static const FishingRod bawaan;
  const FishList& d = data();
  const FishingRod* best = nullptr;
  for (const FishingRod& p : d.pancingan) {
    if (Inventory::count(p.id_barang()) > 0 && (!best || p.level > best->level)) best = &p;
  }
  if (best) return *best;
  return d.pancingan.empty() ? bawaan : d.pancingan.front();
}

const FishingBait& FishDB::current_bait() {
  static const FishingBait bawaan;
  const FishList& d = data();
  return d.umpan.empty() ? bawaan : d.umpan.front();
}

// Only levels 2 and 3 have a row; other levels get 1.0. At level 3 a price of 7999 gives 0.25,
// 8000 gives 1.8 and 20000 gives 4.0.
double FishDB::kali_harga_pancing(int64_t harga, int level) {
  for (const BarisHarga& b : KALI_HARGA_LEVEL) {
    if (b.level != level) continue;
    return b.kali[harga < HARGA_MURAH ? 0 : harga >= HARGA_MAHAL ? 2 : 1];
  }
  return 1.0;
}

std::vector<KandidatIkan> FishDB::kandidat(int waktu_ke, int musim_ke, int cuaca_ke, int level,
                                           const FishingRod* rod, const FishingBait* bait) {
  std::vector<KandidatIkan> out;
  for (const FishItem& f : data().ikan) {
    if (!f.bisa_muncul(waktu_ke, musim_ke, cuaca_ke, level)) continue;
    // A fish of weight 10 with one matching favourite at 2.0 and a price of 20000 weighs 10 × 2 ×
    // 4 = 80 for a level 3 rod.
    double w = f.bobot * f.kali_kondisi(waktu_ke, musim_ke, cuaca_ke) * kali_harga_pancing(f.harga_jual, level);
    // The small tolerance keeps a difficulty meant as 0.6 on the rare side despite floating-point
    // rounding.
    if (f.kesulitan >= LANGKA - 1e-9) {
      w *= (bait ? bait->kali_langka : 1.0) * (rod ? rod->kali_langka : 1.0);
    }
    out.push_back({&f, w});
  }
  return out;
}

const FishItem* FishDB::pick(eng::RandomNumberGenerator& rng, int waktu_ke, const FishingBait* bait,
                             const FishingRod* rod) {
  const GameCalendar* cal = GameCalendar::instance.get();
  const int musim_ke = cal ? int(cal->season) : 0;
  if (!rod) rod = &current_rod();
  const std::string buruan = DailyQuest::buruan("ikan");
  // The wanted fish skips kandidat altogether, so it can bite outside its season, weather or rod
  // level. An id the catalogue lacks falls through to the normal draw.
  if (!buruan.empty() && rng.randf() < DailyQuest::PELUANG_BURUAN) {
    if (const FishItem* f = get_fish(buruan)) return f;
  }
  const std::vector<KandidatIkan> daftar =
      kandidat(waktu_ke, musim_ke, int(Cuaca::sekarang()), rod->level, rod, bait);
  if (daftar.empty()) return nullptr;
  double total = 0.0;
  for (const KandidatIkan& k : daftar) total += k.bobot;
  // Walks the list, subtracting weights until the roll is used up. With weights 10, 30 and 60 a
  // roll of 25 leaves 15, then -15, so the second fish bites.
  double sisa = rng.randf() * total;
  for (const KandidatIkan& k : daftar) {
    sisa -= k.bobot;
    if (sisa <= 0.0) return k.ikan;
  }
  // Reached only when rounding leaves a sliver of the roll after the last subtraction.
  return daftar.back().ikan;
}

// Needed besides current_rod, which returns a rod even when the bag holds none.
bool FishDB::punya_pancing() {
  for (const FishingRod& p : data().pancingan) {
    if (Inventory::count(p.id_barang()) > 0) return true;
  }
  return false;
}

// The first kind that claims the id gives the name, so the order of the tests decides any overlap.
// A prefixed id whose rod or bait is not in the catalogue ends up returned as it is.
std::string FishDB::nama_barang(std::string_view id) {
  if (NasiBungkus::adalah(id)) return "Nasi Bungkus";
  if (Vitamin::adalah(id)) return std::string(Vitamin::NAMA);
  if (AmplopMei::adalah(id)) return std::string(AmplopMei::NAMA);
  if (SuratDani::adalah(id)) return std::string(SuratDani::NAMA);
  if (SyalLaras::adalah(id)) return std::string(SyalLaras::NAMA);
  if (const FishItem* f = get_fish(id)) return f->nama;
  if (const SeranggaItem* s = SeranggaDB::get_item(id)) return s->nama;
  if (BuffMakanan::adalah(id)) return BuffMakanan::nama(id);
  if (HadiahData::adalah(id)) return HadiahData::nama(id);
  if (const FishingRod* p = rod_by_barang(id)) return p->nama;
  if (const FishingBait* u = bait_by_barang(id)) return u->nama;
  return std::string(id);
}

}  // namespace padaro
