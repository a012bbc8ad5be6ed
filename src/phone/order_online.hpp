#pragma once
// OrderOnline: online orders with delivery. Saved under the slot key "order": the deliveries
// still to come and, per shop, the day an order was last applied (the delivery fee is charged
// once a day per shop).
//
// So far this holds the saved state; ordering and delivering come with the phone's order app.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class OrderOnline {
 public:
  OrderOnline() = delete;

  struct Kiriman {
    std::string toko;
    std::string id;
    int64_t n = 1;
    int64_t kirim = 0;  // the total day it arrives
  };

  // Delivers the orders whose day has come. Until the shops deliver, orders wait.
  static void kirim_jatuh_tempo() {}

  static void reset() {
    pending.clear();
    ongkir_hari.clear();
  }
  static eng::Dictionary to_dict();
  static void from_dict(const eng::Dictionary& d);

  static inline std::vector<Kiriman> pending;
  static inline std::map<std::string, int64_t> ongkir_hari;
};

}  // namespace padaro
