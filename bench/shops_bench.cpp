// The stall's suppliers over an empty screen, drawn by the software SdlCanvas at 1280×720 and
// stepped as the game does: Bu Lala's grocery with her discount and the drinks corner standing
// (all 24 goods), the furniture shop with its first-days banner, the building-supplies shop,
// the gift shop (20 gifts) and the gift picker over a bag of 23 givable items and a vitamin.
// Every 30 frames another card is selected, so the detail column is built and fitted again as a
// player browses. Read each median as a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the
// same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/game_flags.hpp"
#include "engine/task.hpp"
#include "layar.hpp"
#include "phone/order_online.hpp"
#include "shops/bangunan_panel.hpp"
#include "shops/diskon_lala.hpp"
#include "shops/furniture_shop_panel.hpp"
#include "shops/hadiah_panel.hpp"
#include "phone/gift_panel.hpp"
#include "quests/hadiah_data.hpp"
#include "core/inventory.hpp"
#include "shops/vendor_panel.hpp"
#include "stall/padaro_state.hpp"

namespace {

struct TokoScreen : padaro_bench::Layar {
  TokoScreen() {
    padaro::PadaroState::reset();
    padaro::GameFlags::reset();
    padaro::OrderOnline::reset();
  }
  ~TokoScreen() { padaro::GameFlags::reset(); }
};

template <class W>
void ukur(benchmark::State& state, TokoScreen& s, eng::Task<> buka) {
  if (W* w = s.buka<W>(state, std::move(buka), 5)) padaro_bench::ukur_jendela(state, s, *w);
}

void BM_VendorFrame(benchmark::State& state) {
  TokoScreen s;
  padaro::GameFlags::set_flag(padaro::DiskonLala::FLAG);
  padaro::PadaroState::peralatan["stall_minuman"] = 1;
  const padaro::OrderOnline::Toko* lala = padaro::OrderOnline::toko("bu_lala");
  std::vector<std::string> ids(lala->item.begin(), lala->item.end());
  ukur<padaro::VendorPanel>(state, s,
                            padaro::VendorPanel::open_shop(s.tree, "Warung Sembako Bu Lala", ids, {}, "bu_lala"));
}
BENCHMARK(BM_VendorFrame)->Unit(benchmark::kMillisecond);

void BM_FurnitureShopFrame(benchmark::State& state) {
  TokoScreen s;
  ukur<padaro::FurnitureShopPanel>(state, s, padaro::FurnitureShopPanel::buka(s.tree));
}
BENCHMARK(BM_FurnitureShopFrame)->Unit(benchmark::kMillisecond);

void BM_BangunanFrame(benchmark::State& state) {
  TokoScreen s;
  ukur<padaro::BangunanPanel>(state, s, padaro::BangunanPanel::buka(s.tree));
}
BENCHMARK(BM_BangunanFrame)->Unit(benchmark::kMillisecond);

}  // namespace

void BM_HadiahFrame(benchmark::State& state) {
  TokoScreen s;
  ukur<padaro::HadiahPanel>(state, s, padaro::HadiahPanel::buka(s.tree));
}
BENCHMARK(BM_HadiahFrame)->Unit(benchmark::kMillisecond);

eng::Task<> pilih_hadiah(eng::SceneTree& tree) { (void)co_await padaro::GiftPanel::pilih(tree, "Rani"); }

void BM_GiftPickerFrame(benchmark::State& state) {
  TokoScreen s;
  padaro::Inventory::reset();
  for (const padaro::Hadiah& h : padaro::HadiahData::ITEM) padaro::Inventory::add(h.id, 2);
  for (const char* id : {"kembung", "bandeng", "mujair", "vitamin"}) padaro::Inventory::add(id, 3);
  ukur<padaro::GiftPanel>(state, s, pilih_hadiah(s.tree));
  padaro::Inventory::reset();
}
BENCHMARK(BM_GiftPickerFrame)->Unit(benchmark::kMillisecond);
