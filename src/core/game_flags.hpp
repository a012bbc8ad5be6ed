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
  // The flags of a slot: names that are texts only, and no more values in all than NILAI_FLAG_MAKS
  // (the flags that would pass it are dropped with a warning naming them).
  static void from_dict(const eng::Dictionary& d);

  static inline eng::Dictionary flags;
};

}  // namespace padaro
