/*
 * Loads the insect catalogue on first use and answers lookups and weighted draws from it. A draw
 * filters the list by phase and season, sums the weights, lets the scarf replace one of them, then
 * walks the pool until a random amount is used up. The results are pointers into the kept
 * catalogue, so callers do not own them.
 */
#include "activities/serangga_db.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include "activities/katalog_json.hpp"
#include "engine/engine.hpp"
#include "engine/random_number_generator.hpp"
#include "items/syal_laras.hpp"

namespace padaro {

namespace {

std::unique_ptr<SeranggaList> muat_daftar() {
  std::vector<std::string> warnings;
  auto list = std::make_unique<SeranggaList>(SeranggaDB::dari_json(katalog::muat(SeranggaDB::PATH), warnings));
  katalog::laporkan("SeranggaDB", warnings);
  return list;
}

}  // namespace

SeranggaList SeranggaDB::dari_json(const nlohmann::json& j, std::vector<std::string>& warnings) {
  SeranggaList out;
  PembacaRekaman daftar(j, PATH, warnings);
  for (const nlohmann::json* e : katalog::daftar_objek(daftar, "serangga")) {
    SeranggaItem s;
    PembacaRekaman r(*e, SeranggaDB::PATH, warnings);
    r.teks("id", s.id);
    r.teks("nama", s.nama);
    r.teks("deskripsi", s.deskripsi);
    r.bilangan("harga_jual", s.harga_jual, 0, 1'000'000'000);
    r.pecahan("bobot", s.bobot, 0.0, 1e6);
    // Three bits, one for each phase: 5 admits phases 0 and 2, and 0 keeps the insect out of every
    // draw.
    r.bilangan("waktu", s.waktu, 0, 7);
    r.bilangan("musim", s.musim, 0, 7);
    // The index of the name found is cast to the enum, so the names must stay in the order of the
    // enumerators; the same holds for bentuk below.
    s.gerak = SeranggaItem::Gerak(katalog::urutan(
        r, "gerak", {"LOMPAT", "LOMPAT_JEDA", "GELOMBANG", "MELESAT", "MERAYAP", "HINGGAP", "KEDIP"}, 0));
    r.pecahan("kecepatan", s.kecepatan, 0.0, 5000.0);
    r.pecahan("ukuran", s.ukuran, 0.05, 10.0);
    s.bentuk = SeranggaItem::Bentuk(katalog::urutan(r, "bentuk",
                                                    {"BELALANG", "JANGKRIK", "KUMBANG", "KUPU", "CAPUNG", "TONGGERET",
                                                     "KUNANG", "MANTIS", "KEPIK", "LEBAH", "ULAT", "LARON"},
                                                    0));
    katalog::warna(r, "warna", s.warna);
    katalog::warna(r, "warna_aksen", s.warna_aksen);
    r.teks("gambar_tekstur", s.gambar_tekstur);
    out.serangga.push_back(std::move(s));
  }
  return out;
}

const SeranggaList& SeranggaDB::data() {
  // One list for each data root. A loaded list is not replaced, which keeps the pointers handed
  // out by the other methods valid.
  static std::map<std::string, std::unique_ptr<SeranggaList>> kept;
  std::unique_ptr<SeranggaList>& list = kept[eng::Engine::data_root()];
  if (!list) list = muat_daftar();
  return *list;
}

const SeranggaItem* SeranggaDB::get_item(std::string_view id) {
  if (!id.starts_with(AWALAN)) return nullptr;
  for (const SeranggaItem& s : data().serangga) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

std::vector<const SeranggaItem*> SeranggaDB::kandidat(int fase, int musim) {
  std::vector<const SeranggaItem*> out;
  for (const SeranggaItem& s : data().serangga) {
    if (s.muncul_di(fase) && (musim < 0 || s.muncul_di_musim(musim))) out.push_back(&s);
  }
  return out;
}

double SeranggaDB::bobot_dengan_syal(const std::vector<const SeranggaItem*>& pool, double total) {
  if (!SyalLaras::aktif()) return -1.0;
  const SeranggaItem* badak = nullptr;
  for (const SeranggaItem* s : pool) {
    if (s->id == SyalLaras::ID_BADAK) badak = s;
  }
  // With no other weight in the pool the beetle is already certain, so there is no share to raise.
  if (!badak || total <= 0.0 || total - badak->bobot <= 0.0) return -1.0;
  const double p = std::min(badak->bobot / total + SyalLaras::BONUS_BADAK, 0.95);
  // Solves q / (q + rest) = p for q, where rest is the weight of the others. Were the bonus 0.1, a
  // beetle of 10 in a total of 100 would get p = 0.2 and q = 0.2 * 90 / 0.8 = 22.5, which is a
  // fifth of 112.5. The 0.95 cap above keeps the divisor from reaching zero.
  return p * (total - badak->bobot) / (1.0 - p);
}

const SeranggaItem* SeranggaDB::pick(eng::RandomNumberGenerator& rng, int fase, int musim) {
  const std::vector<const SeranggaItem*> pool = kandidat(fase, musim);
  if (pool.empty()) return nullptr;
  double total = 0.0;
  for (const SeranggaItem* s : pool) total += s->bobot;
  const double q = bobot_dengan_syal(pool, total);
  auto bobot = [q](const SeranggaItem* s) { return q >= 0.0 && s->id == SyalLaras::ID_BADAK ? q : s->bobot; };
  // Summed again because a raised beetle changes the total.
  double jumlah = 0.0;
  for (const SeranggaItem* s : pool) jumlah += bobot(s);
  double r = rng.randf() * jumlah;
  for (const SeranggaItem* s : pool) {
    // With weights 10, 30 and 60 and r = 35, the first leaves 25 and the second -5, so the second
    // is drawn.
    r -= bobot(s);
    if (r <= 0.0) return s;
  }
  // Reached only when rounding leaves r just above zero after the last insect.
  return pool.back();
}

const SeranggaItem* SeranggaDB::paling_umum(int fase, int musim) {
  const SeranggaItem* best = nullptr;
  for (const SeranggaItem* s : kandidat(fase, musim)) {
    if (!best || s->bobot > best->bobot) best = s;
  }
  return best;
}

}  // namespace padaro
