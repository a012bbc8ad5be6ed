/*
 * Loads the help-job table from JSON, checks it record by record, and answers lookups by job id
 * from the kept copy. DAFTAR loads on first use and cari hands out pointers into that table. calon
 * picks the ids that may go on the board, buat turns one into an offer record, and main later
 * plays it, with main_ronde sending each round to its kind of game and bringing the result down to
 * stars. Pointers into the table hold until muat_ulang, so the coroutines work on copies.
 */
#include "quests/quest_bantu.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include "activities/katalog_json.hpp"
#include "activities/kerja_rt_minigame.hpp"
#include "activities/kuli_minigame.hpp"
#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "engine/engine.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "minigames/mei_minigame.hpp"
#include "quests/daily_quest.hpp"
#include "stall/padaro_state.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/relationship.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {

using eng::Dictionary;

namespace {

// A minigame's settings: plain numbers, switches and texts.
Dictionary baca_opsi(PembacaRekaman& r, const char* key) {
  // A missing key gives empty settings without a warning. A bad entry inside the record is skipped
  // alone and the others are kept.
  Dictionary out;
  const nlohmann::json* j = r.find(key);
  if (!j) return out;
  if (!j->is_object()) {
    r.warn(key, "should be a record");
    return out;
  }
  for (const auto& [k, v] : j->items()) {
    // The stored type follows how the number is written: 5 is kept as int64_t, 5.0 as double.
    if (v.is_boolean()) out[k] = v.get<bool>();
    else if (v.is_number_integer()) out[k] = v.get<int64_t>();
    else if (v.is_number_float()) out[k] = v.get<double>();
    else if (v.is_string()) out[k] = v.get<std::string>();
    else r.warn(key, "has a setting " + k + " that is no number, switch or text");
  }
  return out;
}

// Fills in the way a round is played. On a missing record or an unknown t, p.jalan stays
// TIDAK_ADA: the job is still listed, but main_ronde gives 0 stars for it and main ends there.
void baca_jalan(PembacaRekaman& induk, PekerjaanBantu& p, std::string_view sumber, std::vector<std::string>& warnings) {
  const nlohmann::json* j = induk.find("jalan");
  if (!j || !j->is_object()) {
    induk.warn("jalan", "should be a record");
    return;
  }
  PembacaRekaman r(*j, sumber, warnings);
  std::string t;
  r.teks("t", t);
  r.teks("nama", p.minigame);
  p.opsi = baca_opsi(r, "opsi");
  r.bilangan("mode", p.mode, 0, 2);
  r.pecahan("waktu", p.waktu, 0.0, 600.0);
  if (t == "mei") p.jalan = PekerjaanBantu::Jalan::MINIGAME;
  else if (t == "rt") p.jalan = PekerjaanBantu::Jalan::RT;
  else if (t == "kuli") p.jalan = PekerjaanBantu::Jalan::KULI;
  else r.warn("t", "names no way to play a round");
}

std::unique_ptr<std::vector<PekerjaanBantu>> muat_daftar() {
  auto list = std::make_unique<std::vector<PekerjaanBantu>>();
  const nlohmann::json j = katalog::muat(QuestBantu::PATH);
  std::vector<std::string> warnings;
  PembacaRekaman akar(j, QuestBantu::PATH, warnings);
  for (const nlohmann::json* e : katalog::daftar_objek(akar, "pekerjaan")) {
    PekerjaanBantu p;
    PembacaRekaman r(*e, QuestBantu::PATH, warnings);
    r.teks("id", p.id);
    r.teks("npc", p.npc);
    r.teks("nama", p.nama);
    r.teks("minta", p.minta);
    r.teks("sukses", p.sukses);
    // The pay is all or nothing. The loop stores amounts as it checks them and stops at the first
    // bad one, so [5000, 8000, -1] has already written two when it fails; the reset below clears
    // them.
    if (const nlohmann::json* u = r.find("upah")) {
      bool ok = u->is_array() && u->size() == 3;
      for (size_t i = 0; ok && i < 3; ++i) {
        ok = (*u)[i].is_number_integer() && (*u)[i].get<int64_t>() >= 0 && (*u)[i].get<int64_t>() <= 100'000'000;
        if (ok) p.upah[i] = (*u)[i].get<int64_t>();
      }
      if (!ok) {
        p.upah = {0, 0, 0};
        r.warn("upah", "should be three amounts for 1, 2 and 3 stars");
      }
    }
    baca_jalan(r, p, QuestBantu::PATH, warnings);
    r.daftar("ronde", p.ronde, false);
    r.teks("harus_di", p.harus_di);
    r.unknown_keys();
    // A job without a round could never be finished, and one without a villager never asked.
    if (p.id.empty() || p.npc.empty() || p.ronde.empty()) {
      warnings.push_back(std::string(QuestBantu::PATH) + ": a job needs an id, a villager and a round; skipped");
      continue;
    }
    list->push_back(std::move(p));
  }
  katalog::laporkan("QuestBantu", warnings);
  return list;
}

int64_t hari_ini() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? cal->get_total_day() : 0;
}

