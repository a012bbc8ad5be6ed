// Help minigames over an empty world, drawn by the software SdlCanvas at 1280×720, each frame
// stepped and drawn as the game does. Read each median as a ratio to BM_PlainSdlFrame
// (canvas_bench.cpp) from the same run. Later games add a case each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/input_event.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "engine/viewport.hpp"
#include "layar.hpp"
#include "minigames/cecep_truk.hpp"
#include "minigames/damar_dangdut.hpp"
#include "minigames/damar_jagung.hpp"
#include "minigames/lala_kemas.hpp"
#include "minigames/lala_kembalian.hpp"
#include "minigames/lala_pesanan.hpp"
#include "minigames/lala_tawar.hpp"
#include "minigames/laras_jahit.hpp"
#include "minigames/laras_topi.hpp"
#include "minigames/mei_baut.hpp"
#include "minigames/mei_minigame.hpp"
#include "minigames/mei_paku.hpp"
#include "minigames/mei_tanda_tangan.hpp"
#include "minigames/stok_vitamin.hpp"
#include "minigames/tirto_berkas.hpp"
#include "minigames/ustad_kabel.hpp"
#include "minigames/yanto_handuk.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr uint64_t BENIH = 7;

eng::Task<> main_saja(eng::SceneTree& tree, std::string kunci, eng::Dictionary opsi) {
  (void)co_await padaro::MeiMinigame::mainkan(tree, std::move(kunci), std::move(opsi));
}

struct MinigameScreen : padaro_bench::Layar {
  MinigameScreen(const std::string& kunci, eng::Dictionary opsi = {}) {
    eng::seed_global(BENIH);
    padaro::MeiMinigame::benih_uji = BENIH;
    auto* pemanggil = tree.root()->make_child<eng::Node>("Pemanggil");
    eng::spawn(*pemanggil, main_saja(tree, kunci, std::move(opsi)));
    tree.step(FRAME);
  }
  ~MinigameScreen() { padaro::MeiMinigame::benih_uji.reset(); }
  padaro::MeiMinigame* game() const { return padaro::MeiMinigame::instance.get(); }
  eng::Vector2 layar(eng::Vector2 p) const { return game() ? game()->ke_layar(p) : p; }
};

void jalankan(benchmark::State& state, MinigameScreen& s, const std::function<void(int)>& tiap) {
  if (!s.screen || !s.game()) {
    state.SkipWithError("no software renderer or no game");
    return;
  }
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, tiap);
}

// The first bolt held and circled slowly (it never tightens: a full circle is 20 turns), a burst
// of sparks and a floating text every 20 frames.
void BM_MinigameBautFrame(benchmark::State& state) {
  MinigameScreen s("pasang_baut", {{"putaran_per_baut", 1000.0}});
  const eng::Vector2 pusat = padaro::MeiBaut::POSISI[0];
  s.mouse(eng::MouseButtonEvent{.position = s.layar(pusat + eng::Vector2{40, 0}), .pressed = true});
  jalankan(state, s, [&](int f) {
    const float a = 0.1f * float(f);
    s.mouse(eng::MouseMotionEvent{.position = s.layar(pusat + eng::Vector2{40 * std::cos(a), 40 * std::sin(a)}),
                                  .button_mask = eng::mouse_button_mask(eng::MouseButton::LEFT)});
    if (f % 20 == 0) {
      s.game()->efek_percik({430, 300});
      s.game()->efek_teks({430, 260}, "Kencang!");
    }
  });
}
BENCHMARK(BM_MinigameBautFrame)->Unit(benchmark::kMillisecond);

