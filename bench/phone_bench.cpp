// The phone with 2,000 messages in the inbox, 300 of them from Bu Lala. BM_PhoneBuild builds a
// screen anew as a tap does and settles it in one frame: 0 the home screen, 1 the thread list,
// 2 Bu Lala's thread; read 1 and 2 as ratios to 0 from the same run. BM_PhoneFrame draws the
// open phone on that screen (3: turned to landscape for the contact list of thirteen villagers
// all met, 4: Rani's contact page) through the software
// SdlCanvas at 1280×720; read it as a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the
// same run; 5 is the map app with the village canvas scrolled to its middle, every villager
// met.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/task.hpp"
#include "engine/viewport.hpp"
#include "frame_loop.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_inbox.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "widgets/swipe_scroll.hpp"

namespace {

using namespace padaro;

constexpr double FRAME = 1.0 / 60.0;
constexpr const char* PENGIRIM = "Bu Lala";

void isi_inbox() {
  SmsInbox::reset();
  for (int i = 0; i < 2000; ++i) {
    const std::string dari = i % 20 < 3 ? std::string(PENGIRIM) : "Pengirim " + std::to_string(i % 37);
    eng::Dictionary m{{"dari", dari},
                      {"teks", "Cabai merah sudah ada lagi di lapak Ibu. Jangan lupa siapkan wadah sambalnya ya."},
                      {"hari", "Tgl " + std::to_string(i % 28 + 1) + ", Senin"},
                      {"dibaca", i % 7 != 0},
                      {"hadiah", i % 50 == 0 ? eng::Dictionary{{"kembung", 5}} : eng::Dictionary{}}};
    if (i % 3 == 0) {
      m.set("balasan", "Makasih infonya!");
      m.set("respons", "Sama-sama.");
    }
    SmsInbox::pesan.insert(0, std::move(m));
  }
}

struct Hp {
  Hp() {
    eng::log::set_sink([](eng::log::Level, std::string_view) {});
    GameCalendar::pastikan(tree);
    isi_inbox();
    eng::spawn(*tree.root(), PhoneUI::open_phone(tree));
    for (int i = 0; i < 30; ++i) tree.step(FRAME);
  }
  ~Hp() {
    SmsInbox::reset();
    Relationship::reset();
    GameFlags::reset();
    eng::log::set_sink(nullptr);
  }
  void bangun(int64_t layar) {
    PhoneUI* p = PhoneUI::instance.get();
    if (layar == 0) p->_home();
    if (layar == 1) p->_sms();
    if (layar == 2) p->_sms_thread(PENGIRIM);
    if (layar == 3 || layar == 4) {
      for (const auto& [id, baris] : NpcData::DATA()) Relationship::kenalan(id.as_string());
      GameFlags::set_flag("laras_terbuka");
      p->_open_app("kontak");
    }
    if (layar == 4) {
      for (int i = 0; i < 60; ++i) tree.step(FRAME);
      p->_kontak_detail("rani");
    }
    if (layar == 5) {
      for (const auto& [id, baris] : NpcData::DATA()) Relationship::kenalan(id.as_string());
      p->_open_app("peta");
      for (int i = 0; i < 60; ++i) tree.step(FRAME);
      for (SwipeScroll* s : p->find_descendants<SwipeScroll>()) {
        s->set_h_scroll(s->get_h_scroll_max() / 2);
        s->set_v_scroll(s->get_v_scroll_max() / 2);
      }
    }
  }
  eng::SceneTree tree;
};

void BM_PhoneBuild(benchmark::State& state) {
  Hp hp;
  if (!PhoneUI::is_open()) {
    state.SkipWithError("the phone did not open");
    return;
  }
  for (auto _ : state) {
    hp.bangun(state.range(0));
    hp.tree.step(FRAME);
  }
}
BENCHMARK(BM_PhoneBuild)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PhoneFrame(benchmark::State& state) {
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  if (!screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  Hp hp;
  eng::Viewport viewport(hp.tree, screen.get());
  hp.bangun(state.range(0));
  for (int i = 0; i < 60; ++i) hp.tree.step(FRAME);  // a turn takes about 0.6 s
  padaro_bench::ukur_frame(state, *screen, hp.tree, viewport, FRAME, [](int) {});
}
BENCHMARK(BM_PhoneFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
