#pragma once
// AturanPelanggan: the stall's customer rules with the scene's settings: how long the queue may
// grow and how often people come, what they order, how long they wait, when a price makes them
// cancel, how a plate is judged and billed, and which notes they pay with. Random draws use the
// generator passed in (the stall's own), so a seeded shift repeats.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/random_number_generator.hpp"

namespace padaro {

class PadaroMenu;
struct MenuItem;

struct AturanPelanggan {
  double kesabaran_dasar = 40.0;
  double kesabaran_per_item = 6.0;
  double kesabaran_per_gorengan = 8.0;
  double kali_kesabaran = 1.5;
  double jeda_min = 2.0;
  double jeda_max = 6.0;
  double pengali_jeda_awal = 5.0;
  double pengali_jeda_ramai = 1.5;
  int64_t reputasi_ramai = 100;
  double peluang_bungkus = 0.4;
  int maks_item = 6;  // 1 to 11
  double rasio_murah = 0.85;
  double rasio_mahal = 1.25;
  double rasio_kemahalan = 1.6;
  int maks_antrian = 5;  // 0 to 8
  int64_t reputasi_per_antrian = 20;
  double sabar_antri_min = 25.0;
  double sabar_antri_max = 45.0;
  double kali_sabar_antri = 2.0;
  double peluang_pelanggan_npc = 0.35;

  // 1 + reputation / reputasi_per_antrian, cut toward zero, within 1 … maks_antrian.
  int kapasitas_antrian(int64_t reputasi) const;
  // The gap to the next arrival: jeda_min … jeda_max, stretched at low reputation.
  double jeda_datang(eng::RandomNumberGenerator& rng, int64_t reputasi) const;
  // How long a new queue entry will wait in line.
  double sabar_antri(eng::RandomNumberGenerator& rng) const;

  // Rice with at least one main dish, or two main dishes without rice; each dish once, sides
  // optional, at most maks_item. Empty when nothing can make such an order.
  std::vector<std::string> make_order(const PadaroMenu& menu,
                                      const std::function<bool(const MenuItem&)>& available,
                                      eng::RandomNumberGenerator& rng) const;
  static bool nasi_atau_pelengkap(const std::string& id);

  // Seconds the customer at the counter waits for an order.
  double kesabaran(const PadaroMenu& menu, const std::vector<std::string>& order, bool buff_mie,
                   bool minuman) const;
  // The dish's list price at this week's market factor; 0 for a dish not on the menu.
  static int64_t harga_wajar(const PadaroMenu& menu, const std::string& id);
  // The player's prices over the fair ones, with an optional drink; the divisor at least 1.
  static double rasio_harga(const PadaroMenu& menu, const std::vector<std::string>& order,
                            int64_t minuman_jual = 0, int64_t minuman_normal = 0);
  // The chance a customer cancels an order at this price ratio (admirers never ask).
  double peluang_batal(double rasio) const;

  // What the plate holds against the order.
  struct Selisih {
    std::vector<std::string> kurang;  // ordered, not on the plate, in order
    std::vector<std::string> lebih;   // on the plate, not ordered, in the plate's order
    bool salah_cara = false;          // take-away and eating here mixed up
  };
  static Selisih bandingkan(const std::vector<std::string>& order, bool order_bungkus,
                            const std::vector<std::string>& served, bool bungkus);
  // The drink's errors: not served 2; served with b stars: 2 or more 0, 1 → 1, less 2.
  static int error_minuman(bool dipesan, bool disajikan, int bintang_minuman);
  // 5 − errors, less for a long wait or a high price, one more for a cheap one; 1 … 5.
  int bintang(int err, double waited, double patience, double rasio) const;
  // Reputation for a served customer by stars.
  static int reputasi_bintang(int stars);
  // The ordered dishes found on the plate (each matched once) at the player's prices.
  static int64_t tagihan(const PadaroMenu& menu, const std::vector<std::string>& order,
                         const std::vector<std::string>& served);
  // The notes a customer hands over, largest first; `pas` forces the exact amount.
  static std::vector<int64_t> make_payment(int64_t total, eng::RandomNumberGenerator& rng, bool pas = false);
  static int64_t jumlah(const std::vector<int64_t>& lembar);
};

}  // namespace padaro
