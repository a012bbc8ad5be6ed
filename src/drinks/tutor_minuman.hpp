#pragma once
// TutorMinuman: the drinks-stall tutorial. Until it is built, running it returns at once and
// sets nothing.
#include "engine/task.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class TutorMinuman {
 public:
  static constexpr const char* FLAG = "tutor_minuman";
  [[nodiscard]] static eng::Task<> jalankan(eng::SceneTree& tree);
};

}  // namespace padaro
