// DevTools: developer slots, money, tools, stock, items, relationship and the quest board.
#include <algorithm>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "core/baca_simpanan.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "quests/daily_quest.hpp"
#include "quests/hadiah_data.hpp"
#include "quests/quest_bantu.hpp"
#include "save/save_game.hpp"
#include "shell/dev_tools.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/resep_lauk.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

namespace {

// semua_wadah sets each of these to 1 in PadaroState::peralatan.
constexpr std::array<const char*, 3> WADAH = {"wadah_sambal_merah", "wadah_sambal_hijau", "wadah_lalapan"};
// Eight dishes, as many as the trays cap_alat allows without the extra display, so the sample fits
// a stall that has not been extended.
constexpr std::array<const char*, 8> ETALASE_CONTOH = {"nasi", "ayam", "ikan", "bihun",
                                                       "telur", "oreg", "kentang", "kangkung"};

}  // namespace

// --- Developer slots -----------------------------------------------------------------------------

std::string DevTools::slot_path(int i) {
  // For example -1 gives dev_slot_1.dat, 2 gives dev_slot_3.dat and 7 gives dev_slot_5.dat.
  return eng::formatv("dev_slot_%d.dat", std::clamp(i, 0, JUMLAH_SLOT - 1) + 1);
}

std::string DevTools::ringkasan_slot(int i) {
  std::string s = SaveGame::summary(slot_path(i));
  return s.empty() ? tr("kosong") : s;
}

bool DevTools::simpan_slot(int i) { return SaveGame::save(slot_path(i)); }

// Shares the refusals of muat_path, so after a false the caller can read SaveGame::alasan_gagal in
// the same way.
bool DevTools::muat_slot(int i) { return muat_path(slot_path(i)); }

// --- Money, tools, stock and items -----------------------------------------------------------------

void DevTools::tambah_cash(int64_t jumlah, Uang cara) {
  PadaroState::siapkan_kas();
  if (cara == Uang::RECEH) {
    PadaroState::terima_receh(jumlah);
  } else {
    PadaroState::terima_tunai(jumlah);
  }
}

int64_t DevTools::cap_alat(const std::string& alat) {
  // The cap is read at the moment of the call: trays added before the extra display is owned stop
  // at 8, so grant the display first.
  if (alat == "nampan") return PadaroState::punya("etalase_tambahan") ? PadaroState::MAKS_NAMPAN : 8;
  if (alat == "wajan") return 2;
  return 1;
}

void DevTools::tambah_alat(const std::string& alat, int64_t n) {
  // The sum is held only after adding: 7 trays with n = 5 make 12 and end at 8 without the extra
  // display, and n = -10 ends at 0. A tool brought down to 0 keeps its entry.
  const int64_t baru = simpanan::tambah_jenuh(PadaroState::jumlah_alat(alat), n);
  PadaroState::peralatan[alat] = std::clamp<int64_t>(baru, 0, cap_alat(alat));
}

void DevTools::semua_wadah() {
  for (const char* w : WADAH) PadaroState::peralatan[w] = 1;
}

void DevTools::tambah_stok(int64_t n) {
  const PadaroMenu& menu = PadaroMenu::muat();
  PadaroState::siapkan_stok(menu);
  for (const MenuItem& item : menu.items) {
    // A dish without an entry starts from 0 here. With a negative n the stock stops at 0: 5
    // portions and n = -20 leave none.
    int64_t& stok = PadaroState::stok[item.id];
    stok = std::max<int64_t>(0, simpanan::tambah_jenuh(stok, n));
  }
}

void DevTools::unlock_semua() {
  // These are fixed amounts, not additions, so a second call changes nothing. They bypass
  // cap_alat; the full tray count still agrees with it because the extra display is granted too.
  PadaroState::peralatan["etalase_tambahan"] = 1;
  PadaroState::peralatan["penyimpanan"] = 1;
  PadaroState::peralatan["nampan"] = PadaroState::MAKS_NAMPAN;
  PadaroState::peralatan["wajan"] = 2;
  semua_wadah();
}

