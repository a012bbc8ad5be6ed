// The day's offers of the quest board: a fixed function of the per-save seed, the day and the
// reroll, together with the game state they read (who the player knows, recipes, the best rod,
// the stall's prices, where villagers are for help jobs).
#include <algorithm>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/stable_hash.hpp"
#include "quests/daily_quest.hpp"
#include "quests/quest_bantu.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/resep_lauk.hpp"
#include "weather/cuaca.hpp"

namespace padaro {

using eng::Dictionary;

namespace {

// The seed is drawn at first need and then stored, so merely asking for offers can write a flag.
// Replacing it changes the offers of each day.
int64_t bibit() {
  if (const eng::Variant* v = GameFlags::flags.find(DailyQuest::KUNCI_BIBIT); v && v->is_int()) return v->as_int();
  const int64_t s = eng::global_rng().randi();
  GameFlags::set_flag(DailyQuest::KUNCI_BIBIT, s);
  return s;
}

bool berisi(const std::vector<std::string>& v, std::string_view s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Composes one day's offers from a single generator. The sequence of draws is part of the result:
// adding, dropping or moving one changes what is drawn after it. susun() moves the list out, so an
// object serves for one call.
class Penyusun {
 public:
  Penyusun(int hari, uint64_t benih) : _hari(hari), _rng(benih) {}

  std::vector<Dictionary> susun() {
    std::vector<std::string> jenis = {"bungkus", "ikan", "bantu"};
    if (DailyQuest::serangga_terbuka()) jenis.emplace_back("serangga");
    // Shuffles from the back: with three kinds the last place swaps with one of 0 to 2, then the
    // middle one with 0 or 1. The list has at least three entries, so the unsigned size - 1 cannot
    // wrap.
    for (size_t i = jenis.size() - 1; i >= 1; --i) std::swap(jenis[i], jenis[bawah(i + 1)]);
    for (const std::string& j : jenis) {
      // With insects unlocked there are four kinds for three slots, so a kind can be left out.
      if (_hasil.size() >= size_t(DailyQuest::JUMLAH_TAWARAN)) break;
      // Asked inside the loop because _dipakai grows with each offer and can use up the last
      // candidate.
      if (j == "bantu" && QuestBantu::calon(_dipakai).empty()) continue;
      Dictionary q;
      if (buat(j, q)) cap(std::move(q));
    }
    while (_hasil.size() < size_t(DailyQuest::JUMLAH_TAWARAN)) {
      Dictionary q;
      // A draw of 1 tries fish; a 0, or a fish offer that fails, gives packed rice. bungkus()
      // returns true on every path, so the loop gains an offer each round.
      if (!(bawah(2) == 1 && buat("ikan", q))) buat("bungkus", q);
      cap(std::move(q));
    }
    return std::move(_hasil);
  }

 private:
  // A whole number below n from the day's generator.
  size_t bawah(size_t n) { return n ? size_t(_rng.randi() % n) : 0; }

  void cap(Dictionary q) {
    q["hari"] = int64_t{_hari};
    // 3 plus a draw of 0 to 4, so 3 to 7 days. Help jobs make this draw as well before the next
    // line sets them to 1.
    q["durasi"] = int64_t(DailyQuest::DURASI_MIN + int(bawah(DailyQuest::DURASI_MAX - DailyQuest::DURASI_MIN + 1)));
    if (q.get_string("tipe") == "bantu") q["durasi"] = int64_t{1};
    _dipakai.push_back(q.get_string("npc"));
    _hasil.push_back(std::move(q));
  }

  std::string penerima() {
    const std::vector<std::string> pool = DailyQuest::penerima_dikenal();
    // Twelve tries for a villager without an offer, then a repeat is accepted; with a single known
    // villager, insisting would never end.
    for (int i = 0; i < 12; ++i) {
      const std::string& p = pool[bawah(pool.size())];
      if (!berisi(_dipakai, p)) return p;
    }
    return pool[bawah(pool.size())];
  }

  // False when the kind has nothing to offer (no fish list, no common insect).
  bool buat(const std::string& jenis, Dictionary& q) {
    if (jenis == "bantu") return bantu(q) || bungkus(q);
    if (jenis == "ikan") return ikan(q);
    if (jenis == "serangga") return serangga(q);
    return bungkus(q);
  }

  bool bantu(Dictionary& q) {
    const std::vector<std::string> calon = QuestBantu::calon(_dipakai);
    if (calon.empty()) return false;
    q = QuestBantu::buat(calon[bawah(calon.size())]);
    return true;
  }

  bool bungkus(Dictionary& q) {
    const std::string npc = penerima();
    const size_t n = 1 + bawah(2);
    std::vector<std::string> semua(DailyQuest::LAUK_BUNGKUS.begin(), DailyQuest::LAUK_BUNGKUS.end());
    const std::vector<std::string> pool = ResepLauk::saring(semua);
    std::vector<std::string> susunan = {PadaroMenu::NASI};
    // The + 1 is the rice already in the list. Capping n by the pool lets the loop end: one known
    // dish with n = 2 stops at rice and that dish, and an empty pool leaves plain rice.
    while (susunan.size() < std::min(n, pool.size()) + 1) {
      const std::string& s = pool[bawah(pool.size())];
      if (!berisi(susunan, s)) susunan.push_back(s);
    }
    const int64_t jumlah = 1 + int64_t(bawah(2));
    const PadaroMenu& menu = PadaroMenu::muat();
    int64_t satu = 0;
    for (const std::string& s : susunan) satu += menu.harga(s);
    q = Dictionary{{"tipe", "bungkus"}, {"npc", npc}, {"item", NasiBungkus::buat_id(susunan)}, {"jumlah", jumlah},
                   {"nilai_jual", int64_t{0}}, {"hadiah", DailyQuest::bulat(satu * DailyQuest::HADIAH_KALI * jumlah)}};
    q["judul"] = DailyQuest::judul(q);
    return true;
  }

  bool ikan(Dictionary& q) {
    const GameCalendar* cal = GameCalendar::instance.get();
    const int musim = cal ? int(cal->season) : 0;
    const int level = FishDB::current_rod().level;
    // The tiny addition keeps a fish exactly at the limit, such as 0.6 at level 1, from being lost
    // to floating-point rounding.
    const double batas = DailyQuest::KESULITAN_DASAR + DailyQuest::KESULITAN_PER_LEVEL * level + 1e-9;
    std::vector<const FishItem*> pool;
    // Goes through each phase with the weather fixed to CERAH, so the offers do not shift with the
    // hour or today's weather.
    for (int fase = 0; fase < GameCalendar::PHASE_COUNT; ++fase) {
      for (const KandidatIkan& k : FishDB::kandidat(fase, musim, int(Cuaca::Jenis::CERAH), level)) {
        if (k.ikan->sampah || k.ikan->kesulitan > batas) continue;
        // A fish that bites in several phases enters once and so has the same chance as the
        // others.
        if (std::find(pool.begin(), pool.end(), k.ikan) == pool.end()) pool.push_back(k.ikan);
      }
    }
    // When no fish passes, the first of the table stands in, whatever its season or difficulty.
    if (pool.empty() && !FishDB::data().ikan.empty()) pool.push_back(&FishDB::data().ikan.front());
    if (pool.empty()) return false;
    const std::string npc = penerima();
    const FishItem* f = pool[bawah(pool.size())];
    // randf() is reached only for an easy fish, so harder ones use up no draw here.
    const int64_t jumlah = f->kesulitan < 0.3 && _rng.randf() < 0.5 ? 2 : 1;
    const int64_t nilai = f->harga_jual * jumlah;
    q = Dictionary{{"tipe", "ikan"}, {"npc", npc}, {"item", f->id}, {"jumlah", jumlah}, {"nilai_jual", nilai},
                   {"hadiah", DailyQuest::bulat(nilai * DailyQuest::HADIAH_KALI + DailyQuest::HADIAH_BONUS)}};
    q["judul"] = DailyQuest::judul(q);
    return true;
  }

  bool serangga(Dictionary& q) {
    std::vector<const SeranggaItem*> pool;
    for (const SeranggaItem& s : SeranggaDB::data().serangga) {
      if (s.bobot >= DailyQuest::BOBOT_SERANGGA_MIN && !s.khusus_musim()) pool.push_back(&s);
    }
    if (pool.empty()) return false;
    const std::string npc = penerima();
    const SeranggaItem* s = pool[bawah(pool.size())];
    const int64_t jumlah = s->bobot >= DailyQuest::BOBOT_SERANGGA_DUA && _rng.randf() < 0.5 ? 2 : 1;
    const int64_t nilai = s->harga_jual * jumlah;
    q = Dictionary{{"tipe", "serangga"}, {"npc", npc}, {"item", s->id}, {"jumlah", jumlah}, {"nilai_jual", nilai},
                   {"hadiah", DailyQuest::bulat(nilai * DailyQuest::HADIAH_KALI_SERANGGA + DailyQuest::HADIAH_BONUS)}};
    q["judul"] = DailyQuest::judul(q);
    return true;
  }

  int _hari;
  eng::RandomNumberGenerator _rng;
  // Villagers already given an offer in this list; penerima() and the help candidates steer clear
  // of them.
  std::vector<std::string> _dipakai;
  std::vector<Dictionary> _hasil;
};

}  // namespace

std::vector<Dictionary> DailyQuest::tawaran() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return tawaran(cal ? cal->get_total_day() : 0);
}

std::vector<Dictionary> DailyQuest::tawaran(int hari) {
  eng::Array kunci{bibit(), int64_t{hari}, "quest"};
  if (const eng::Variant* r = GameFlags::flags.find(KUNCI_REROLL); r && r->is_int() && r->as_int() == hari) {
    // The extra element changes the hash and with it the whole set; since the stamp must equal
    // hari, other days keep theirs.
    kunci.push_back("ganti");
  }
  std::vector<Dictionary> daftar = Penyusun(hari, eng::stable_hash(eng::Variant(kunci))).susun();
  for (const auto& [slot, paksa] : dev_paksa) {
    if (slot < 0 || size_t(slot) >= daftar.size()) continue;
    // Works on a copy, so the override itself keeps its own fields and can serve any day.
    Dictionary q = paksa;
    q["hari"] = int64_t{hari};
    if (!q.get("durasi").is_int()) q["durasi"] = int64_t{DURASI_MIN};
    daftar[size_t(slot)] = std::move(q);
  }
  return daftar;
}

}  // namespace padaro
