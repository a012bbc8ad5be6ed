#pragma once
// PadaroState: the economy of the player's food stall as static state: the cash drawer counted
// note by note, the bank balance and its ledger, stock, display trays, prices, tools, oil,
// reputation and the cooked pieces left on the racks. Saved whole under the slot key "padaro".
// Every part of the game that spends or earns money goes through it.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class PadaroMenu;

class PadaroState {
 public:
  PadaroState() = delete;

  // The notes cash exists in, ascending. Nothing below 100 can be held.
  static constexpr std::array<int64_t, 9> PECAHAN = {100,   500,   1000,  2000,  5000,
                                                     10000, 20000, 50000, 100000};
  static constexpr int64_t BANK_AWAL = 99999999;
  static constexpr int64_t MINYAK_AWAL = 20;
  // Oil of a save that had run dry: a little, so the stall can fry again.
  static constexpr int64_t MINYAK_PULIH = 10;
  static constexpr int MAKS_NAMPAN = 16;
  static constexpr size_t MAKS_MUTASI = 30;

  // A bank movement: positive for money in, negative for money out. The text is kept as its
  // untranslated template and values, the time as the Indonesian date, so a ledger line reads
  // in the language shown, whichever language it was written in.
  struct Mutasi {
    std::string teks;
    int64_t jumlah = 0;
    std::string waktu;
    std::vector<std::string> isi;  // the values of teks' "%s", each translated when shown

    // The line for the player, in the current language.
    std::string teks_tampil() const;
    std::string waktu_tampil() const;
  };
  static constexpr size_t MAKS_ISI_MUTASI = 4;

  // Denomination -> count (the nine denominations once repaired or set up).
  using Kas = std::map<int64_t, int64_t>;

  // --- Persistence -----------------------------------------------------------------------------
  static void reset();
  static eng::Dictionary to_dict();
  // Resets, then restores with the repairs of a loaded stall; every field is type-checked.
  static void from_dict(const eng::Dictionary& d);

  // --- Cash ----------------------------------------------------------------------------------
  // Sum of denomination x count, saturating (a tampered drawer cannot overflow it).
  static int64_t total_kas();
  static int64_t total(const Kas& kas);
  // The clean drawer a saved "kas" value loads as: every denomination present, odd notes and
  // bad entries turned into small change or dropped. The slot panel reads a slot's cash with it.
  static Kas kas_rapi(const eng::Variant& saved);
  static void rapikan_kas();
  // The opening float: 10 x 100, 8 x 500, 10 x 1000, 5 x 2000, 3 x 5000, 1 x 10000 (50,000).
  static Kas modal_awal();
  // Sets up the drawer once per game: an empty drawer gets the float, and once set up it is
  // never refilled, even when it runs dry. Everything that shows or moves cash calls it first.
  static void siapkan_kas(const Kas& modal = modal_awal());

  // Pays from the drawer, largest notes first, the change coming back largest first (it need
  // not have been in the drawer). 0 or less succeeds at once; false, nothing taken, when the
  // drawer holds less.
  static bool bayar_dari_kas(int64_t jumlah);
  // The same taking the smallest notes first (a donation from the purse); sets the drawer up.
  static bool bayar_receh_dulu(int64_t jumlah);
  // Takes an amount in the fewest notes; what is below 100 is lost. Sets the drawer up.
  static void terima_tunai(int64_t jumlah);
  // Takes an amount as small change: per 5000, 2000, 1000 and 500 half the notes that fit,
  // the rest in 100s. Wages, prizes and envelopes pay this way. Sets the drawer up.
  static void terima_receh(int64_t jumlah);

  // --- Bank ----------------------------------------------------------------------------------
  // keterangan is the ledger's untranslated text; isi fills its "%s" (untranslated too).
  static void bank_masuk(int64_t jumlah, const std::string& keterangan, std::vector<std::string> isi = {});
  // False, nothing changed, when the balance is short; the balance may be spent to 0.
  static bool bank_keluar(int64_t jumlah, const std::string& keterangan, std::vector<std::string> isi = {});
  // The one way to pay by a chosen method: "qris" from the bank (ledger text keterangan),
  // anything else from the drawer. False, nothing taken, when that source is short.
  static bool bayar(int64_t jumlah, std::string_view metode = "cash", const std::string& keterangan = "Belanja",
                    std::vector<std::string> isi = {});

