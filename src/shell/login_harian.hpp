#pragma once
// LoginHarian: the daily login streak and its rewards. Every real calendar day of the device
// one reward may be claimed; claims on consecutive days climb through five boxes of cash and
// stall ingredients, a missed day starts again at the first box and after the fifth a new
// cycle starts the next day. This is the one part of the game that follows the real clock,
// and the record belongs to the install (not to a slot): each claim pays into the running game.
//
// A claim and its payment reach disk together. The record first notes the claim as pending
// (naming the slot it pays into), then the payment and the claim's day go into the running
// game and the slot is saved; only once that slot write is done is the claim made final. A
// record still pending when it is next read is settled by the slot it names: final when that
// slot holds the claim's day, dropped (the reward due again) when it does not.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace padaro {

class LoginHarian {
 public:
  static constexpr int JUMLAH_HARI = 5;
  static constexpr std::array<int64_t, JUMLAH_HARI> HADIAH_UANG{10000, 20000, 30000, 50000, 100000};
  // Item id and count, in the order the box shows them.
  using Paket = std::vector<std::pair<std::string, int64_t>>;
  static const std::array<Paket, JUMLAH_HARI>& PAKET_HARIAN();

  static constexpr const char* berkas = "login_harian.dat";
  // The game flag that carries the day of the last claim paid into a slot.
  static constexpr const char* FLAG_KLAIM = "login_harian_klaim";
  // Test seam: called with 1..TAHAP_JUMLAH between the claim's writes (a test kills there).
  static constexpr int TAHAP_JUMLAH = 3;
  static inline void (*titik_uji)(int tahap) = nullptr;
  // A forced day number for the developer tools; -1 follows the clock. Not saved.
  static inline int64_t hari_paksa = -1;

  // What one claim gave.
  struct Hadiah {
    int64_t uang = 0;
    Paket item;
    int kotak = 0;  // 0..4
  };

  // The device's local calendar day: it changes at local midnight.
  static int64_t hari_ini();
  // Loads the record once per run, then applies the streak rule.
  static void muat();
  static void muat_ulang();
  // Writes the record through a safe replace; false (logged) when it could not be written.
  static bool simpan();
  // Deletes the record and starts afresh.
  static void hapus();

  static int kotak_berikut();
  static bool sudah_klaim_hari_ini();
  static bool siap_klaim();
  // Indices outside 0..4 are held to that range.
  static int64_t uang_hari(int i);
  static Paket paket_hari(int i);

  // Claims today's reward: pays the cash into the drawer and the pack into the stall's stock,
  // and saves the current slot. Nothing when none is due, or when the pending claim could not
  // be recorded: a reward paid without its record could be claimed again after a restart.
  static std::optional<Hadiah> klaim();

  // Forgets the loaded record and the forced day (tests).
  static void reset();

  // Read-only views for tests and the panel.
  static int64_t terakhir() { return _terakhir; }
  static int streak() { return _streak; }

 private:
  static void _perbarui_siklus();
  // The slot write carrying the claim of that day is done: the claim becomes final.
  static void _klaim_tersimpan(int64_t hari);
  // A claim read back still pending: settled by the slot it names.
  static void _selesaikan_tunda();

  // A claim noted but not yet known to be in its slot; the record keeps the streak before it.
  struct Tunda {
    int64_t hari = -1;
    int streak = 0;
    std::string slot;
    int64_t terakhir_lama = -1;
    int streak_lama = 0;
  };
  static inline std::optional<Tunda> _tunda;

  static inline bool _muat_selesai = false;
  static inline int64_t _terakhir = -1;
  static inline int _streak = 0;
};

}  // namespace padaro
