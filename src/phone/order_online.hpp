#pragma once
// OrderOnline: online orders with delivery. Saved under the slot key "order": the deliveries
// still to come and, per shop, the day an order was last applied (the delivery fee is charged
// once a day per shop).
//
// An order is applied at once; `pending` holds only deliveries carried from older saves, which
// arrive on their day with one message per shop.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class OrderOnline {
 public:
  OrderOnline() = delete;

  static constexpr int64_t ONGKIR = 8000;
  // A delivery due this many days ahead already brings today's goods along: no fee today.
  static constexpr int64_t HARI_KIRIM = 1;

  // An online shop: a grocer ("vendor", its goods listed) or the furniture shop ("perabot").
  struct Toko {
    std::string_view id;
    std::string_view nama;   // who runs it
    std::string_view judul;  // the shop's title
    std::string_view jenis;
    std::vector<std::string_view> item;
  };
  static const std::vector<Toko> TOKO;
  static const Toko* toko(std::string_view id);

  // The fee for an order at that shop now: 0 once it was paid today or while a queued
  // delivery from that shop arrives tomorrow, else ONGKIR.
  static int64_t ongkir_untuk(std::string_view toko);
  // Marks today's fee as paid and applies the order at once: furniture adds to the tool
  // count, anything else goes to the stall through VendorPanel::terapkan_barang.
  static void tambah(std::string_view toko, const std::string& id, int64_t n);
  // Units of an item still waiting in the delivery queue.
  static int64_t jumlah_pending(std::string_view id);

  struct Kiriman {
    std::string toko;
    std::string id;
    int64_t n = 1;
    int64_t kirim = 0;  // the total day it arrives
  };

  // Delivers every queued entry whose day has come, with one message per shop. Delivered
  // entries leave the queue first, so a second run the same day delivers nothing twice.
  static void kirim_jatuh_tempo();
  // The display name of an item of that shop: the furniture catalogue's name for the furniture
  // shop, the stall menu's for the others.
  static std::string nama_barang(std::string_view toko, std::string_view id);
  // One line per queued entry, in queue order, for the order app.
  static std::vector<std::string> ringkasan();

  static void reset() {
    pending.clear();
    ongkir_hari.clear();
  }
  static eng::Dictionary to_dict();
  // Entries without a shop or item, or whose count is not above 0 (it would take stock away),
  // are dropped.
  static void from_dict(const eng::Dictionary& d);

  static inline std::vector<Kiriman> pending;
  static inline std::map<std::string, int64_t> ongkir_hari;
};

}  // namespace padaro
