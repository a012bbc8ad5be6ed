/*
 * Two demos of drinks at the stall. The first opens the shared stall set-up with the drinks
 * equipment and ingredients added, waits for the player to open, and sends one customer who orders
 * food and a drink. The second prepares only the state and the calendar and hands over to the
 * tutorial's coroutine.
 */
#include "main/demo_warung_minuman.hpp"

#include "core/game_calendar.hpp"
#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/tutor_minuman.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "main/demo_warung.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/saran_harga.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr uint64_t BENIH = 4242;

class WarungMinumanDemo : public Node {
 public:
  WarungMinumanDemo() : Node("WarungMinumanDemo") {}

 protected:
  void _ready() override {
    EsTehMinigame::benih_uji = BENIH;
    // The equipment and ingredients go in through the callback because the set-up resets the stall
    // state first, which would wipe anything given earlier.
    spawn(*this, jalankan(buka_warung_demo(*this, BENIH, [] {
            PadaroState::peralatan[SaranHarga::ID_ALAT] = 1;
            BahanMinuman::beri_semua(20);
          })));
  }

  static Task<> jalankan(NodeRef<PadaroShop> s) {
    while (s && s->fase != PadaroShop::Fase::BUKA) co_await next_frame();
    if (!s) co_return;
    // Holds back chance customers, so the scripted one below comes alone.
    s->spawn_timer = 1e9;
    PadaroShop::SkripPelanggan k;
    k.items = {"nasi", "telur"};
    k.bungkus = false;
    k.bayar = "pas";
    k.minuman = 0;
    k.warga = 3;
    s->tutorial_pelanggan(k);
  }
};

// The drinks practice as its cutscene step starts it: the stall in drinks-tutorial mode over a
// midday calendar, closed again with the report.
class TutorMinumanWarungDemo : public Node {
 public:
  TutorMinumanWarungDemo() : Node("TutorMinumanWarungDemo") {}

 protected:
  void _ready() override {
    seed_global(BENIH);
    EsTehMinigame::benih_uji = BENIH;
    PadaroState::reset();
    GameCalendar* cal = GameCalendar::instance.get();
    if (!cal) cal = make_child<GameCalendar>();
    cal->set_phase(Phase::SIANG);
    // The tutorial works on the tree, so without one nothing is started.
    if (SceneTree* t = tree()) spawn(*this, TutorMinuman::jalankan(*t));
  }
};

}  // namespace

std::unique_ptr<Node> build_warung_minuman_demo() { return std::make_unique<WarungMinumanDemo>(); }
std::unique_ptr<Node> build_tutor_minuman_warung_demo() { return std::make_unique<TutorMinumanWarungDemo>(); }

}  // namespace padaro