// p is taken by value so that it lives in the coroutine's frame across the waits. The help
// minigame's result is passed on as stars; the other two give a percentage that must be converted.
[[nodiscard]] eng::Task<int> main_ronde(eng::SceneTree& tree, PekerjaanBantu p) {
  switch (p.jalan) {
    case PekerjaanBantu::Jalan::MINIGAME:
      co_return co_await MeiMinigame::mainkan(tree, p.minigame, p.opsi);
    case PekerjaanBantu::Jalan::RT: {
      // Zero and negative differ: a chore done at 0 % still earns 1 star, 50 % earns 2, and -1
      // earns 0, which ends the job in main.
      const int persen = co_await KerjaRTMinigame::kerja_quest(tree, KerjaRTMinigame::Mode(p.mode), p.waktu);
      // A chore that did not run earned nothing.
      co_return persen < 0 ? 0 : QuestBantu::bintang_dari_persen(persen);
    }
    case PekerjaanBantu::Jalan::KULI: {
      const int persen = co_await KuliMinigame::kerja_quest(tree, KuliMinigame::Mode(p.mode));
      co_return persen < 0 ? 0 : QuestBantu::bintang_dari_persen(persen);
    }
    case PekerjaanBantu::Jalan::TIDAK_ADA:
      break;
  }
  co_return 0;
}

// The tables read so far, per data root.
std::map<std::string, std::unique_ptr<std::vector<PekerjaanBantu>>>& tabel() {
  static std::map<std::string, std::unique_ptr<std::vector<PekerjaanBantu>>> kept;
  return kept;
}

}  // namespace

const std::vector<PekerjaanBantu>& QuestBantu::DAFTAR() {
  // A data root not seen before gets a null entry here, and the null triggers the load. An empty
  // table is kept too and not read again.
  std::unique_ptr<std::vector<PekerjaanBantu>>& list = tabel()[eng::Engine::data_root()];
  if (!list) list = muat_daftar();
  return *list;
}

void QuestBantu::muat_ulang() { tabel().clear(); }

