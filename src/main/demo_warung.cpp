/*
 * Opens a stall with a fixed seed and steers its customers from a coroutine. Three scripted
 * customers are queued while chance arrivals are held off; once they are served and the counter is
 * empty, an impatient one is let in. The set-up is a separate function that other stall demos call
 * with their own additions.
 */
#include "main/demo_warung.hpp"

#include "core/game_calendar.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr uint64_t BENIH = 2512;

class WarungPelangganDemo : public Node {
 public:
  WarungPelangganDemo() : Node("WarungPelangganDemo") {}

 protected:
  void _ready() override { spawn(*this, jalankan(buka_warung_demo(*this, BENIH))); }

  static Task<> jalankan(NodeRef<PadaroShop> s) {
    co_await next_frame();
    if (!s) co_return;
    s->start_shift();
    // Pushes the next unscripted customer out of reach, so nobody comes between the scripted ones.
    s->spawn_timer = 1e9;
    auto skrip = [](const char* bayar, std::vector<int64_t> lembar) {
      PadaroShop::SkripPelanggan k;
      k.items = {"nasi", "telur"};
      k.bungkus = false;
      k.bayar = bayar;
      k.lembar = std::move(lembar);
      return k;
    };
    s->tutorial_pelanggan(skrip("pas", {}));
    PadaroShop::SkripPelanggan besar = skrip("tunai", {10000});
    besar.warga = 0;
    s->tutorial_pelanggan(besar);
    PadaroShop::SkripPelanggan qr = skrip("qris", {});
    qr.warga = 12;
    s->tutorial_pelanggan(qr);
    // Once the scripted three are through, one more comes who will not wait long.
    while (s && (s->stats["dilayani"] < 3 || s->cust != PadaroShop::Cust::KOSONG)) co_await next_frame();
    if (!s) co_return;
    // Changed only after the scripted three have left, so their patience isn't cut. The timer then
    // drops to zero to bring the next customer.
    s->aturan.kali_kesabaran = 0.1;
    s->spawn_timer = 0.0;
  }
};

}  // namespace

NodeRef<PadaroShop> buka_warung_demo(Node& induk, uint64_t benih, const std::function<void()>& siapkan) {
  seed_global(benih);
  PadaroState::reset();
  PadaroState::etalase = {"nasi", "telur", "ayam"};
  // Runs after the reset and the default display but before the shop exists, so a caller can
  // override either and the shop starts with the result.
  if (siapkan) siapkan();
  // A calendar already running is reused; otherwise a new one becomes a child of the given node.
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) cal = induk.make_child<GameCalendar>();
  cal->set_phase(Phase::SIANG);
  auto shop = std::make_unique<PadaroShop>();
  shop->penuh = true;
  return induk.add_child(std::move(shop));
}

std::unique_ptr<Node> build_warung_pelanggan_demo() { return std::make_unique<WarungPelangganDemo>(); }

}  // namespace padaro
