/*
 * Opens a minigame named by the end of its scene path and reports the stars it returns.
 * register_minigame_demo() strips the prefix, so "demo/minigame/abc" gives the key "abc", and
 * MinigameDemo passes it on to MeiMinigame::mainkan() from a spawned coroutine.
 */
#include "main/demo_minigame.hpp"

#include <memory>
#include <string>

#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "main/demo_lapangan.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

namespace {

constexpr const char* PREFIX = "demo/minigame/";
constexpr uint64_t BENIH = 20261231;

class MinigameDemo : public eng::Control {
 public:
  explicit MinigameDemo(std::string kunci) : eng::Control("MinigameDemo"), _kunci(std::move(kunci)) {}

 protected:
  void _ready() override {
    _hasil = pasang_lapangan_demo(*this, 24);
    eng::seed_global(BENIH);
    // Set next to the shared seed and before the spawn, so both are in place when mainkan()
    // starts.
    MeiMinigame::benih_uji = BENIH;
    eng::spawn(*this, _main(*tree(), _kunci, _hasil));
  }

 private:
  static eng::Task<> _main(eng::SceneTree& tree, std::string kunci, eng::NodeRef<eng::Label> hasil) {
    // The key is not checked here; what an unknown one does is up to mainkan().
    const int b = co_await MeiMinigame::mainkan(tree, kunci);
    const std::string teks = kunci + " selesai, " + std::to_string(b) + " bintang";
    eng::log::info("MinigameDemo", teks);
    // The label may have been freed during the game, so it is tested first; the log line is
    // written either way.
    if (hasil) hasil->set_text("MinigameDemo: " + teks);
  }

  std::string _kunci;
  eng::Label* _hasil = nullptr;
};

}  // namespace

void register_minigame_demo() {
  eng::SceneRegistry::register_prefix(PREFIX, [](const std::string& path) {
    return std::make_unique<MinigameDemo>(path.substr(std::string(PREFIX).size()));
  });
}

}  // namespace padaro
