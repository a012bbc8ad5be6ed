#include "activities/kuli_minigame.hpp"

namespace padaro {

eng::Task<int> KuliMinigame::kerja_quest(eng::SceneTree&, Mode mode) {
  if (pengganti_uji) co_return pengganti_uji(mode);
  co_return TIDAK_JALAN;
}

eng::Task<int64_t> KuliMinigame::kerja(eng::SceneTree&, Mode) { co_return 0; }

}  // namespace padaro
