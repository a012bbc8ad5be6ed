#pragma once
// DevTools: the developer toolbox, static operations with no state of their own. They change
// the running game at once through the state services and the scene singletons (calendar,
// router, cutscene director); none waits and none shows anything: what can fail returns a
// bool or a text for the caller to show. Its load in place also serves the settings panel in
// every build, so it is compiled into every build; the rest serves the developer panel and
// the cutscene window, which exist only in a debug build or with the "dev" feature.
#include <array>
#include <cstdint>
#include <string>

namespace padaro {

class SpecialScene;

class DevTools {
 public:
  DevTools() = delete;

  static constexpr int JUMLAH_SLOT = 5;

  struct Tujuan {
    const char* label;
    const char* map;
    const char* spawn;
  };
  static constexpr std::array<Tujuan, 18> MAP_TELEPORT = {{
      {"Padaro", "scenes/maps/padaro", "DariJalan1"},
      {"Taman", "scenes/maps/taman", "DariPadaro"},
      {"Jalan 1", "scenes/maps/jalan1", "DariPadaro"},
      {"Sekolah", "scenes/maps/sekolah", "DariJalan1"},
      {"Jalan 2", "scenes/maps/jalan2", "DariPadaro"},
      {"Kamar MC", "scenes/maps/kamar_mc", "PintuKamar"},
      {"Pasar", "scenes/maps/pasar", "DariJalan2"},
      {"Lapangan", "scenes/maps/lapangan", "DariPasar"},
      {"Pantai", "scenes/maps/dermaga", "DariPasar"},
      {"Gunung 1", "scenes/maps/gunung1", "DariAtas"},
      {"Gunung 2", "scenes/maps/gunung2", "DariBawah"},
      {"Jalan Serba Ada", "scenes/maps/jalan_serba_ada", "DariLapangan"},
      {"Toko Bangunan", "scenes/maps/toko_bangunan", "DariLuar"},
      {"Toko Hadiah", "scenes/maps/toko_hadiah", "DariLuar"},
      {"Butik", "scenes/maps/butik", "DariLuar"},
      {"Puskesmas", "scenes/maps/puskesmas", "DariLuar"},
      {"Toko Perabotan", "scenes/maps/toko_perabotan", "DariLuar"},
      {"Kafe", "scenes/maps/kafe", "DariLuar"},
  }};

  // --- Load in place and developer slots -------------------------------------------------------
  // Loads the slot file at path into the running game scene: every state service is refilled,
  // the player dressed anew, the calendar announced (actions, day, then phase, so the day hooks
  // and the phase autosave run for the loaded day) and the player moved to the saved map, spot
  // and facing; a slot without a saved map leaves the player where it stands. Does not touch
  // SaveGame::slot.
  //
  // False when refused or unreadable, and then the game is unchanged. A refusal (no game
  // running, a map change under way, a cutscene, no file at path) leaves SaveGame::alasan_gagal
  // empty: the caller may try again shortly. An open dialogue waits for the player, not for
  // time: it leaves PESAN_DIALOG there. An unreadable file leaves the save service's message.
  static bool muat_path(const std::string& path);

  static constexpr const char* PESAN_DIALOG =
      "Belum bisa memuat sekarang: percakapan masih berlangsung. Selesaikan dulu, lalu coba lagi.";

  // "dev_slot_%d.dat" numbered i + 1; an index outside 0..4 names the nearest slot, so no
  // other file can be reached through it.
  static std::string slot_path(int i);
  // The slot's summary ("Tgl %d %s · Cash %s"), or "kosong" (translated) when it cannot be read.
  static std::string ringkasan_slot(int i);
  // Writes and loads the developer slot without changing SaveGame::slot: the phase autosave
  // after a load writes the loaded game into the player's current slot.
  static bool simpan_slot(int i);
  static bool muat_slot(int i);

  // --- Money, tools, stock and items -------------------------------------------------------------
  enum class Uang { BESAR, RECEH };
  // Into the drawer (set up first): in the fewest notes, or as small change.
  static void tambah_cash(int64_t jumlah, Uang cara = Uang::BESAR);
  // n (may be negative) more of a stall tool, held to 0 and to its cap (cap_alat).
  static void tambah_alat(const std::string& alat, int64_t n = 1);
  // Trays 16 with the extra display, else 8; pans 2; every other tool 1.
  static int64_t cap_alat(const std::string& alat);
  static void semua_wadah();
  // n more portions of every dish of the menu, the opening stock set up first.
  static void tambah_stok(int64_t n);
  static void unlock_semua();
  static void tambah_bbm(int64_t n);
  static void etalase_contoh();
  static void tambah_hadiah(int64_t n = 2);
  static void tambah_serangga(int64_t n = 2);
  // One of every rod up to that level the bag lacks, and umpan of the first bait.
  static void perlengkapan_mancing(int64_t umpan = 10, int level_pancing = 0);
  // Every recipe, the starting fishing gear, every tool, 20 more of each dish and sample trays.
  static void mode_tes();

  // --- Relationship, calendar and story ---------------------------------------------------------
  // Both mark the villager acquainted; tambah_relasi goes into the day's report, set_relasi
  // does not. Nothing for an empty id.
  static void tambah_relasi(const std::string& npc_id, int64_t poin);
  static void set_relasi(const std::string& npc_id, int64_t poin);
  // The current phase's allowance, full again.
  static void isi_action();
  // Closes days until the total day is n (or one day on when it already is), each day's hooks
  // run and filed quietly in the report's history; ends in the morning.
  static void lompat_hari(int n);
  // The morning of a village event's day on the event's home map; "" on success.
  static std::string lompat_event(const std::string& event_id);
  // Rearranges relationship, flags, reputation and date so the scene is due, and loads its map
  // for the director to play it; "" on success, else the reason (translated).
  static std::string lompat_adegan(const SpecialScene* sc);
  // The daily login behaves as on the next real day; each call adds one more day.
  static void login_besok();
  // Switches the stall's level 2 on (bought, built, starter pack sent) or off at once.
  static void padaro_level(bool naik);
  // A silent door transfer to a row of MAP_TELEPORT; nothing while the router is busy.
  static void teleport(int index);

  // --- Quest board ---------------------------------------------------------------------------
  // Puts the help job in that offer position of every day's board until reset_papan; the
  // result text to show (translated).
  static std::string pasang_quest_bantu(const std::string& id, int slot);
  static void reset_papan();

  static constexpr const char* GAGAL_BELUM_SIAP = "game belum siap";
  static constexpr const char* GAGAL_SIBUK = "sedang transisi / adegan lain";
  static constexpr const char* GAGAL_SYARAT = "syarat belum terpenuhi (cek hari_max / lainnya)";
  static constexpr const char* GAGAL_PETA = "peta adegan tidak bisa dimuat";
  static constexpr const char* GAGAL_EVENT = "event tidak ditemukan";
};

}  // namespace padaro
