#pragma once
// Wajan: a pan on the stall's stove. For now it shows its state's picture; frying, the
// pieces' timing and moving a done piece to its rack come with the stall scene.
#include <string>

#include "stall/shop_object.hpp"

namespace padaro {

class Wajan : public ShopObject {
 public:
  enum class State { KOSONG, MINYAK, GORENG, MATANG, GOSONG };

  Wajan() : ShopObject("Wajan") {}

  State state() const { return _state; }
  void set_state(State s, std::string item_id = {});
  void refresh();

  // The dish frying.
  std::string item_id;

 protected:
  void _enter_tree() override { refresh(); }

 private:
  State _state = State::KOSONG;
};

}  // namespace padaro
