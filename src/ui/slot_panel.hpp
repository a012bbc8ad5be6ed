#pragma once
// SlotPanel: the modal list of the five save slots. `pilih` answers the chosen slot (1-5) or 0
// when the player cancels; it never loads or writes a save itself.
// For now the least body (it answers 0); its own issue fills it in.
#include "engine/canvas_layer.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace padaro {

class SlotPanel : public eng::CanvasLayer {
 public:
  enum class Mode { MUAT, SIMPAN, BARU };

  SlotPanel() : eng::CanvasLayer("SlotPanel") {}

  [[nodiscard]] static eng::Task<int> pilih(eng::SceneTree& tree, Mode mode_, int kunci = 0);

  Mode mode = Mode::MUAT;
  int hapus_terkunci = 0;
  eng::Signal<int> dipilih;
};

}  // namespace padaro
