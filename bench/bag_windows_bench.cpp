// The bag and the windows where things go in and out, over an empty screen, drawn by the software
// SdlCanvas at 1280×720 and stepped as the game does: 0 the bag with a dozen items, 1 home storage
// with the bag's side full and a few things in the cupboard, 2 Pak Yanto's fishing-gear shop,
// 3 the pharmacy, 4 the selling window with two fish that have a price. Every 30 frames another
// card is selected, so the detail column is built again as a player browses. Read each median as
// a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/task.hpp"
#include "items/inventory_panel.hpp"
#include "items/penyimpanan.hpp"
#include "items/penyimpanan_panel.hpp"
#include "layar.hpp"
#include "shops/gear_shop_panel.hpp"
#include "shops/sell_panel.hpp"
#include "shops/vitamin_shop_panel.hpp"
#include "stall/padaro_state.hpp"

namespace {

using namespace padaro;

// One of each kind the bag tells apart, and one it does not know: twelve cards.
constexpr const char* ISI_TAS[] = {"vitamin",        "amplop_mei_kecil", "surat_dani",   "syal_laras",
                                   "pancing_bambu",  "umpan_cacing",     "kafe_kopi_susu", "sepatu_bekas",
                                   "kembung",        "bandeng",          "benda_asing",  "benda_lain"};

struct Layar : padaro_bench::Layar {
  Layar() {
    PadaroState::reset();
    GameFlags::reset();
    Inventory::reset();
    Penyimpanan::reset();
    PadaroState::siapkan_kas();
    PadaroState::peralatan["wajan"] = 1;
    GameCalendar::pastikan(tree);
    for (const char* id : ISI_TAS) Inventory::add(id, 3);
  }
  ~Layar() {
    tree.change_scene_to(nullptr);
    Inventory::reset();
    Penyimpanan::reset();
    GameFlags::reset();
    PadaroState::reset();
  }
};

template <class W>
void ukur(benchmark::State& state, Layar& s, eng::Task<> buka) {
  if (W* w = s.buka<W>(state, std::move(buka), 30)) padaro_bench::ukur_jendela(state, s, *w);
}

void BM_BagWindowFrame(benchmark::State& state) {
  Layar s;
  if (!s.siap(state)) return;
  switch (state.range(0)) {
    case 0:
      ukur<InventoryPanel>(state, s, InventoryPanel::open_bag(s.tree));
      break;
    case 1:
      for (const char* id : {"kembung", "sepatu_bekas", "kafe_kopi_susu"}) Penyimpanan::simpan(id, 2);
      ukur<PenyimpananPanel>(state, s, PenyimpananPanel::buka(s.tree));
      break;
    case 2:
      ukur<GearShopPanel>(state, s, GearShopPanel::buka(s.tree));
      break;
    case 3:
      ukur<VitaminShopPanel>(state, s, VitaminShopPanel::buka(s.tree));
      break;
    case 4:
      ukur<SellPanel>(state, s, SellPanel::open_sell(s.tree, "Jual Ikan ke Kang Cecep"));
      break;
  }
}
BENCHMARK(BM_BagWindowFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
