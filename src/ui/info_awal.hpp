#pragma once
// InfoAwal: the information card that greets the player on the title screen, once per run.
// For now the least body; its own issue fills it in.
#include "engine/scene_tree.hpp"

namespace padaro {

class InfoAwal {
 public:
  static void tampilkan_sekali(eng::SceneTree&) { sudah_tampil = true; }
  static inline bool sudah_tampil = false;
};

}  // namespace padaro
