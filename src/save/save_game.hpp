#pragma once
// SaveGame: the save service. It writes the whole per-game state into one of five slot files,
// reads it back, starts a new game by resetting every state service, autosaves with a guard
// against writing an older day over a newer one, and keeps a short log of its own anomalies.
// It owns no game state: each part of a slot is produced and consumed by the service that owns
// it. All files are names in the user data folder.
//
// A slot is written through "<slot>.tmp", which is read back and compared byte for byte with
// what was written before it replaces the slot, after
// the old slot, when it held its game, was copied to "<slot>.bak"; loading falls back to the
// ".tmp" when the slot is missing or damaged, and to the ".bak" when the ".tmp" fails too. A slot that holds a game is never written in place, and a ".tmp" that is
// a slot's only copy becomes the slot before a new ".tmp" is written. A slot may come from another device or the cloud: every field read from
// it is type-checked, and a field of the wrong type takes its default.
//
// In the running game the autosaves and simpan_lalu are written off the frame (ModeTulis): the
// frame encodes the state, a worker writes it, and the result reaches its callers in a later
// frame through ambil_hasil_tulis. Everything else that reads or writes slot files waits for
// those writes first, so it always sees the finished slot.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_profile.hpp"
#include "engine/variant.hpp"
#include "engine/vector2.hpp"

namespace padaro {

struct TugasSimpan;
class TulisLatar;

class SaveGame {
 public:
  SaveGame() = delete;

  static constexpr int SLOT_JUMLAH = 5;
  static constexpr int VERSION = 1;
  static constexpr const char* LEGACY = "save.dat";
  static constexpr const char* LOG = "save_log.txt";
  static constexpr size_t LOG_MAKS_BARIS = 60;
  static constexpr int ARAH_AWAL = 2;  // facing down

  // "save_%d.dat" with n held to 1-5.
  static std::string path_slot(int n);

  // --- Saving and loading ----------------------------------------------------------------------
  // Refused (false, no file touched) while a cutscene plays or the stall runs its tutorial.
  // An empty path means the current slot; it is refused too while the game in play came from
  // another file (see dari_berkas_lain). A failure leaves its cause in `gagal_simpan`.
  static bool save(const std::string& path = {});
  // The player's own save into slot n (the settings): n becomes the current slot, and a game
  // loaded from a developer slot becomes slot n's game. False, with the slot as it was, when
  // refused or failed.
  static bool simpan_ke_slot(int n);
  // save() of the current slot, then setelah(true) once the slot is whole on disk, or
  // setelah(false) when the save was refused or failed. A record that must never be ahead of
  // the slot (the daily login's claim) is written from setelah, so that the order holds however
  // and whenever the slot write is done. Written off the frame, setelah runs on this thread in
  // a later frame, and the return only says the state was handed to the writer.
  static bool simpan_lalu(const std::function<void(bool)>& setelah);
  // save(), unless the slot holds a day more than one ahead of the running calendar. A write
  // that fails raises a notice for the HUD (`gagal_otomatis`), at most once a phase; a refusal
  // (a scene, the tutorial, a game from a developer slot) does not. Written off the frame, the
  // return only says the state was handed to the writer; the notice follows the write.
  static bool simpan_otomatis();


  // Why the last save failed. The first failing step names it (a full disk stays the cause
  // though the fallback write after it is refused too), unless a later step says more.
  enum class GagalSimpan { TIDAK, ADEGAN, TUTORIAL, BERKAS_LAIN, PENUH, TERKUNCI, TERLALU_BESAR, LAIN };
  static inline GagalSimpan gagal_simpan = GagalSimpan::TIDAK;
  // The cause as a phrase for "Gagal menyimpan: %s." (source text, to translate).
  static const char* sebab_gagal(GagalSimpan g);
  static constexpr const char* PESAN_GAGAL = "Gagal menyimpan: %s.";
  static constexpr const char* PESAN_GAGAL_OTOMATIS =
      "Simpan otomatis gagal: %s. Permainan belum tersimpan.";
  // The cause of the last autosave notice raised, and a count that rises with each new one.
  static inline GagalSimpan gagal_otomatis = GagalSimpan::TIDAK;
  static inline int gagal_otomatis_ke = 0;

  // --- Writing off the frame -------------------------------------------------------------------
  // SINKRON: every save is written in its call (tests, tools). LATAR: autosaves and simpan_lalu
  // are written on a worker and their results taken up as they finish. LATAR_TERTIB: the same,
  // but the next frame waits for them, so a headless run sees every result at the same frame.
  enum class ModeTulis { SINKRON, LATAR, LATAR_TERTIB };
  // Going back to SINKRON first finishes every write handed over.
  static void atur_mode_tulis(ModeTulis mode);
  static ModeTulis mode_tulis() { return _mode; }
  // Once a frame, at its start: hands the results of writes finished (handed over before this
  // frame) to their callers — setelah, the autosave notice, the log.
  static void ambil_hasil_tulis(uint64_t frame);
  // Waits until every save handed over is on disk or has failed; its results stay for
  // ambil_hasil_tulis. Every reader and writer of slot files calls it first.
  static void tunggu_tulis();
  // Quitting: waits for every write and hands out every result.
  static void selesaikan_tulis();
  // A save handed over whose result has not been taken up yet.
  static bool ada_tulis_tertunda();