// Pak Damar's duet mid-song: a long chart whose clock loops through its middle, so drums fall
// in all three lanes (those past the line fading as missed), and every lane flashing.
void BM_MinigameDangdutFrame(benchmark::State& state) {
  MinigameScreen s("dangdut", {{"jumlah_nada", 400}});
  auto* g = dynamic_cast<padaro::DamarDangdut*>(s.game());
  jalankan(state, s, [&](int f) {
    if (!g) return;
    g->set_lagu(20.0 + std::fmod(double(f) * FRAME, 10.0));
    for (size_t i = 0; i < g->nada().size(); ++i) g->set_status(i, padaro::DamarDangdut::MENUNGGU);
    for (int j = 0; j < padaro::DamarDangdut::JALUR; ++j) g->set_kilat(j, 0.5 + 0.5 * std::sin(0.2 * (f + 7 * j)));
  });
}
BENCHMARK(BM_MinigameDangdutFrame)->Unit(benchmark::kMillisecond);

// Pak Damar's runaway chicken led along the bottom of the yard: a grain of corn dropped in turn
// at either end every 90 frames, far from the basket, so Gatot walks, pecks and walks again.
void BM_MinigameJagungFrame(benchmark::State& state) {
  MinigameScreen s("umpan_jagung");
  auto* g = dynamic_cast<padaro::DamarJagung*>(s.game());
  jalankan(state, s, [&](int f) {
    if (g && f % 90 == 0) g->ketuk_di(f % 180 == 0 ? eng::Vector2{380, 460} : eng::Vector2{120, 460});
  });
  state.counters["jagung"] = g ? double(g->jagung().size()) : 0;
}
BENCHMARK(BM_MinigameJagungFrame)->Unit(benchmark::kMillisecond);

// The marker sweeping, a blow every 20 frames (the hammer swinging, the message showing; the
// nails never all go in, since every blow lands outside the zone), and the effects.
void BM_MinigamePakuFrame(benchmark::State& state) {
  MinigameScreen s("paku_kayu", {{"lebar_zona", 0.0}});
  jalankan(state, s, [&](int f) {
    if (f % 20 == 0) {
      s.mouse(eng::MouseButtonEvent{.position = s.layar({430, 250}), .pressed = true});
      s.game()->efek_percik({430, 300});
      s.game()->efek_teks({430, 260}, "DOK!");
    } else if (f % 20 == 1) {
      s.mouse(eng::MouseButtonEvent{.position = s.layar({430, 250}), .pressed = false});
    }
  });
  auto* paku = dynamic_cast<padaro::MeiPaku*>(s.game());
  state.counters["meleset"] = paku ? paku->salah() : 0;
}
BENCHMARK(BM_MinigamePakuFrame)->Unit(benchmark::kMillisecond);

// Four cables in, the fifth in hand swinging over the board, a spark burst and a floating text
// every 20 frames; the clock set far off so the game never ends under the benchmark.
void BM_MinigameKabelFrame(benchmark::State& state) {
  MinigameScreen s("sambung_kabel", {{"waktu", 1.0e9}});
  auto* kabel = dynamic_cast<padaro::UstadKabel*>(s.game());
  if (kabel) {
    for (int i = 0; i < 4; ++i) kabel->sambung(i, kabel->lubang_untuk(i));
  }
  const eng::Vector2 colok = padaro::UstadKabel::colokan(4);
  s.mouse(eng::MouseButtonEvent{.position = s.layar(colok), .pressed = true});
  jalankan(state, s, [&](int f) {
    const eng::Vector2 p{430 + 200 * std::sin(0.05f * float(f)), 330 + 80 * std::cos(0.07f * float(f))};
    s.mouse(eng::MouseMotionEvent{.position = s.layar(p),
                                  .button_mask = eng::mouse_button_mask(eng::MouseButton::LEFT)});
    if (f % 20 == 0) {
      s.game()->efek_percik(p);
      s.game()->efek_teks({430, 260}, "Klik! Tersambung.");
    }
  });
  state.counters["tersambung"] = kabel ? kabel->jumlah_tersambung() : 0;
  state.counters["di_tangan"] = kabel && kabel->seret() == 4 ? 1 : 0;
}
BENCHMARK(BM_MinigameKabelFrame)->Unit(benchmark::kMillisecond);

