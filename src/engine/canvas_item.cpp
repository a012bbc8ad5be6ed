/*
 * Works out an item's effective visibility, z and transform by walking up its parents, passing
 * over plain nodes. The z and transform walks end at a CanvasLayer, or earlier at an item with
 * absolute z or a top-level one; the visibility walk goes on to the root. No result is stored, so
 * a change higher up shows at the next call.
 */
#include "engine/canvas_item.hpp"

#include <algorithm>

#include "engine/canvas_layer.hpp"
#include "engine/viewport.hpp"

namespace eng {

void CanvasItem::set_visible(bool visible) {
  if (_visible == visible) return;
  _visible = visible;
  visibility_changed.emit();
}

bool CanvasItem::is_visible_in_tree() const {
  if (!is_inside_tree()) return false;
  // Items up to the nearest layer count; above it only layers do, as the viewport draws: an
  // overlay layer shows under a hidden item but not inside a hidden layer.
  bool in_layer = false;
  for (const Node* n = this; n; n = n->parent()) {
    if (auto* layer = dynamic_cast<const CanvasLayer*>(n)) {
      if (!layer->is_visible()) return false;
      in_layer = true;
    } else if (auto* item = dynamic_cast<const CanvasItem*>(n); item && !in_layer) {
      if (!item->_visible) return false;
    }
  }
  return true;
}

void CanvasItem::set_z_index(int z) { _z = std::clamp(z, Z_MIN, Z_MAX); }

int CanvasItem::absolute_z_index() const {
  int z = _z;
  if (_z_relative) {
    for (const Node* n = parent(); n; n = n->parent()) {
      if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
        // An absolute ancestor still adds its own z before ending the walk: 2 under a relative 3
        // under an absolute 10 gives 15.
        z += item->_z;
        if (!item->_z_relative) break;
      } else if (dynamic_cast<const CanvasLayer*>(n)) {
        break;
      }
    }
  }
  return std::clamp(z, Z_MIN, Z_MAX);
}

Transform2D CanvasItem::parent_global_transform() const {
  Transform2D t;
  if (_top_level) return t;
  for (const Node* n = parent(); n; n = n->parent()) {
    if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
      // Ancestors multiply on the left, nearest first, so the outermost applies last.
      t = item->local_transform() * t;
      if (item->_top_level) break;
    } else if (dynamic_cast<const CanvasLayer*>(n)) {
      break;
    }
  }
  return t;
}

Transform2D CanvasItem::global_transform() const {
  return parent_global_transform() * local_transform();
}

Viewport* CanvasItem::viewport() const { return Viewport::find(tree()); }

}  // namespace eng
