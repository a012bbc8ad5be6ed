// The money windows over an empty screen, drawn by the software SdlCanvas at 1280×720, each
// frame stepped and drawn as the game does: 0 the ATM in deposit mode, 1 the money changer with
// a piece given and taken back every 20 frames, 2 the wallet, 3 the phone's bank app with a full
// ledger of 30 lines. Read each median as a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from
// the same run.
#include <benchmark/benchmark.h>

#include "core/game_calendar.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/task.hpp"
#include "layar.hpp"
#include "phone/atm_panel.hpp"
#include "phone/exchange_panel.hpp"
#include "phone/phone_ui.hpp"
#include "phone/wallet_view.hpp"
#include "stall/padaro_state.hpp"

namespace {

using namespace padaro;

struct Layar : padaro_bench::Layar {
  Layar() {
    PadaroState::reset();
    PadaroState::siapkan_kas();
    GameCalendar::pastikan(tree);
  }
  ~Layar() {
    tree.change_scene_to(nullptr);
    PadaroState::reset();
  }
};

void BM_MoneyWindowFrame(benchmark::State& state) {
  Layar s;
  if (!s.siap(state)) return;
  ExchangePanel* tukar = nullptr;
  switch (state.range(0)) {
    case 0:
      eng::spawn(*s.tree.root(), AtmPanel::buka(s.tree));
      s.tunggu(2);
      AtmPanel::instance->pilih_mode("setor");
      break;
    case 1:
      eng::spawn(*s.tree.root(), ExchangePanel::open_exchange(s.tree, "Bu Lala"));
      s.tunggu(2);
      tukar = ExchangePanel::instance.get();
      tukar->beri(5000);
      tukar->ambil_dari(1000);
      break;
    case 2: {
      auto* layer = s.tree.root()->make_child<eng::CanvasLayer>("Tas");
      layer->set_layer(15);
      WalletView::open_on(*layer);
      break;
    }
    case 3:
      for (int i = 0; i < 30; ++i) PadaroState::bank_masuk(1000 + i, "Setor tunai ATM");
      eng::spawn(*s.tree.root(), PhoneUI::open_phone(s.tree));
      s.tunggu(30);
      PhoneUI::instance->_open_app("bank");
      break;
  }
  s.tunggu(30);
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, Layar::FRAME, [&](int f) {
    if (!tukar) return;
    if (f % 20 == 0) tukar->beri(2000);
    if (f % 20 == 10) tukar->kembalikan_kasih(2000);
  });
}
BENCHMARK(BM_MoneyWindowFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
