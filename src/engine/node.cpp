/*
 * Keeps the ownership, names and lifecycle of nodes. A parent owns its children, and each child
 * points back to it with a raw pointer. Adding a subtree under a node that is inside a tree sends
 * enter down through it and then ready up from the leaves; removing it runs the exit pass before
 * ownership is handed back. Group registration follows the enter and exit passes, while the
 * effective process mode is worked out when a node is added or its mode is set.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <cassert>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

namespace eng {

Node::Node() : _name("Node") {}
Node::Node(std::string name) : _name(name.empty() ? "Node" : std::move(name)) {}

Node::~Node() {
  // Tasks and connections owned by this node end before its members go.
  release_lifetime();
  // A node outside a tree reports to the current one, the same choice queue_free makes when it
  // queues a node.
  if (SceneTree* t = _tree ? _tree : SceneTree::current()) t->_node_destroyed(this);
  // Children go in reverse order of addition.
  while (!_children.empty()) _children.pop_back();
}

// `except` leaves the node being renamed out of the check, so setting its present name again adds
// no suffix.
std::string Node::_unique_child_name(std::string base, const Node* except) const {
  auto taken = [&](const std::string& n) {
    for (auto& c : _children) {
      if (c.get() != except && c->_name == n) return true;
    }
    return false;
  };
  if (!taken(base)) return base;
  // Strip a trailing number so that "Label2" clashing gives "Label3", not "Label22".
  std::string stem = base;
  while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
  // A name of digits only keeps them as its stem: a clashing "12" becomes "122".
  if (stem.empty()) stem = base;
  // Counting restarts at 2 whatever number was stripped, so a clashing "Label7" becomes "Label2"
  // if that is free.
  for (int i = 2;; ++i) {
    std::string candidate = stem + std::to_string(i);
    if (!taken(candidate)) return candidate;
  }
}

void Node::set_name(std::string name) {
  if (name.empty()) name = "Node";
  // Without a parent there is nothing to clash with; add_child makes the name unique later.
  _name = _parent ? _parent->_unique_child_name(std::move(name), this) : std::move(name);
}

Node* Node::add_child(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  if (child->_parent) {
    log::error("Node", "add_child: '" + child->_name + "' already has a parent");
    return nullptr;
  }
  // A cycle would leave nodes owning each other, out of reach of any root.
  if (child.get() == this || child->is_ancestor_of(this)) {
    log::error("Node", "add_child: a node cannot be its own descendant");
    return nullptr;
  }
  Node* c = child.get();
  c->_name = _unique_child_name(c->_name, nullptr);
  c->_parent = this;
  _children.push_back(std::move(child));
  // The mode may be inherited from the new parent, so it is settled before the enter and ready
  // callbacks run.
  c->_update_effective_mode();
  if (_tree) {
    _tree->_structure_changed();
    c->_propagate_enter(_tree);
    // Ready runs now unless this node is itself still entering (its ready pass covers it).
    if (_ready_done) c->_propagate_ready();
  }
  return c;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  auto it = std::find_if(_children.begin(), _children.end(),
                         [&](const std::unique_ptr<Node>& p) { return p.get() == child; });
  if (it == _children.end()) return nullptr;
  // The child exits while still attached, so its callbacks can still reach the parent.
  if (_tree) child->_propagate_exit();
  // The exit callbacks may have reordered the children: look again.
  it = std::find_if(_children.begin(), _children.end(),
                    [&](const std::unique_ptr<Node>& p) { return p.get() == child; });
  // A callback may also have detached the child, and then there is nothing left to hand back.
  if (it == _children.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  _children.erase(it);
  out->_parent = nullptr;
  return out;
}

void Node::reparent(Node* new_parent) {
  if (!new_parent || !_parent || new_parent == _parent) return;
  if (is_ancestor_of(new_parent) || new_parent == this) return;
  std::unique_ptr<Node> self = _parent->remove_child(this);
  // Ready does not run a second time for a node that has had it, since _ready_done survives the
  // move. The name may gain a suffix under the new parent.
  if (self) new_parent->add_child(std::move(self));
}

void Node::move_child(Node* child, int to_index) {
  auto it = std::find_if(_children.begin(), _children.end(),
                         [&](const std::unique_ptr<Node>& p) { return p.get() == child; });
  if (it == _children.end()) return;
  std::unique_ptr<Node> held = std::move(*it);
  _children.erase(it);
  int n = static_cast<int>(_children.size());
  // n no longer counts the moved child: with four children n is 3, so -1 gives 3 (the end) and -2
  // gives 2. Anything beyond the range is clamped.
  if (to_index < 0) to_index = n + 1 + to_index;  // -1 is the end
  to_index = std::clamp(to_index, 0, n);
  _children.insert(_children.begin() + to_index, std::move(held));
  if (_tree) _tree->_structure_changed();
}

int Node::index_in_parent() const {
  if (!_parent) return -1;
  for (size_t i = 0; i < _parent->_children.size(); ++i) {
    if (_parent->_children[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

Node* Node::find_child(std::string_view name) const {
  for (auto& c : _children) {
    if (c->_name == name) return c.get();
  }
  return nullptr;
}

Node* Node::get_node(std::string_view path) const {
  const Node* cur = this;
  if (!path.empty() && path[0] == '/') {
    while (cur->_parent) cur = cur->_parent;
    path.remove_prefix(1);
    // "/root/…" names the root itself first.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // For "/root/A" the first part is "root", which must match the topmost node's name, and "A" is
    // left to look up. A bare "/" finds nothing, as names are not empty.
    if (first != cur->_name) return nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path returns this node. A missing child, or ".." above the root, makes cur null and
  // ends the walk with null.
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      cur = cur->_parent;
    } else {
      cur = cur->find_child(part);
    }
  }
  return const_cast<Node*>(cur);
}

// A node does not count as its own ancestor, which is why add_child and reparent test for that
// case separately.
bool Node::is_ancestor_of(const Node* other) const {
  for (const Node* p = other ? other->_parent : nullptr; p; p = p->_parent) {
    if (p == this) return true;
  }
  return false;
}

std::string Node::path() const {
  if (!_parent) return "/" + _name;
  return _parent->path() + "/" + _name;
}

void Node::add_to_group(const std::string& group) {
  if (is_in_group(group)) return;
  _groups.push_back(group);
  // Outside a tree the group is only noted here; _propagate_enter registers it later.
  if (_tree) _tree->_register_group(group, this);
}

void Node::remove_from_group(const std::string& group) {
  auto it = std::find(_groups.begin(), _groups.end(), group);
  if (it == _groups.end()) return;
  _groups.erase(it);
  if (_tree) _tree->_unregister_group(group, this);
}

bool Node::is_in_group(std::string_view group) const {
  return std::find(_groups.begin(), _groups.end(), group) != _groups.end();
}

void Node::set_process(bool on) { _process_on = on; }
void Node::set_physics_process(bool on) { _physics_on = on; }

void Node::set_process_mode(ProcessMode mode) {
  _mode = mode;
  _update_effective_mode();
}

void Node::_update_effective_mode() {
  ProcessMode eff = _mode;
  if (eff == ProcessMode::INHERIT) {
    // A topmost node that inherits acts as PAUSABLE.
    eff = _parent ? _parent->_effective_mode : ProcessMode::PAUSABLE;
  }
  _effective_mode = eff;
  for (auto& c : _children) {
    // A child with a mode of its own does not depend on this one, so its whole branch can be
    // skipped.
    if (c->_mode == ProcessMode::INHERIT) c->_update_effective_mode();
  }
}

bool Node::can_process() const {
  switch (_effective_mode) {
    case ProcessMode::DISABLED: return false;
    case ProcessMode::ALWAYS: return true;
    case ProcessMode::WHEN_PAUSED: return _tree && _tree->is_paused();
    // PAUSABLE nodes also pass outside a tree, where WHEN_PAUSED ones do not.
    default: return !(_tree && _tree->is_paused());
  }
}

void Node::queue_free() {
  if (_queued_free) return;
  _queued_free = true;
  SceneTree* t = _tree ? _tree : SceneTree::current();
  if (t) t->_queue_free(this);
}

void Node::_propagate_enter(SceneTree* tree) {
  // The tree and groups are set first, so _enter_tree can already use them.
  _tree = tree;
  for (auto& g : _groups) tree->_register_group(g, this);
  _enter_tree();
  tree_entered.emit();
  tree->node_added.emit(this);
  // Index loop: callbacks may add children.
  for (size_t i = 0; i < _children.size(); ++i) {
    Node* c = _children[i].get();
    // A child added by a callback has already entered through add_child and must not enter twice.
    if (!c->_tree) c->_propagate_enter(tree);
  }
}

void Node::_propagate_ready() {
  for (size_t i = 0; i < _children.size(); ++i) {
    Node* c = _children[i].get();
    if (c->_tree) c->_propagate_ready();
  }
  if (!_ready_done && _tree) {
    // Set before _ready runs, because the loop over the children is over: a child added inside
    // _ready then gets its own ready from add_child.
    _ready_done = true;
    _ready();
    ready.emit();
  }
}

void Node::_propagate_exit() {
  SceneTree* t = _tree;
  if (!t) return;
  tree_exiting.emit();
  for (size_t i = _children.size(); i-- > 0;) {
    // Callbacks may remove children, so the index is checked again before use.
    if (i < _children.size()) _children[i]->_propagate_exit();
  }
  _exit_tree();
  t->node_removed.emit(this);
  for (auto& g : _groups) t->_unregister_group(g, this);
  t->_structure_changed();
  // Cleared only now, so _exit_tree and tree_exiting still see the tree, while tree_exited finds
  // the node outside it.
  _tree = nullptr;
  tree_exited.emit();
}

}  // namespace eng