// Eight papers on the desk, three of them filed, one in hand circling over the others, a spark
// burst and a floating text every 20 frames (no paper is ever let go, so nothing ends).
void BM_MinigameBerkasFrame(benchmark::State& state) {
  MinigameScreen s("rapikan_berkas");
  auto* berkas = dynamic_cast<padaro::TirtoBerkas*>(s.game());
  const auto lepas_di_map = [&](int no) {
    const int i = berkas->indeks_no(no);
    // A spot where the paper lies on top.
    eng::Vector2 p = berkas->kertas()[size_t(i)].pos;
    for (float d = 0; d <= 60 && berkas->kertas_di(p) != i; d += 5) p.y = berkas->kertas()[size_t(i)].pos.y - d;
    s.mouse(eng::MouseButtonEvent{.position = s.layar(p), .pressed = true});
    s.tree.step(FRAME);
    s.mouse(eng::MouseButtonEvent{.position = s.layar(padaro::TirtoBerkas::MAP.center()), .pressed = false});
    s.tree.step(FRAME);
  };
  if (berkas) {
    for (int no = 1; no <= 3; ++no) lepas_di_map(no);
    s.mouse(eng::MouseButtonEvent{.position = s.layar(berkas->kertas()[size_t(berkas->indeks_no(8))].pos),
                                  .pressed = true});
  }
  jalankan(state, s, [&](int f) {
    const eng::Vector2 p{330 + 180 * std::sin(0.05f * float(f)), 320 + 100 * std::cos(0.07f * float(f))};
    s.mouse(eng::MouseMotionEvent{.position = s.layar(p),
                                  .button_mask = eng::mouse_button_mask(eng::MouseButton::LEFT)});
    if (f % 20 == 0) {
      s.game()->efek_percik(p);
      s.game()->efek_teks({430, 260}, "Rapi!");
    }
  });
  state.counters["rapi"] = berkas ? berkas->berikut() - 1 : 0;
  state.counters["di_tangan"] = berkas && berkas->seret() >= 0 ? 1 : 0;
}
BENCHMARK(BM_MinigameBerkasFrame)->Unit(benchmark::kMillisecond);

// Six bottles in the box, one bottle tapped in or out every 10 frames (never sent, the clock
// set far off), a message and the effects.
void BM_MinigameVitaminFrame(benchmark::State& state) {
  MinigameScreen s("stok_vitamin", {{"waktu", 1.0e9}});
  auto* vitamin = dynamic_cast<padaro::StokVitamin*>(s.game());
  const auto ketuk = [&](eng::Vector2 p, bool tekan) {
    s.mouse(eng::MouseButtonEvent{.position = s.layar(p), .pressed = tekan});
  };
  jalankan(state, s, [&](int f) {
    if (f < 12) {
      if (f % 2 == 0 && f / 2 < 6) ketuk(padaro::StokVitamin::tempat_rak(f / 2) + eng::Vector2{0, 8}, true);
      if (f % 2 == 1) ketuk({0, 0}, false);
      return;
    }
    if (f % 10 == 0) {
      ketuk(vitamin->tempat(6) + eng::Vector2{0, 8}, true);
      s.game()->efek_percik({640, 360});
      s.game()->efek_teks({640, 300}, "Pas! Rak berikutnya.");
    } else if (f % 10 == 1) {
      ketuk({0, 0}, false);
    }
  });
  state.counters["di_kotak"] = vitamin ? vitamin->isi_kotak() : 0;
}
BENCHMARK(BM_MinigameVitaminFrame)->Unit(benchmark::kMillisecond);

