// Feeds arbitrary bytes to the save decoder. Whatever decodes must encode again and come back
// to the same bytes, which checks that floats (NaNs included) and key order survive bit for bit.
// Random mutations almost never keep the checksum right, so each input is also tried with its
// size and CRC fields repaired: that is what lets the fuzzer reach the MessagePack parser.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/serializer.hpp"
#include "repaired_header.hpp"

namespace {

void check(std::span<const uint8_t> bytes) {
  eng::Serializer s;
  std::optional<eng::Variant> value = s.decode(bytes);
  if (!value) {
    if (s.last_error().empty()) __builtin_trap();
    return;
  }
  std::optional<std::vector<uint8_t>> first = s.encode(*value);
  if (!first) __builtin_trap();
  std::optional<eng::Variant> again = s.decode(*first);
  if (!again) __builtin_trap();
  std::optional<std::vector<uint8_t>> second = s.encode(*again);
  if (!second || *second != *first) __builtin_trap();
}


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check({data, size});
  if (auto fixed = padaro_fuzz::with_repaired_header({data, size})) check(*fixed);
  return 0;
}
