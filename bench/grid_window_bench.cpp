// The grid-and-detail window with 40 cards of mixed kinds over an empty screen, drawn by the
// software SdlCanvas at 1280×720 and stepped as the game does; the icons are painted once and
// copied afterwards. Read the median as a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the
// same run.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "engine/canvas_layer.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "shops/grid_detail_window.hpp"
#include "stall/padaro_state.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Forty cards walk this list twice, so cards 0 and 20 share an id.
constexpr std::array<const char*, 20> IDS = {
    "kafe_teh_manis", "kafe_roti_bakar", "hadiah_boneka_beruang", "hadiah_jam_meja", "hadiah_tasbih",
    "mnm_teh",        "mnm_jeruk",       "minuman_panas",         "minuman_es",      "stall_minuman",
    "pancing_bambu",  "pancing_pro",     "umpan_cacing",          "perabot_nampan",  "perabot_stiker_qris",
    "vitamin",        "amplop_mei_besar", "syal_laras",           "minyak",          "gas_3kg"};

class JendelaUji : public padaro::GridDetailWindow {
 protected:
  void _fill_cards() override {
    for (int i = 0; i < 40; ++i) {
      const std::string id = IDS[size_t(i) % IDS.size()];
      // The index suffix keeps keys distinct where ids repeat: i = 20 gives "kafe_teh_manis_20"
      // beside "kafe_teh_manis_0". Every third card, from 0 to 39, also carries a stock label, 14
      // in all.
      add_card(id + "_" + std::to_string(i), id, "Barang " + std::to_string(i), "Rp 10.000",
               i % 3 == 0 ? "Stok: 4" : "");
    }
  }
  void _fill_detail(const std::string& key) override {
    // The first id stands in whichever card is selected, because the suffixed key is not itself an
    // id from the list.
    detail_header(IDS[0], key, "Contoh");
    detail_row("Harga satuan", "Rp 10.000");
    detail_row("Di tas", "×2");
    spacer();
    // Both callbacks are empty, so using the stepper changes no state.
    detail_stepper([] {}, [] {});
  }
};

void BM_GridWindowFrame(benchmark::State& state) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  // Declared before the viewport, which takes its raw pointer, so the renderer is destroyed after
  // it.
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  if (!screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  // This state is shared across the process, and other benches, such as the drink one, fill its
  // stock.
  padaro::PadaroState::reset();
  eng::SceneTree tree;
  eng::Viewport viewport(tree, screen.get());
  auto layer = std::make_unique<eng::CanvasLayer>("Jendela");
  layer->set_layer(15);
  auto w = std::make_unique<JendelaUji>();
  // Set before the move below, which leaves w null.
  w->title = "Toko Uji";
  layer->add_child(std::move(w));
  tree.root()->add_child(std::move(layer));
  eng::SdlCanvas canvas(*screen);
  // Five untimed frames take the one-time icon painting out of the measured loop.
  for (int i = 0; i < 5; ++i) {
    tree.step(FRAME);
    viewport.draw(canvas);
  }
  for (auto _ : state) {
    tree.step(FRAME);
    canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
    viewport.draw(canvas);
    screen->present();
  }
  eng::log::set_sink(nullptr);
}
BENCHMARK(BM_GridWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