// Mei's signature after a minute of tracing: the pen keeps running up and down the model curve,
// lifted every 600 frames, so about 3600 ink points in seven strokes are redrawn each frame.
void BM_MinigameTandaTanganFrame(benchmark::State& state) {
  MinigameScreen s("tanda_tangan");
  auto* ttd = dynamic_cast<padaro::MeiTandaTangan*>(s.game());
  const auto pena = [&](int f) {
    if (!ttd) return;
    const int n = padaro::MeiTandaTangan::SAMPEL;
    const int k = (f / 3) % (2 * n - 2);  // a sample every third frame, there and back
    const eng::Vector2 p = ttd->garis()[size_t(k < n ? k : 2 * n - 2 - k)];
    const auto mask = eng::mouse_button_mask(eng::MouseButton::LEFT);
    if (f % 600 == 0) {
      if (f > 0) s.mouse(eng::MouseButtonEvent{.position = s.layar(p), .pressed = false});
      s.mouse(eng::MouseButtonEvent{.position = s.layar(p), .pressed = true});
    } else {
      s.mouse(eng::MouseMotionEvent{.position = s.layar(p), .button_mask = mask});
    }
  };
  int f = 0;
  for (; f < 3600; ++f) {
    pena(f);
    s.tree.step(FRAME);
  }
  jalankan(state, s, [&](int g) { pena(f + g); });
  state.counters["titik_tinta"] = ttd ? ttd->titik_tinta() : 0;
}
BENCHMARK(BM_MinigameTandaTanganFrame)->Unit(benchmark::kMillisecond);

// Bu Lala's counter with 13 pieces of change counted and the customer waiting; the clock set far
// off so the game never ends under the benchmark.
void BM_MinigameKembalianFrame(benchmark::State& state) {
  MinigameScreen s("kembalian_cepat", {{"waktu", 1.0e9}});
  if (auto* k = dynamic_cast<padaro::LalaKembalian*>(s.game())) {
    for (int i = 0; i < 13; ++i) k->tambah(padaro::LalaKembalian::PECAHAN[size_t(i) % 7]);
  }
  jalankan(state, s, [](int) {});
}
BENCHMARK(BM_MinigameKembalianFrame)->Unit(benchmark::kMillisecond);

// Three goods packed, a fourth in hand swinging near the bag, and the one good not on the note
// dropped every 12 frames, so two flights back are always in the air and Bu Lala's bubble is up;
// the note never completes and the game never ends.
void BM_MinigamePesananFrame(benchmark::State& state) {
  MinigameScreen s("kemas_pesanan", {{"barang_per_pesanan", 7}});
  auto* pesanan = dynamic_cast<padaro::LalaPesanan*>(s.game());
  int salah = 0, pegang = 0;
  if (pesanan) {
    for (int n = 0; n < 3; ++n) pesanan->masukkan(pesanan->slot_barang(pesanan->perlu()[size_t(n)]));
    for (int n = 0; n < padaro::LalaPesanan::JUMLAH_BARANG; ++n) {
      const auto& perlu = pesanan->perlu();
      if (std::find(perlu.begin(), perlu.end(), n) == perlu.end()) salah = pesanan->slot_barang(n);
    }
    pegang = pesanan->slot_barang(pesanan->perlu()[6]);
  }
  s.mouse(eng::MouseButtonEvent{.position = s.layar(padaro::LalaPesanan::slot(pegang).center()), .pressed = true});
  jalankan(state, s, [&](int f) {
    const eng::Vector2 p{640 + 60 * std::sin(0.05f * float(f)), 380 + 40 * std::cos(0.07f * float(f))};
    s.mouse(eng::MouseMotionEvent{.position = s.layar(p),
                                  .button_mask = eng::mouse_button_mask(eng::MouseButton::LEFT)});
    if (f % 12 == 0) pesanan->masukkan(salah, padaro::LalaPesanan::TAS.center());
  });
  state.counters["di_tas"] = pesanan ? double(pesanan->tampil_tas().size()) : 0;
  state.counters["terbang"] = pesanan ? pesanan->jumlah_terbang() : 0;
  state.counters["di_tangan"] = pesanan && pesanan->seret() >= 0 ? 1 : 0;
}
BENCHMARK(BM_MinigamePesananFrame)->Unit(benchmark::kMillisecond);

