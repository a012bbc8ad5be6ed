/*
 * Registers three scenes that share one node class and differ only in the mode passed to it. When
 * the node is ready it builds a backdrop and an empty result label, fixes the random seeds, and
 * spawns a coroutine. That coroutine awaits the minigame for its mode, then puts the outcome into
 * one text for both the log and the label.
 */
#include "main/demo_minuman.hpp"

#include <memory>
#include <string>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/tutor_minuman.hpp"
#include "engine/color_rect.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "villagers/npc_data.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

constexpr uint64_t BENIH = 20261231;

enum class Mode { PESANAN, BEBAS, TUTOR };

class MinumanDemo : public eng::Control {
 public:
  explicit MinumanDemo(Mode mode) : eng::Control("MinumanDemo"), _mode(mode) {}

 protected:
  void _ready() override {
    set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
    auto latar = std::make_unique<eng::ColorRect>("Latar");
    latar->set_color(eng::Color(0.42f, 0.32f, 0.22f));
    latar->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
    add_child(std::move(latar));
    auto hasil = ShopUI::label("", 22, ShopUI::KREM);
    hasil->set_name("Hasil");
    hasil->set_auto_translate(false);
    hasil->set_position({24, 24});
    _hasil = add_child(std::move(hasil));
    // Both seeds are set before the coroutine is spawned, so the minigame can't draw a random
    // number ahead of them.
    eng::seed_global(BENIH);
    EsTehMinigame::benih_uji = BENIH;
    eng::spawn(*this, _main(*tree(), _mode, _hasil));
  }

 private:
  // Static, so after a wait it relies on its own parameters and not on the node's members. The
  // label comes as a NodeRef because the scene may be torn down while the minigame is open.
  static eng::Task<> _main(eng::SceneTree& tree, Mode mode, eng::NodeRef<eng::Label> hasil) {
    std::string teks;
    if (mode == Mode::BEBAS) {
      const int64_t rp = co_await EsTehMinigame::buka(tree);
      teks = "bebas selesai, Rp " + std::to_string(rp);
    } else if (mode == Mode::PESANAN) {
      BahanMinuman::beri_semua();
      const std::string nama = "Bu Yani";
      eng::Dictionary r = co_await EsTehMinigame::layani(tree, 0, nama, NpcData::bustup_untuk_nama(nama), true, 60.0);
      teks = "pesanan selesai, " + std::to_string(r.get_int("bintang")) + " bintang, Rp " +
             std::to_string(r.get_int("rp"));
    } else {
      BahanMinuman::beri_semua(6);
      const std::string nama = "Dani";
      // The lesson is installed before the order opens, since the next statement suspends until
      // that order is over.
      TutorMinuman::pasang(tree);
      eng::Dictionary r =
          co_await EsTehMinigame::layani(tree, TutorMinuman::IDX_MENU, nama, NpcData::bustup_untuk_nama(nama), true, 0.0);
      teks = "latihan selesai, " + std::to_string(r.get_int("bintang")) + " bintang";
    }
    eng::log::info("MinumanDemo", teks);
    // The label is tested again after the wait; if it is gone, the result still stands in the log.
    if (hasil) hasil->set_text("MinumanDemo: " + teks);
  }

  Mode _mode;
  eng::Label* _hasil = nullptr;
};

}  // namespace

void register_minuman_demo() {
  eng::SceneRegistry::register_scene("demo/minuman", [] { return std::make_unique<MinumanDemo>(Mode::PESANAN); });
  eng::SceneRegistry::register_scene("demo/minuman_bebas", [] { return std::make_unique<MinumanDemo>(Mode::BEBAS); });
  eng::SceneRegistry::register_scene("demo/minuman_tutor", [] { return std::make_unique<MinumanDemo>(Mode::TUTOR); });
}

}  // namespace padaro
