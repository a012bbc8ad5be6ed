#pragma once
// EventDirector: runs the village events of the day beside the world.
// For now a plain node with its `instance`; the events come with their own issue.
#include "engine/node.hpp"
#include "engine/object.hpp"

namespace padaro {

class EventDirector : public eng::Node {
 public:
  EventDirector() : eng::Node("EventDirector") {}

  static inline eng::NodeRef<EventDirector> instance;

 protected:
  void _enter_tree() override { instance = this; }
  void _exit_tree() override {
    if (instance.get() == this) instance.reset();
  }
};

}  // namespace padaro