// Kang Cecep's truck mid-drive: the alley scrolling past in its 6-px strips with the parked
// things, steered toward the middle by touch, a floating text and sparks every 20 frames; the
// alley set long so the drive never ends under the benchmark.
void BM_MinigameTrukFrame(benchmark::State& state) {
  MinigameScreen s("pandu_truk", {{"panjang", 1.0e9}});
  auto* truk = dynamic_cast<padaro::CecepTruk*>(s.game());
  jalankan(state, s, [&](int f) {
    if (!truk) return;
    const double j = truk->jarak();
    const double tujuan = (padaro::CecepTruk::dinding_kiri(j + 40) + padaro::CecepTruk::dinding_kanan(j + 40)) / 2;
    const double u = 2.0 * (tujuan - truk->x()) - 0.9 * truk->vx();
    truk->setir(u > 90 ? 1 : u < -90 ? -1 : 0);
    if (f % 20 == 0) {
      s.game()->efek_percik({float(truk->x()), padaro::CecepTruk::TRUK_Y});
      s.game()->efek_teks({float(truk->x()), padaro::CecepTruk::TRUK_Y - 90}, "Gesek!");
    }
  });
  state.counters["gesek"] = truk ? truk->gesek() : 0;
}
BENCHMARK(BM_MinigameTrukFrame)->Unit(benchmark::kMillisecond);

// The knob slid back and forth along the bar's cheap half, a refused bid every 40 frames that
// keeps the seller's reply up (the patience is set far off, so nobody walks away) and the effects.
void BM_MinigameTawarFrame(benchmark::State& state) {
  MinigameScreen s("tawar_menawar", {{"kesabaran_awal", 1000000}});
  auto* tawar = dynamic_cast<padaro::LalaTawar*>(s.game());
  const eng::Rect2 bar = padaro::LalaTawar::BAR;
  s.mouse(eng::MouseButtonEvent{.position = s.layar(bar.center()), .pressed = true});
  jalankan(state, s, [&](int f) {
    const eng::Vector2 p{bar.position.x + 100 + 80 * std::sin(0.05f * float(f)), bar.center().y};
    s.mouse(eng::MouseMotionEvent{.position = s.layar(p),
                                  .button_mask = eng::mouse_button_mask(eng::MouseButton::LEFT)});
    if (f % 40 == 0) {
      tawar->tawar();
      s.game()->efek_percik(p);
    }
  });
  state.counters["barang"] = tawar ? tawar->ke() : 0;
}
BENCHMARK(BM_MinigameTawarFrame)->Unit(benchmark::kMillisecond);

// Half the pieces set in the box, one more selected and tried on a covered cell every 20
// frames (a failure: the message, the floating text and Bu Lala's frown), the clock set far off.
void BM_MinigameKemasFrame(benchmark::State& state) {
  MinigameScreen s("kemas_paket", {{"waktu", 1.0e9}});
  auto* kemas = dynamic_cast<padaro::LalaKemas*>(s.game());
  const int n = kemas ? int(kemas->potong().size()) : 0;
  for (int i = 0; i < n / 2; ++i) {
    const auto& p = kemas->potong()[size_t(i)];
    s.mouse(eng::MouseButtonEvent{.position = s.layar(padaro::LalaKemas::entri(i).center()), .pressed = true});
    s.tree.step(FRAME);
    s.mouse(eng::MouseButtonEvent{.position = s.layar({0, 0}), .pressed = false});
    kemas->ketuk_sel(p.asal_x, p.asal_y);
  }
  jalankan(state, s, [&](int f) {
    if (f % 20 == 0 && kemas) {
      s.mouse(eng::MouseButtonEvent{.position = s.layar(padaro::LalaKemas::entri(n - 1).center()), .pressed = true});
    } else if (f % 20 == 1 && kemas) {
      s.mouse(eng::MouseButtonEvent{.position = s.layar({0, 0}), .pressed = false});
      const auto& p = kemas->potong()[0];
      kemas->ketuk_sel(p.asal_x, p.asal_y);
    }
  });
  state.counters["gagal"] = kemas ? kemas->gagal() : 0;
  state.counters["potong"] = n;
  state.counters["di_kardus"] =
      kemas ? double(std::count_if(kemas->potong().begin(), kemas->potong().end(),
                                   [](const padaro::LalaKemas::Potong& p) { return p.di_kardus; }))
            : 0;
}
BENCHMARK(BM_MinigameKemasFrame)->Unit(benchmark::kMillisecond);

