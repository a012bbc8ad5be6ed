// Arbitrary bytes as the music record: the reader must never crash, keeps its settings in range
// and names every damaged field, and choosing the world's track from it works on any weekday.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/music_config.hpp"
#include "masukan.hpp"

using padaro::MusicConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<nlohmann::json> masukan = padaro_fuzz::json_dari(data, size);
  if (!masukan) return 0;
  const nlohmann::json& j = *masukan;
  std::vector<std::string> peringatan;
  const MusicConfig c = MusicConfig::from_json(j, &peringatan);
  if (!(c.volume_db >= -40.0 && c.volume_db <= 6.0) || !(c.fade_detik >= 0.0 && c.fade_detik <= 5.0)) {
    __builtin_trap();
  }
  if (c.hari_weekend < 0 || c.hari_weekend > 127) __builtin_trap();
  for (int hari = -1; hari <= 7; ++hari) (void)c.is_weekend(hari);
  for (const std::string& w : peringatan) {
    if (w.empty() || w.front() != '\'') __builtin_trap();  // each names its field
  }
  return 0;
}
