#pragma once
// DailyReport: the day's money ledger. It adds up today's income and expense in the categories
// that count, the day's net relationship change per villager, and at the end of the day files
// the day in the year's history and prepares the report the panel shows. Saved under the slot
// key "laporan", with the report waiting to be seen through (the two switches are not saved).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class DailyReport {
 public:
  DailyReport() = delete;

  static constexpr std::array<std::string_view, 2> MASUK = {"padaro", "jual"};
  static constexpr std::array<std::string_view, 2> KELUAR = {"padaro", "barang"};

  struct Catatan {
    int64_t masuk = 0;
    int64_t keluar = 0;
    int64_t total = 0;  // the stall's all-time takings when the day was closed
  };

  static void reset();
  static eng::Dictionary to_dict();
  static void from_dict(const eng::Dictionary& d);

  // Positive amounts of an accepted category only; anything else is ignored.
  static void catat_masuk(std::string_view jenis, int64_t jumlah);
  static void catat_keluar(std::string_view jenis, int64_t jumlah);
  static void catat_relasi(std::string_view npc_id, int64_t delta);
  static int64_t total_masuk();
  static int64_t total_keluar();

  // Closes the day under the calendar's untranslated date text, before the day moves on.
  static void tutup_hari(const std::string& label);
  // The pending report, handed out once. It stays in the slot, as `tampil`, until selesai().
  static eng::Dictionary ambil();
  // The report handed out has been seen through (closed, or its tip paid into the drawer): a
  // restart no longer brings it back.
  static void selesai();
  // Today's live figures, or a filed day; empty for a day never filed.
  static eng::Dictionary catatan_hari(int64_t doy);

  // Category -> amount of today, always holding exactly the two accepted keys.
  static inline std::array<int64_t, 2> masuk = {0, 0};
  static inline std::array<int64_t, 2> keluar = {0, 0};
  // Villager id -> net change today, in the order villagers first changed.
  static inline std::vector<std::pair<std::string, int64_t>> relasi;
  // Day of the year -> record, for the running year.
  static inline std::vector<std::pair<int64_t, Catatan>> riwayat;
  static inline eng::Dictionary pending;
  // The report a panel shows, kept for the slot until selesai(): closed before then, the game
  // shows it again after a restart, its tip box still to open.
  static inline eng::Dictionary tampil;
  static inline bool senyap = false;
  static inline bool tahan = false;

 private:
  static eng::Dictionary _dict_masuk();
  static eng::Dictionary _dict_keluar();
  static void _simpan_riwayat(int64_t doy, Catatan c);
};

}  // namespace padaro
