#include "main/demo_world.hpp"

#include <memory>

#include "core/game_calendar.hpp"
#include "engine/deferred.hpp"
#include "engine/node2d.hpp"
#include "engine/scene_registry.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

constexpr const char* START_MAP = "scenes/maps/padaro";
constexpr const char* START_SPAWN = "Awal";

// The world node and the player, with the run's router (or one of its own when the program
// made none); the map loads at the end of the first frame, once the whole scene is in the tree.
class DemoWorld : public eng::Node {
 public:
  DemoWorld() : eng::Node("DemoWorld") {
    if (!GameCalendar::instance) make_child<GameCalendar>();
    _world = make_child<eng::Node2D>("World");
    _player = make_child<Player>();
    _router = SceneRouter::instance ? SceneRouter::instance.get() : make_child<SceneRouter>();
  }

 protected:
  void _ready() override {
    _player->apply_gender();
    _router->setup(_world, _player);
    SceneRouter* router = _router;
    eng::call_deferred([router] { router->load_map(START_MAP, START_SPAWN); }, router->lifetime());
  }

 private:
  eng::Node2D* _world = nullptr;
  Player* _player = nullptr;
  SceneRouter* _router = nullptr;
};

}  // namespace

void register_world_demo() {
  register_map_classes();
  eng::SceneRegistry::register_scene("demo/world", [] { return std::make_unique<DemoWorld>(); });
}

}  // namespace padaro
