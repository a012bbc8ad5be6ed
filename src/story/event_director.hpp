#pragma once
// EventDirector: runs the village events of the day beside the world.
// For now a plain node with its `instance`; the events come with their own issue.
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/task.hpp"

namespace padaro {

class EventDirector : public eng::Node {
 public:
  EventDirector() : eng::Node("EventDirector") {}

  static inline eng::NodeRef<EventDirector> instance;
  // While a village-event flow runs, nothing else may move the player (the unstuck rescue).
  static inline bool berjalan = false;

  // Starts the day's contest; the player takes leave of the event and goes home. Both return at
  // once until the events come.
  eng::Task<> mulai() { co_return; }
  eng::Task<> pulang() { co_return; }

 protected:
  void _enter_tree() override { instance = this; }
  void _exit_tree() override {
    if (instance.get() == this) instance.reset();
  }
};

}  // namespace padaro
