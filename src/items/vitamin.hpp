#pragma once
// Vitamin: Dokter Tirto's vitamin in the bag. So far only its id; until the vitamin gets its own
// name the bag shows the id.
#include <string_view>

namespace padaro {

class Vitamin {
 public:
  Vitamin() = delete;

  static constexpr std::string_view ID = "vitamin";
  static constexpr std::string_view NAMA = ID;

  static bool adalah(std::string_view id) { return id == ID; }
};

}  // namespace padaro
