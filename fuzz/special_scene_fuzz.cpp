// Arbitrary bytes as a special-scene record file: the reader must never crash, and every scene
// it returns must hold only values in their stored ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "story/special_scene.hpp"
#include "masukan.hpp"

using padaro::SceneStep;
using padaro::SpecialScene;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<nlohmann::json> masukan = padaro_fuzz::json_dari(data, size);
  if (!masukan) return 0;
  const nlohmann::json& j = *masukan;
  std::vector<std::string> warnings;
  std::optional<SpecialScene> s = SpecialScene::dari_json(j, "fuzz.json", warnings);
  if (!s) return 0;
  if (s->id.empty() || s->fase < 0 || s->fase > SpecialScene::SEMUA_FASE || s->hari_minggu < 0 ||
      s->hari_minggu > SpecialScene::SEMUA_HARI || s->jeda_hari < 0 || s->jeda_hari > 30) {
    std::abort();
  }
  for (const SceneStep& step : s->langkah) {
    const int tipe = static_cast<int>(step.tipe);
    if (tipe < 0 || tipe > SceneStep::TIPE_TERAKHIR || step.arah < 0 || step.arah > 4 || step.untuk_gender < 0 ||
        step.untuk_gender > 2 || !(step.kecepatan > 0)) {
      std::abort();
    }
  }
  // The description reads no calendar or map for an empty map path.
  s->map.clear();
  (void)s->teks_info();
  return 0;
}
