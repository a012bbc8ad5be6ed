#pragma once
// GameFlags: the named story and progress flags of one game. Most values are true; others carry
// data (a total day, a count, a text key, a list) for the Part that owns the flag. Saved whole
// under the slot key "flags"; other services read values and erase names directly.
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace padaro {

class GameFlags {
 public:
  GameFlags() = delete;

  // Present whatever the value: a flag stored as false or 0 still counts.
  static bool has(std::string_view name);
  static void set_flag(const std::string& name, eng::Variant value = true);
  static void reset();

  static inline eng::Dictionary flags;
};

}  // namespace padaro
