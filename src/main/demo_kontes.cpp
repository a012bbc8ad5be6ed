/*
 * Registers one scene for each contest key and, once it is opened, plays that contest and prints
 * what it returned. KontesDemo::_ready() prepares the field and the seed before it spawns _main(),
 * which awaits the game whose key matches and writes its dictionary to the log and the label.
 */
#include "main/demo_kontes.hpp"

#include <memory>
#include <string>

#include "activities/balap_karung_minigame.hpp"
#include "activities/cerdas_cermat_minigame.hpp"
#include "activities/kerupuk_minigame.hpp"
#include "activities/layangan_minigame.hpp"
#include "activities/soccer_minigame.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/text_format.hpp"
#include "main/demo_lapangan.hpp"

namespace padaro {

namespace {

constexpr uint64_t BENIH = 20261231;

class KontesDemo : public eng::Control {
 public:
  explicit KontesDemo(std::string kunci) : eng::Control("KontesDemo"), _kunci(std::move(kunci)) {}

 protected:
  void _ready() override {
    _hasil = pasang_lapangan_demo(*this, 22);
    eng::seed_global(BENIH);
    eng::spawn(*this, _main(*tree(), _kunci, _hasil));
  }

 private:
  // Works on copies and a NodeRef, not on the members, and tests the label again after the game,
  // when it may be gone.
  static eng::Task<> _main(eng::SceneTree& tree, std::string kunci, eng::NodeRef<eng::Label> hasil) {
    // Stays empty if no branch matches, so a key added to the list in register_kontes_demo() also
    // needs a branch here.
    eng::Dictionary d;
    if (kunci == "kerupuk") d = co_await KerupukMinigame::main(tree);
    if (kunci == "karung") d = co_await BalapKarungMinigame::main(tree);
    if (kunci == "cerdas_cermat") d = co_await CerdasCermatMinigame::main(tree);
    if (kunci == "bola") d = co_await SoccerMinigame::main(tree);
    if (kunci == "layangan") d = co_await LayanganMinigame::main(tree, {});
    const std::string teks = kunci + ": " + eng::to_display_string(eng::Variant(d));
    eng::log::info("KontesDemo", teks);
    if (hasil) hasil->set_text(teks);
  }

  std::string _kunci;
  eng::Label* _hasil = nullptr;
};

}  // namespace

void register_kontes_demo() {
  // k points to a string literal, which lives as long as the program, so the factories can keep
  // the bare pointer after the loop.
  for (const char* k : {"kerupuk", "karung", "cerdas_cermat", "layangan", "bola"})
    eng::SceneRegistry::register_scene(std::string("demo/") + k,
                                       [k] { return std::make_unique<KontesDemo>(k); });
}

}  // namespace padaro
