/*
 * Plays one dialogue file in a loop. The constructor builds the backdrop, the corner label and the
 * box, and _ready() spawns putar(), which loads the file, plays it, shows the action it ended on
 * and pauses before the next round. The loop ends when the box is gone or the file does not load.
 */
#include "main/demo_dialogue.hpp"

#include <string>
#include <utility>

#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/canvas.hpp"
#include "engine/canvas_item.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr const char* BERKAS = "assets/dialogue/demo_warung.dlg";
constexpr const char* PEMBICARA = "Bu Lala";

Task<> putar(NodeRef<DialogueBox> box, NodeRef<Label> info) {
  while (box) {
    // Loaded inside the loop because start() is handed the data by move, so every round needs its
    // own.
    std::optional<DialogueData> data = DialogueParser::load_file(BERKAS);
    if (!data) co_return;
    co_await box->start(std::move(data), PEMBICARA);
    // The box may be freed while the dialogue plays, so it is tested before last_action is read. A
    // missing label does not stop the loop.
    if (!box) co_return;
    if (info) info->set_text("last_action: " + (box->last_action.empty() ? "-" : box->last_action));
    co_await wait_seconds(1.5);
  }
}

class DemoDialogue : public Node {
 public:
  DemoDialogue() : Node("DemoDialogue") {
    auto* latar = make_child<CanvasItem>("Latar");
    latar->set_draw_callback([](Canvas& c) {
      MiniGfx::gradien(c, Rect2(0, 0, 1280, 720), Color::html("#9cc98a"), Color::html("#5f8f5a"));
    });
    auto* lapis = make_child<CanvasLayer>("Info");
    _info = lapis->make_child<Label>("LastAction");
    _info->set_auto_translate(false);
    _info->set_position({20, 16});
    _info->add_theme_font_size_override("font_size", 18);
    _box = make_child<DialogueBox>();
  }

 protected:
  void _ready() override { spawn(*this, putar(_box, _info)); }

 private:
  DialogueBox* _box = nullptr;
  Label* _info = nullptr;
};

}  // namespace

std::unique_ptr<Node> build_dialogue_demo() { return std::make_unique<DemoDialogue>(); }

}  // namespace padaro