// Scans in table order, so with a duplicate id the first job wins. The pointer dangles after
// muat_ulang.
const PekerjaanBantu* QuestBantu::cari(std::string_view id) {
  for (const PekerjaanBantu& p : DAFTAR()) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

std::string QuestBantu::nama_npc(std::string_view id) {
  const PekerjaanBantu* p = cari(id);
  return p ? DailyQuest::nama_npc(p->npc) : std::string(id);
}

std::string QuestBantu::judul(std::string_view id) {
  const PekerjaanBantu* p = cari(id);
  return trf("Bantu %s: %s", nama_npc(id), p ? tr(p->nama) : std::string(id));
}

std::string QuestBantu::minta(std::string_view id) {
  const PekerjaanBantu* p = cari(id);
  return p ? p->minta : std::string{};
}

// hadiah is the 3-star pay and hadiah_min the 1-star pay, the two ends of the range shown to the
// player. Nothing is delivered, so item is empty and the counts are 0. An unknown job gives an
// empty record.
Dictionary QuestBantu::buat(std::string_view id) {
  const PekerjaanBantu* p = cari(id);
  if (!p) return {};
  return Dictionary{{"tipe", "bantu"},          {"bantu", p->id},       {"npc", p->npc},
                    {"item", ""},               {"jumlah", int64_t{0}}, {"nilai_jual", int64_t{0}},
                    {"hadiah", p->upah[2]},     {"hadiah_min", p->upah[0]}, {"judul", judul(id)}};
}

int64_t QuestBantu::upah_bintang(std::string_view id, int bintang) {
  const PekerjaanBantu* p = cari(id);
  return p ? p->upah[size_t(std::clamp(bintang, 1, 3) - 1)] : 0;
}

std::string QuestBantu::kunci_minggu(std::string_view npc_id) { return AWALAN_KUNCI + std::string(npc_id); }

// A villager the locator has no record for counts as absent, even when the job names no map.
bool QuestBantu::hadir(std::string_view id) {
  const PekerjaanBantu* p = cari(id);
  if (!p) return false;
  const Dictionary info = NpcLocator::lokasi_info(p->npc);
  if (info.empty()) return false;
  return p->harus_di.empty() || info.get_string("map") == p->harus_di;
}

std::vector<std::string> QuestBantu::calon(const std::vector<std::string>& dipakai) {
  std::vector<std::string> out;
  const GameCalendar* cal = GameCalendar::instance.get();
  if (cal && cal->phase == Phase::MALAM) return out;
  const int64_t hari = hari_ini();
  for (const PekerjaanBantu& p : DAFTAR()) {
    // This looks at dipakai alone: two jobs of one villager can both come back in the same list.
    if (std::find(dipakai.begin(), dipakai.end(), p.npc) != dipakai.end()) continue;
    if (!Relationship::sudah_kenal(p.npc)) continue;
    const int64_t terakhir =
        simpanan::angka_di(GameFlags::flags, kunci_minggu(p.npc), simpanan::Jenis::HARI, BELUM_PERNAH);
    // Helped on day 10, a villager is skipped through day 16 (16 - 10 = 6) and comes back on day
    // 17. BELUM_PERNAH lies far enough below zero that a villager never helped passes even on day
    // 0: 0 + 100 = 100.
    if (hari - terakhir < MINGGU) continue;
    if (hadir(p.id)) out.push_back(p.id);
  }
  return out;
}

int QuestBantu::bintang_rata(const std::vector<int>& ronde) {
  if (ronde.empty()) return 1;
  int64_t jumlah = 0;
  for (int b : ronde) jumlah += b;
  // Stars 2 and 3: sum 5, n 2, (10 + 2) / 4 = 3. Stars 1, 1 and 2: sum 4, n 3, (8 + 3) / 6 = 1.
  const int64_t n = int64_t(ronde.size());
  // sum / n, halves away from zero, in integers (the stars are never negative here).
  return int(std::clamp<int64_t>((2 * jumlah + n) / (2 * n), 1, 3));
}

eng::Task<int> QuestBantu::main(eng::SceneTree& tree, std::string id) {
  const PekerjaanBantu* cari_p = cari(id);
  if (!cari_p) co_return 0;
  // A copy: the job must outlive a table reloaded under another data root meanwhile.
  const PekerjaanBantu p = *cari_p;
  const int n = int(p.ronde.size());
  std::vector<int> hasil;
  for (int i = 0; i < n; ++i) {
    co_await InfoKartu::tampilkan(tree, trf("Ronde %d dari %d", i + 1, n), tr(p.ronde[size_t(i)]),
                                  tr("Mulai"));
    const int b = co_await main_ronde(tree, p);
    if (b <= 0) co_return 0;
    hasil.push_back(std::min(b, 3));
  }
  co_return bintang_rata(hasil);
}

// upah is printed as given, not looked up from the stars, so the caller must pass the amount
// really paid.
std::string QuestBantu::teks_sukses(std::string_view id, int bintang, int64_t upah) {
  const PekerjaanBantu* p = cari(id);
  return eng::formatv("%s %s\n%s", tr(KOMENTAR[size_t(std::clamp(bintang, 1, 3) - 1)]), p ? tr(p->sukses) : std::string{},
                      trf("Kamu menerima %s.", PadaroState::rupiah(upah)));
}

}  // namespace padaro