// Laras's sewing mid-dress: the cloth sliding with its dots, the seam and the stitch trail, the
// needle following a hovering pointer on the seam; the dresses set long so the game never ends.
void BM_MinigameJahitFrame(benchmark::State& state) {
  MinigameScreen s("jahit_cepat", {{"durasi_gaun", 1.0e9}});
  auto* jahit = dynamic_cast<padaro::LarasJahit*>(s.game());
  jalankan(state, s, [&](int) {
    if (!jahit) return;
    const double y = padaro::LarasJahit::jahitan_y(jahit->gaun(), jahit->geser() + 2.5, jahit->fase());
    s.mouse(eng::MouseMotionEvent{.position = s.layar({430, float(y)})});
  });
  state.counters["akurasi"] = jahit ? jahit->akurasi() : 0;
}
BENCHMARK(BM_MinigameJahitFrame)->Unit(benchmark::kMillisecond);

// Laras under the falling hat, the leaves drifting, a hovering pointer over the hat; the hats set
// many so the game never ends under the benchmark.
void BM_MinigameTopiFrame(benchmark::State& state) {
  MinigameScreen s("kejar_topi", {{"jumlah_topi", 1000000}});
  auto* topi = dynamic_cast<padaro::LarasTopi*>(s.game());
  jalankan(state, s, [&](int) {
    if (topi) s.mouse(eng::MouseMotionEvent{.position = s.layar({topi->topi().x, 300})});
  });
  state.counters["tertangkap"] = topi ? topi->kena() : 0;
}
BENCHMARK(BM_MinigameTopiFrame)->Unit(benchmark::kMillisecond);

// Pak Yanto's river: waves, fish shadows, foaming rocks and the towel, the net dragged along
// with it; the bar and the clock set far off so the game never ends.
void BM_MinigameHandukFrame(benchmark::State& state) {
  MinigameScreen s("selamatkan_handuk", {{"target", 1.0e9}, {"waktu", 1.0e9}});
  auto* handuk = dynamic_cast<padaro::YantoHanduk*>(s.game());
  s.mouse(eng::MouseButtonEvent{.position = s.layar(padaro::YantoHanduk::TENGAH_AIR), .pressed = true});
  jalankan(state, s, [&](int) {
    if (!handuk) return;
    s.mouse(eng::MouseMotionEvent{.position = s.layar(handuk->handuk()),
                                  .button_mask = eng::mouse_button_mask(eng::MouseButton::LEFT)});
  });
  state.counters["maju"] = handuk ? handuk->maju() : 0;
}
BENCHMARK(BM_MinigameHandukFrame)->Unit(benchmark::kMillisecond);

// The Ustad's sandal pairs at the start: twelve tilted sandals with their shadows and the
// portrait, nothing picked.
void BM_MinigameSandalFrame(benchmark::State& state) {
  MinigameScreen s("pasang_sandal");
  jalankan(state, s, [](int) {});
}
BENCHMARK(BM_MinigameSandalFrame)->Unit(benchmark::kMillisecond);

}  // namespace