void DevTools::tambah_bbm(int64_t n) {
  // Held at 0 from below; unlike the tools there is no cap above.
  PadaroState::minyak = std::max<int64_t>(0, simpanan::tambah_jenuh(PadaroState::minyak, n));
}

// Replaces whatever the display held and takes nothing off the stock.
void DevTools::etalase_contoh() { PadaroState::etalase.assign(ETALASE_CONTOH.begin(), ETALASE_CONTOH.end()); }

void DevTools::tambah_hadiah(int64_t n) {
  for (const Hadiah& h : HadiahData::ITEM) Inventory::add(h.id, n);
}

void DevTools::tambah_serangga(int64_t n) {
  for (const SeranggaItem& s : SeranggaDB::data().serangga) Inventory::add(s.id, n);
}

void DevTools::perlengkapan_mancing(int64_t umpan, int level_pancing) {
  for (const FishingRod& rod : FishDB::data().pancingan) {
    // A rod already in the bag is skipped, so repeated calls do not pile up rods. With the default
    // level_pancing of 0 only rods of level 0 or lower qualify.
    if (rod.level <= level_pancing && Inventory::count(rod.id_barang()) == 0) Inventory::add(rod.id_barang());
  }
  // The bait has no such check: every call adds umpan more of it.
  Inventory::add(FishDB::current_bait().id_barang(), umpan);
}

// Calling it again adds another 10 bait and 20 portions of each dish, while the tools and the
// display are set to the same values as before.
void DevTools::mode_tes() {
  ResepLauk::buka_semua();
  perlengkapan_mancing();
  unlock_semua();
  tambah_stok(20);
  etalase_contoh();
}

// --- Relationship ------------------------------------------------------------------------------

void DevTools::tambah_relasi(const std::string& npc_id, int64_t poin) {
  if (npc_id.empty()) return;
  Relationship::kenalan(npc_id);
  Relationship::tambah(npc_id, poin);
}

void DevTools::set_relasi(const std::string& npc_id, int64_t poin) {
  if (npc_id.empty()) return;
  Relationship::kenalan(npc_id);
  // Written straight into the map instead of through Relationship::tambah, which keeps it out of
  // the day's report; the limits must therefore be applied here. A value of -5 becomes 0.
  Relationship::poin[npc_id] = std::clamp<int64_t>(poin, 0, Relationship::POIN_MAKS);
}

// --- Quest board ------------------------------------------------------------------------------

std::string DevTools::pasang_quest_bantu(const std::string& id, int slot) {
  // Looked up before anything is written, so an unknown id leaves flags and board as they were.
  const PekerjaanBantu* job = QuestBantu::cari(id);
  if (!job) return tr("Quest tidak dikenal.");
  // Both flag changes outlast this call. reset_papan erases the weekly key again, but the "kenal_"
  // flag stays set.
  GameFlags::set_flag("kenal_" + job->npc);
  GameFlags::flags.erase(QuestBantu::kunci_minggu(job->npc));
  eng::Dictionary q = QuestBantu::buat(id);
  q["durasi"] = int64_t{1};
  // Read before q is moved into dev_paksa; afterwards q no longer holds the job.
  const std::string judul = DailyQuest::judul(q);
  DailyQuest::dev_paksa[slot] = std::move(q);
  // Positions count from 0 in the code and from 1 in the text: slot 0 is shown as "Slot 1".
  return trf("Slot %d papan = %s", slot + 1, judul);
}

void DevTools::reset_papan() {
  DailyQuest::dev_paksa.clear();
  GameFlags::flags.erase(DailyQuest::KUNCI);
  GameFlags::flags.erase(DailyQuest::KUNCI_HARI);
  // Covers the villagers of the whole job list, not only those whose job was pinned.
  for (const PekerjaanBantu& job : QuestBantu::DAFTAR()) GameFlags::flags.erase(QuestBantu::kunci_minggu(job.npc));
}

}  // namespace padaro