  // What one slot write came to.
  struct HasilTulis {
    GagalSimpan gagal = GagalSimpan::TIDAK;
    // The autosave's guard: the slot holds a later day (hari_berkas) than the game.
    bool ditolak = false;
    int hari_berkas = 0;
    std::vector<std::string> peringatan;  // for the log, written where the result is taken up
    bool ok() const { return gagal == GagalSimpan::TIDAK && !ditolak; }
  };
  // Tests: called at each step of a slot write, on the thread that writes.
  static constexpr int TAHAP_TULIS_JUMLAH = 4;
  static inline std::function<void(int)> titik_uji_tulis;
  // Fills every service from the slot; false with `alasan_gagal` when it cannot be read.
  static bool load_game(const std::string& path = {});
  // Fills every service from a slot dictionary already read (what load_game does after
  // reading; the cloud restore and the fuzz target feed it too).
  static void muat_data(const eng::Dictionary& data);
  static void new_game(PlayerProfile::Gender gender, std::string_view nama = {});
  // Re-applies the loaded slot's date to the calendar once the game scene starts.
  static void pulihkan_kalender();
  static bool terkunci_adegan();

  // --- Slot files ------------------------------------------------------------------------------
  // A slot is there when its file is, or when its temporary file or backup would load in its
  // place.
  // Runs the legacy migration first. n = 0 asks for any slot.
  static bool has_save(int n = 0);
  // The first slot that is not there, 0 when all five are used.
  static int slot_kosong();
  // Removes slot n's main, temporary and backup files, or every slot's for n = 0; a number that
  // names no slot removes nothing. True when the slot (every slot, for 0) is gone.
  static bool delete_slot(int n = 0);
  // The player's deletion: the slot's name, file, backup and temporary file.
  static bool hapus_slot(int n);
  static bool hapus_berkas(const std::string& path);
  // A game flag as the slot at path would load it; empty when the slot or the flag is not there.
  static std::optional<eng::Variant> flag_berkas(const std::string& path, const std::string& flag);
  // The total day saved in the file; 0 when it is missing, unreadable or has no calendar.
  static int hari_total_file(const std::string& path);
  // {"ada", "hari", "musim", "fase", "cash", "waktu"} for the slot panel, read without loading;
  // a slot there that would not load also has "rusak" true, one that would load only from its
  // backup "cadangan" true.
  static eng::Dictionary detail_slot(int n);
  // "Tgl %d %s · Cash %s" for the developer panel; empty when the slot cannot be read.
  static std::string summary(const std::string& path = {});

  // The safe write; the cloud service writes a downloaded slot through it too.
  static bool _tulis_aman(const std::string& path, const eng::Dictionary& data);
  // Moves a single legacy save.dat into the first free slot.
  static void migrasi();

  // --- State -----------------------------------------------------------------------------------
  static inline int slot = 1;
  static inline bool from_title = false;
  // The game in play was loaded from a file that is not the current slot (a developer slot):
  // the autosaves and every other save without a file of its own would write that bench state
  // over the player's game, so they are refused until the player saves into a slot or loads one.
  static inline bool dari_berkas_lain = false;
  static inline std::string pending_map;
  static inline eng::Vector2 pending_pos;
  static inline int pending_dir = ARAH_AWAL;
  static inline eng::Dictionary kalender_dimuat;
  static inline std::string alasan_gagal;

  static constexpr const char* PESAN_TIDAK_ADA = "Simpanan tidak ditemukan.";
  static constexpr const char* PESAN_RUSAK = "Simpanan di slot ini rusak atau tidak bisa dibaca.";

  // Program start and tests: back to the state of a fresh run.
  static void reset();

 private:
  static eng::Dictionary _bangun_data();
  // The slot, or its temporary file when the slot is missing or damaged, or else its backup
  // (dari_cadangan then true); empty when none holds a dictionary.
  static std::optional<eng::Dictionary> _baca_tersedia(const std::string& path,
                                                       bool* dari_cadangan = nullptr);
  static eng::Dictionary _baca_data(const std::string& path);
  static std::optional<eng::Dictionary> _baca_berkas(const std::string& name);
  // The file holds a game that loading would take.
  static bool _slot_utuh(const std::string& name);
  // The slot at path is there, as has_save sees it.
  static bool _ada(const std::string& path);
  // The refusals of a save, then the state encoded (path gets the file); nullopt with the
  // cause in gagal_simpan.
  static std::optional<std::vector<uint8_t>> _siapkan(const std::string& path_arg, std::string& path);
  static std::optional<std::vector<uint8_t>> _susun(const std::string& path, const eng::Dictionary& data);
  // A save of path_arg: written off the frame when latar and the mode says so.
  static bool _simpan(const std::string& path_arg, TugasSimpan tugas, bool latar);
  // The write itself, on whichever thread writes: it touches only the files, never the state
  // above, so that it can run beside the frame.
  static HasilTulis _tulis_berkas(const TugasSimpan& tugas);
  static bool _tulis_langsung(const std::string& path, const std::vector<uint8_t>& bytes,
                              HasilTulis& hasil);
  // Takes up a write's result on the game's thread; true when the slot is whole on disk.
  static bool _selesai(TugasSimpan& tugas);
  static int _hari_total_berkas(const std::string& path);
  static TulisLatar& _penulis_siap();
  static void _hentikan_penulis();
  static inline ModeTulis _mode = ModeTulis::SINKRON;
  static inline TulisLatar* _penulis = nullptr;
  // The phase of the last autosave notice (day * 3 + phase), -1 for none yet.
  static inline int64_t _fase_pemberitahuan = -1;
  static void _catat_log(std::string_view teks);
};

}  // namespace padaro
