#pragma once
// Node: the unit of the scene tree. A node owns its children, has a name, groups and a process
// mode, and gets the tree callbacks. Nodes are freed with queue_free (at the end of the
// frame); anything that may be freed under you is held as a NodeRef and checked.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object.hpp"
#include "engine/signal.hpp"

namespace eng {

class SceneTree;
class InputEvent;

enum class ProcessMode { INHERIT, PAUSABLE, WHEN_PAUSED, ALWAYS, DISABLED };

class Node : public Object {
 public:
  Node();
  explicit Node(std::string name);
  ~Node() override;

  // --- Identity and hierarchy ------------------------------------------------------------
  const std::string& name() const { return _name; }
  // Sibling names stay unique: a clash gets a numeric suffix, as editors do.
  void set_name(std::string name);
  Node* parent() const { return _parent; }
  SceneTree* tree() const { return _tree; }
  bool is_inside_tree() const { return _tree != nullptr; }
  bool is_ready() const { return _ready_done; }

  // Adds child as the last child and returns it; it enters the tree if this node is in it.
  Node* add_child(std::unique_ptr<Node> child);
  template <class T>
  T* add_child(std::unique_ptr<T> child) {
    return static_cast<T*>(add_child(std::unique_ptr<Node>(std::move(child))));
  }
  // Creates and adds a child of type T.
  template <class T, class... A>
  T* make_child(A&&... args) {
    return add_child(std::make_unique<T>(std::forward<A>(args)...));
  }
  // Detaches child (leaving the tree) and hands it back.
  std::unique_ptr<Node> remove_child(Node* child);
  // Moves this node under new_parent, keeping it alive; leaves and re-enters the tree.
  void reparent(Node* new_parent);
  void move_child(Node* child, int to_index);
  int index_in_parent() const;

  size_t child_count() const { return _children.size(); }
  Node* child(size_t i) const { return i < _children.size() ? _children[i].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }

  // Direct child by name.
  Node* find_child(std::string_view name) const;
  // Path lookup: "A/B/C", ".." for the parent, "." for self; a leading "/" starts at the root.
  Node* get_node(std::string_view path) const;
  template <class T>
  T* get_node_as(std::string_view path) const {
    return dynamic_cast<T*>(get_node(path));
  }
  // Descendants of type T in tree order (pre-order), not including this node.
  template <class T>
  std::vector<T*> find_descendants() const {
    std::vector<T*> out;
    _collect<T>(out);
    return out;
  }
  template <class T>
  T* find_descendant() const {
    for (auto& c : _children) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
      if (auto* t = c->template find_descendant<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  T* find_ancestor() const {
    for (Node* p = _parent; p; p = p->_parent) {
      if (auto* t = dynamic_cast<T*>(p)) return t;
    }
    return nullptr;
  }
  bool is_ancestor_of(const Node* other) const;
  std::string path() const;

  // --- Groups ------------------------------------------------------------------------------
  void add_to_group(const std::string& group);
  void remove_from_group(const std::string& group);
  bool is_in_group(std::string_view group) const;
  const std::vector<std::string>& groups() const { return _groups; }

  // --- Processing ----------------------------------------------------------------------------
  void set_process(bool on);
  bool is_processing() const { return _process_on; }
  void set_physics_process(bool on);
  bool is_physics_processing() const { return _physics_on; }
  void set_process_input(bool on) { _input_on = on; }
  bool is_processing_input() const { return _input_on; }
  void set_process_unhandled_input(bool on) { _unhandled_on = on; }
  bool is_processing_unhandled_input() const { return _unhandled_on; }
  void set_process_mode(ProcessMode mode);
  ProcessMode process_mode() const { return _mode; }
  // Whether callbacks run now, given the tree's pause state and the inherited mode.
  bool can_process() const;

  // --- Freeing ------------------------------------------------------------------------------
  void queue_free();
  bool is_queued_for_deletion() const { return _queued_free; }

  // --- Signals ------------------------------------------------------------------------------
  Signal<> tree_entered;
  Signal<> ready;
  Signal<> tree_exiting;
  Signal<> tree_exited;

 protected:
  // Callbacks: enter is top-down, ready bottom-up (once), exit bottom-up.
  virtual void _enter_tree() {}
  virtual void _ready() {}
  virtual void _exit_tree() {}
  virtual void _process(double /*delta*/) {}
  virtual void _physics_process(double /*delta*/) {}
  virtual void _input(const InputEvent& /*event*/) {}
  virtual void _unhandled_input(const InputEvent& /*event*/) {}

 private:
  friend class SceneTree;

  template <class T>
  void _collect(std::vector<T*>& out) const {
    for (auto& c : _children) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      c->_collect<T>(out);
    }
  }
  void _propagate_enter(SceneTree* tree);
  void _propagate_ready();
  void _propagate_exit();
  void _update_effective_mode();
  std::string _unique_child_name(std::string base, const Node* except) const;

  std::string _name;
  Node* _parent = nullptr;
  SceneTree* _tree = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::string> _groups;
  ProcessMode _mode = ProcessMode::INHERIT;
  ProcessMode _effective_mode = ProcessMode::PAUSABLE;
  bool _process_on = true;
  bool _physics_on = true;
  bool _input_on = true;
  bool _unhandled_on = true;
  bool _ready_done = false;
  bool _queued_free = false;
};

}  // namespace eng
