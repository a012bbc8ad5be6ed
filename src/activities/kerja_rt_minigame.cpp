#include "activities/kerja_rt_minigame.hpp"

namespace padaro {

eng::Task<int> KerjaRTMinigame::kerja_quest(eng::SceneTree&, Mode mode, double waktu) {
  if (pengganti_uji) co_return pengganti_uji(mode, waktu);
  co_return TIDAK_JALAN;
}

}  // namespace padaro
