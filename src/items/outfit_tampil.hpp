#pragma once
// What the outfit windows share beyond the table: the preview as a texture, and dressing the
// player character in what the profile now says.
#include <string>

namespace eng {
class CanvasItem;
class SceneTree;
class Texture;
}  // namespace eng

namespace padaro {

// The outfit's preview, loaded through the viewport item draws in; nullptr without one.
const eng::Texture* preview_tekstur(const eng::CanvasItem& item, const std::string& id);
// The player character reloads its sprites for the worn outfit.
void pakaikan(eng::SceneTree* tree);

}  // namespace padaro
