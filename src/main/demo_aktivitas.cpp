/*
 * Turns a scene path under demo/aktivitas/ into a screen that plays one activity.
 * register_aktivitas_demo() cuts off the prefix and hands the rest to AktivitasDemo as its key.
 * _ready() lays out the field, seeds the generator and fills the bag, then spawns _main(), which
 * awaits the activity that matches the key and reports its result as a number.
 */
#include "main/demo_aktivitas.hpp"

#include <memory>
#include <string>

#include "activities/bug_catch_minigame.hpp"
#include "activities/fishing_panel.hpp"
#include "activities/hiragana_minigame.hpp"
#include "activities/iqro_minigame.hpp"
#include "activities/kerja_rt_minigame.hpp"
#include "activities/kuli_minigame.hpp"
#include "core/inventory.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "main/demo_lapangan.hpp"

namespace padaro {

namespace {

constexpr const char* PREFIX = "demo/aktivitas/";
constexpr uint64_t BENIH = 20261231;

class AktivitasDemo : public eng::Control {
 public:
  explicit AktivitasDemo(std::string kunci) : eng::Control("AktivitasDemo"), _kunci(std::move(kunci)) {}

 protected:
  void _ready() override {
    _hasil = pasang_lapangan_demo(*this, 24);
    // Must come before the spawn, so that what the activity draws from the shared generator
    // repeats from run to run.
    eng::seed_global(BENIH);
    Inventory::add("pancing_bambu");
    Inventory::add("umpan_cacing", 5);
    eng::spawn(*this, _main(*tree(), _kunci, _hasil));
  }

 private:
  // Static, with its own copy of the key and a NodeRef to the label, so a suspended run does not
  // reach into the node's members. The label is tested again once the activity is over.
  static eng::Task<> _main(eng::SceneTree& tree, std::string kunci, eng::NodeRef<eng::Label> hasil) {
    // Stays -1 when no branch knows the key, which prints "tidak ada". 0 is a real result: an
    // empty catch, or a lesson that returned false.
    int n = -1;
    if (kunci == "mancing") n = int((co_await FishingPanel::mancing(tree)).size());
    if (kunci == "serangga") n = int((co_await BugCatchMinigame::tangkap(tree)).size());
    if (kunci == "iqro") n = (co_await IqroMinigame::belajar(tree)) ? 1 : 0;
    if (kunci == "rumput") n = int(co_await KerjaRTMinigame::kerja(tree, KerjaRTMinigame::Mode::RUMPUT));
    if (kunci == "sapu") n = int(co_await KerjaRTMinigame::kerja(tree, KerjaRTMinigame::Mode::SAPU));
    // i = 2 builds the key "kuli_2" and starts Mode(2), so the digit must follow the order of the
    // Mode values.
    for (int i = 0; i < 3; ++i)
      if (kunci == std::string("kuli_") + "0123"[i])
        n = int(co_await KuliMinigame::kerja(tree, KuliMinigame::Mode(i)));
    if (kunci == "hiragana") n = (co_await HiraganaMinigame::belajar_hiragana(tree)) ? 1 : 0;
    const std::string teks = kunci + (n < 0 ? ": tidak ada" : " selesai, " + std::to_string(n) + " tangkapan");
    eng::log::info("AktivitasDemo", teks);
    if (hasil) hasil->set_text("AktivitasDemo: " + teks);
  }

  std::string _kunci;
  eng::Label* _hasil = nullptr;
};

}  // namespace

void register_aktivitas_demo() {
  eng::SceneRegistry::register_prefix(PREFIX, [](const std::string& path) {
    return std::make_unique<AktivitasDemo>(path.substr(std::string(PREFIX).size()));
  });
}

}  // namespace padaro
