#pragma once
// KolomKiriLipat: the folding notes column of the HUD's left column: a fixed upper box `atas`
// and a foldable box `isi` for the notices and the quest note.
// For now the two boxes only; the fold button comes with its own issue.
#include "engine/box_container.hpp"

namespace padaro {

class KolomKiriLipat : public eng::VBoxContainer {
 public:
  KolomKiriLipat() : eng::VBoxContainer("KolomKiriLipat") {
    atas = make_child<eng::VBoxContainer>("Atas");
    isi = make_child<eng::VBoxContainer>("Isi");
  }

  eng::VBoxContainer* atas = nullptr;
  eng::VBoxContainer* isi = nullptr;
};

}  // namespace padaro
