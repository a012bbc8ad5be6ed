#pragma once
// PesananNpc: villagers order rice packs by text message. A season's plan says on which days
// offers come; an offer is open on its own day only and, once accepted in the phone, becomes an
// order the player delivers within BATAS_HARI days for three times the packs' price. Offers,
// orders and the plan live in GameFlags and are saved with them: "pesanan_npc" the accepted
// orders, "pesanan_npc_tawaran" the open offers, "pesanan_rencana" the season's plan.
//
// An offer: `npc`, `hari`, `kadaluarsa` (its last day), `isi` (1 to 4 pack ids, may repeat),
// `hadiah`. An order: `npc`, `hari` (accepted), `batas` (last day to deliver), `isi`, `hadiah`.
// The plan: `musim` ((year - 1) * 3 + season), `hari` (planned days of the season), `dibuat`.
// Stored lists are read type-checked and repaired; every villager has at most one offer or
// one order. Today is the calendar's total day, 0 without a calendar.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"
#include "quests/daily_quest.hpp"

namespace eng {
class RandomNumberGenerator;
}

namespace padaro {

class PesananNpc {
 public:
  PesananNpc() = delete;

  static constexpr const char* KUNCI = "pesanan_npc";
  static constexpr const char* KUNCI_TAWARAN = "pesanan_npc_tawaran";
  static constexpr const char* KUNCI_RENCANA = "pesanan_rencana";
  static constexpr const char* KUNCI_TERAKHIR = "pesanan_npc_terakhir";
  static constexpr const char* PATH = "assets/pesanan/teks.json";

  static constexpr int BATAS_HARI = 5;
  static constexpr int POIN_SUKSES = 3;
  static constexpr int POIN_GAGAL = -1;
  // Whole-number factors, so rewards are worked out in integers.
  static constexpr int64_t HADIAH_KALI = 3;
  static constexpr int64_t HADIAH_BONUS = 0;
  static constexpr int64_t BULAT_HADIAH = 500;
  static constexpr int PER_MUSIM_MIN = 3;
  static constexpr int PER_MUSIM_MAKS = 5;
  static constexpr int MAKS_AKTIF = 3;
  static constexpr int MIN_HARI_GAME = 4;
  static constexpr int TAWARAN_HARI = 0;
  static constexpr int MAKS_BUNGKUS = 4;
  // The sides a pack may hold: the board's own list of packed-rice sides.
  static constexpr const auto& LAUK = DailyQuest::LAUK_BUNGKUS;
  // The closing line of every offer message; the phone knows an offer by it.
  static constexpr const char* PENUTUP = "(Pilih Terima atau Tolak di bawah pesan ini.)";
  static constexpr const char* PENANDA = "(Pilih Terima atau Tolak";

  // --- Days ----------------------------------------------------------------------------------
  // At every day change: the expiry check, then at most one offer when the plan is behind.
  static void harian();
  // Drops lapsed offers and expired orders (-1 point and a message each); whether an order
  // expired.
  static bool periksa_kedaluwarsa();
  // The current season's plan, made when missing or unreadable.
  static eng::Dictionary rencana();

  // --- Offers and orders ---------------------------------------------------------------------
  // Makes and sends a villager's offer; empty when refused. Without a generator a fresh one.
  static eng::Dictionary buat(std::string_view npc_id, eng::RandomNumberGenerator* rng = nullptr);
  // Up to n pack ids for the villager from the side pool, never one it dislikes.
  static std::vector<std::string> susun_isi(std::string_view npc_id, int n, eng::RandomNumberGenerator& rng,
                                            const std::vector<std::string>& pool);
  static std::vector<std::string> susun_isi(std::string_view npc_id, int n, eng::RandomNumberGenerator& rng);
  static bool terima(std::string_view npc_id);
  static bool tolak(std::string_view npc_id);
  // Takes the packs and pays into the drawer; the reward, or 0 when refused (nothing changed).
  static int64_t serahkan(std::string_view npc_id);

  static std::vector<eng::Dictionary> daftar();
  static int jumlah_aktif() { return int(daftar().size()); }
  static std::vector<eng::Dictionary> tawaran_daftar();
  static eng::Dictionary tawaran_dari(std::string_view npc_id);
  static eng::Dictionary pesanan_untuk(std::string_view npc_id);
  static bool untuk(std::string_view npc_id) { return !pesanan_untuk(npc_id).empty(); }
  // `batas` - today, not below 0.
  static int sisa_hari(const eng::Dictionary& pesanan);
  // Pack id -> how many of it the villager's order needs.
  static std::map<std::string, int64_t> kebutuhan(std::string_view npc_id);
  static bool punya_barang(std::string_view npc_id);

  // --- Texts and checks ----------------------------------------------------------------------
  // One line "%d) %s" per pack, from 1.
  static std::string daftar_teks(const std::vector<std::string>& isi);
  // Rice and at least one other part.
  static bool isi_valid(std::string_view pack_id);
  // The different sides of LAUK now on the stall's display, in display order.
  static std::vector<std::string> lauk_etalase();
  static bool etalase_siap();
  static std::string nama_npc(std::string_view npc_id);
  // Forgets the order texts read from PATH, so the next message reads the file again (tests,
  // the fuzzer).
  static void muat_ulang();
  // The text is an offer message, in Indonesian or in the language it was sent in.
  static bool teks_tawaran(std::string_view teks);
  // The nearest multiple of 500 of pembilang / penyebut, halves away from zero.
  static int64_t bulat(int64_t pembilang, int64_t penyebut = 1);
  // Three times the price of every part of every pack (rice included), rounded.
  static int64_t hadiah_isi(const std::vector<std::string>& isi);
  // The packs of a record's `isi` (texts only).
  static std::vector<std::string> isi_dari(const eng::Dictionary& rekaman);
};

}  // namespace padaro
