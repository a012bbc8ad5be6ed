/*
 * Turns an outfit id into a preview texture, and has the player character dress again from the
 * profile, which must therefore be updated before pakaikan is called.
 */
#include "items/outfit_tampil.hpp"

#include "engine/canvas_item.hpp"
#include "engine/render_context.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/viewport.hpp"
#include "items/outfit_data.hpp"
#include "world/player.hpp"

namespace padaro {

const eng::Texture* preview_tekstur(const eng::CanvasItem& item, const std::string& id) {
  const std::string path = OutfitData::preview(id);
  eng::Viewport* vp = item.viewport();
  // An item outside a viewport has no render context to load through, so previews need it in the
  // tree first.
  if (path.empty() || !vp || !vp->render_context()) return nullptr;
  auto file = eng::Resources::resolve(path);
  return file ? vp->render_context()->load_texture(*file) : nullptr;
}

void pakaikan(eng::SceneTree* tree) {
  if (!tree) return;
  if (auto* p = dynamic_cast<Player*>(tree->get_first_node_in_group(Player::GROUP))) p->apply_gender();
}

}  // namespace padaro