  // --- Stock and oil ---------------------------------------------------------------------------
  // Fills every dish of the menu with its opening stock, once per game.
  static void siapkan_stok(const PadaroMenu& menu);
  static bool ambil_stok(const std::string& id);
  static void kembalikan_stok(const std::string& id);
  // The stock can no longer serve a customer: no rice, or no dish besides the sides (a fried
  // dish counts only while a pan and oil are there). False before the stock is set up.
  static bool stok_kurang();
  static bool stok_kurang(const PadaroMenu& menu);
  // "minyak" when the oil is used up, else "".
  static std::string cek_bisa_goreng();
  static void pakai_goreng();

  // --- Equipment -----------------------------------------------------------------------------
  static bool punya(const std::string& alat) { return jumlah_alat(alat) > 0; }
  static int64_t jumlah_alat(const std::string& alat);
  // The tool's name for the player, translated; an unknown id is shown as itself.
  static std::string nama_alat(const std::string& alat);
  // One of the tools the stall knows (the table nama_alat names).
  static bool alat_dikenal(const std::string& alat);

  // The current phase as "year-season-day-phase" ("0" without a calendar): a shift closed or put
  // aside is stamped with it.
  static std::string kunci_fase();

  // --- Texts -----------------------------------------------------------------------------------
  // "Rp 12.500", "-Rp 1.500". Not translated.
  static std::string rupiah(int64_t n);
  // The short form on a drawn note: "5rb" for whole thousands, else the number.
  static std::string singkat(int64_t n);

  // --- State ---------------------------------------------------------------------------------
  static inline Kas kas;
  static inline int64_t saldo_bank = BANK_AWAL;
  static inline std::vector<Mutasi> mutasi;
  static inline std::map<std::string, int64_t> stok;
  static inline std::vector<std::string> etalase;
  static inline std::map<std::string, int64_t> harga;
  // The tools every stall starts with; a game started straight on a map, without a new game,
  // has them too.
  static inline const std::map<std::string, int64_t> PERALATAN_AWAL{
      {"nampan", 3}, {"wajan", 1}, {"wadah_sambal_merah", 0}, {"wadah_sambal_hijau", 0}, {"wadah_lalapan", 0}};
  static inline std::map<std::string, int64_t> peralatan = PERALATAN_AWAL;
  static inline int64_t minyak = MINYAK_AWAL;
  static inline int64_t reputasi = 0;
  static inline int64_t total_pendapatan = 0;
  static inline std::string fase_tutup;
  static inline std::map<std::string, int64_t> rak_matang;
  // Portions out on the counter of a running stall (the serving tray, the pans) that found no
  // room on a rack: a save writes them back into stock, as the end of the shift would.
  static inline std::map<std::string, int64_t> stok_tertahan;
  static inline int64_t rak_hari = -1;
  static inline bool _stok_siap = false;
  static inline bool _kas_siap = false;
  static inline bool ucap_habis = false;  // not saved

 private:
  static std::map<std::string, int64_t> _peralatan_awal();
  // Adds an amount as small change (5000 down to 100); a remainder below 100 is dropped.
  static void terima_receh_ke(Kas& kas, int64_t jumlah);
  // Adds an amount in the fewest notes, largest first.
  static void terima_besar_ke(Kas& kas, int64_t jumlah);
  // Takes notes in the given order of denominations until the amount is covered, then gives
  // the change back largest first.
  template <class Urutan>
  static bool _bayar(int64_t jumlah, const Urutan& urutan);
  static void _catat_mutasi(const std::string& teks, int64_t jumlah, std::vector<std::string> isi);
};

}  // namespace padaro
