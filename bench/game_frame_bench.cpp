// The real game's frames on the software renderer at 1280×720, each against its frame floor in
// the same run: a plain SDL loop that copies the map picture full-screen and draws as many
// 64×64 alpha sprites as the engine drew items. Frames and floors alternate, so machine noise
// falls on both alike; the counters are medians. Each part of a frame (rays, mist, lamps, rain,
// map picture, the words on its signs, HUD, characters, joystick) is priced by drawing the frame
// without it.
//
//   BM_GameFrame/padaro_pagi   a new game's first map in the morning
//   BM_GameFrame/jalan2_malam  Jalan 2 at night in rain, lamps lit
//   BM_GameFrame/judul         the title screen
//   BM_GameFrame/padaro_jalan       padaro in the morning, the player walking, the camera following
//   BM_GameFrame/jalan2_malam_jalan Jalan 2 at night in rain, walking
//
// PADARO_BENCH_SHOTS=DIR also saves each measured frame as a picture there.
//   BM_GameFrame/ilustrasi     the opening illustration's first card, a line shown
//   BM_GameFrame/pembuka       the opening scene on padaro: Pak Damar's welcome, camera on both
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/music_player.hpp"
#include "core/player_profile.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/camera2d.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/input.hpp"
#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/log.hpp"
#include "engine/map_root.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/sprite2d.hpp"
#include "engine/viewport.hpp"
#include "hud/touch_joystick.hpp"
#include "main/game_scenes.hpp"
#include "main/main.hpp"
#include "shell/title_screen.hpp"
#include "story/intro_ilustrasi.hpp"
#include "weather/ambient_fx.hpp"
#include "weather/cuaca.hpp"
#include "weather/time_light.hpp"
#include "weather/weather_fx.hpp"
#include "world/character2d.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"
#include "world/tulisan_peta.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FRAME = 1.0 / 60.0;
constexpr int WIDTH = 1280, HEIGHT = 720;

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Something to leave out of a frame to see what it costs: items and layers to hide. Shown
// again, each takes back its own visibility: a villager hidden for a cutscene stays hidden.
struct Part {
  std::string name;
  std::vector<eng::CanvasItem*> items;
  std::vector<eng::CanvasLayer*> layers;
  std::vector<bool> seen = {};
  void show(bool on) {
    if (!on) seen.clear();
    size_t k = 0;
    for (eng::CanvasItem* i : items) {
      if (!on) seen.push_back(i->is_visible());
      i->set_visible(on && seen[k++]);
    }
    for (eng::CanvasLayer* l : layers) {
      if (!on) seen.push_back(l->is_visible());
      l->set_visible(on && seen[k++]);
    }
  }
};

struct Game {
  std::unique_ptr<eng::SdlRenderer> screen = eng::SdlRenderer::create_software(WIDTH, HEIGHT);
  eng::SceneTree tree;
  eng::Viewport viewport{tree, screen.get()};
  eng::SdlCanvas canvas{*screen};
  // The floor's own copies, made with plain SDL.
  SDL_Texture* map_picture = nullptr;
  SDL_Texture* sprite = nullptr;
  std::string loaded_picture;

  Game() {
    eng::log::set_sink([](eng::log::Level, std::string_view) {});
    // Scratch saves, far from the player's own.
    char dir[] = "/tmp/padaro_bench_XXXXXX";
    if (mkdtemp(dir)) setenv("PADARO_DATA_DIR", dir, 1);
    padaro::register_game_scenes();
    padaro::add_run_nodes(tree);
    Uint32 px[64 * 64];
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const bool in = (x - 32) * (x - 32) + (y - 32) * (y - 32) <= 900;
        px[y * 64 + x] = in ? 0xffe09930u : 0x00000000u;
      }
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px, 64, 64, 32, 64 * 4, SDL_PIXELFORMAT_ARGB8888);
    sprite = SDL_CreateTextureFromSurface(screen->sdl(), s);
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) tree.step(FRAME);
  }

  void use_picture(const std::string& path) {
    if (path == loaded_picture) return;
    loaded_picture = path;
    if (map_picture) SDL_DestroyTexture(map_picture);
    map_picture = nullptr;
    // Decoded the way a plain SDL program would: an opaque picture makes an opaque texture.
    auto img = eng::Image::load(eng::resolve_data_path(path));
    if (!img) return;
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(img->data(), img->width(), img->height(), 32,
                                                           img->pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB888, 0);
    map_picture = SDL_CreateTextureFromSurface(screen->sdl(), rgb);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(rgba);
  }

  double engine_frame() {
    auto t0 = Clock::now();
    canvas.clear(eng::Color(0, 0, 0, 1));
    viewport.draw(canvas);
    screen->present();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  }

  double floor_frame(size_t sprites) {
    auto t0 = Clock::now();
    SDL_Renderer* r = screen->sdl();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    if (map_picture) {
      SDL_Rect src{0, 0, WIDTH, HEIGHT};
      SDL_RenderCopy(r, map_picture, &src, nullptr);
    }
    for (size_t i = 0; i < sprites; ++i) {
      SDL_Rect dst{int(i * 97 % (WIDTH - 64)), int(i * 53 % (HEIGHT - 64)), 64, 64};
      SDL_RenderCopy(r, sprite, nullptr, &dst);
    }
    SDL_RenderFlush(r);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  }
};

Game& game() {
  static Game* g = new Game;  // kept to the end: its textures must not outlive SDL
  return *g;
}

template <typename T>
std::vector<T*> all(eng::SceneTree& tree) {
  return tree.root()->find_descendants<T>();
}

std::vector<Part> parts_of(eng::SceneTree& tree) {
  std::vector<Part> parts;
  Part rays{"rays", {}, {}}, mist{"mist", {}, {}}, lamps{"lamps", {}, {}}, rain{"rain", {}, {}};
  Part map{"map_picture", {}, {}}, hud{"hud", {}, {}}, chars{"characters", {}, {}}, stick{"joystick", {}, {}};
  Part signs{"map_signs", {}, {}};
  for (padaro::AmbientFX* a : all<padaro::AmbientFX>(tree)) {
    if (auto* n = a->get_node_as<eng::CanvasItem>("Glow/Sinar")) rays.items.push_back(n);
    if (auto* n = a->get_node_as<eng::CanvasItem>("Dunia/Kabut")) mist.items.push_back(n);
  }
  for (padaro::TimeLight* l : all<padaro::TimeLight>(tree)) {
    if (auto* n = l->get_node_as<eng::CanvasItem>("Cahaya/Glow")) lamps.items.push_back(n);
  }
  for (padaro::WeatherFX* w : all<padaro::WeatherFX>(tree)) rain.layers.push_back(w);
  for (eng::MapRoot* m : all<eng::MapRoot>(tree)) {
    if (eng::Sprite2D* b = m->base_map()) map.items.push_back(b);
  }
  for (padaro::TulisanPeta* t : all<padaro::TulisanPeta>(tree)) signs.items.push_back(t);
  if (eng::Node* main = tree.root()->find_child("Main")) {
    if (auto* h = dynamic_cast<eng::CanvasLayer*>(main->find_child("HUD"))) hud.layers.push_back(h);
  }
  for (padaro::Character2D* c : all<padaro::Character2D>(tree)) chars.items.push_back(c);
  for (padaro::TouchJoystick* j : all<padaro::TouchJoystick>(tree)) stick.items.push_back(j);
  for (Part* p : {&rays, &mist, &lamps, &rain, &map, &signs, &hud, &chars, &stick}) {
    if (!p->items.empty() || !p->layers.empty()) parts.push_back(*p);
  }
  return parts;
}

// The player walking: the move key held, turned back every WALK_TURN frames so that the camera
// keeps moving over the same stretch of road.
struct Walk {
  static constexpr int WALK_TURN = 50;
  int frame = 0;
  void step(Game& g) {
    const bool right = (frame++ / WALK_TURN) % 2 == 0;
    eng::Input::action_release(right ? "move_left" : "move_right");
    eng::Input::action_press(right ? "move_right" : "move_left");
    g.tree.step(FRAME);
  }
  ~Walk() {
    eng::Input::action_release("move_left");
    eng::Input::action_release("move_right");
  }
};

eng::Vector2 camera_centre(eng::SceneTree& tree) {
  for (padaro::Player* p : all<padaro::Player>(tree)) {
    if (eng::Camera2D* c = p->camera()) return c->get_screen_center_position();
  }
  return {};
}

// The frame of the scene as it stands, its floor, and each part left out, in turn. A walk moves
// the player before each frame; the camera's mean move a frame is reported as moved_px.
void measure(benchmark::State& state, Game& g, const std::string& picture, const std::string& name,
             Walk* walk = nullptr) {
  g.use_picture(picture);
  std::vector<Part> parts = parts_of(g.tree);
  std::vector<double> frame, floor;
  std::vector<std::vector<double>> without(parts.size());
  g.engine_frame();  // textures load on the first draw
  double moved = 0.0;
  for (auto _ : state) {
    const eng::Vector2 before = camera_centre(g.tree);
    if (walk) {
      walk->step(g);
    } else {
      g.tree.step(FRAME);  // the world moves on as in play (rays shimmer, rain falls)
    }
    moved += (camera_centre(g.tree) - before).length();
    frame.push_back(g.engine_frame());
    floor.push_back(g.floor_frame(g.viewport.drawn_item_count()));
    for (size_t i = 0; i < parts.size(); ++i) {
      parts[i].show(false);
      without[i].push_back(g.engine_frame());
      parts[i].show(true);
    }
  }
  // PADARO_BENCH_SHOTS=DIR saves the measured frame as DIR/<name>.png, to compare looks.
  if (const char* dir = std::getenv("PADARO_BENCH_SHOTS")) {
    g.engine_frame();
    g.screen->save_screenshot(std::string(dir) + "/" + name + ".png");
  }
  const double f = median(frame), fl = median(floor);
  state.counters["frame_ms"] = f;
  state.counters["floor_ms"] = fl;
  state.counters["ratio"] = fl > 0 ? f / fl : 0;
  state.counters["items"] = double(g.viewport.drawn_item_count());
  if (walk) state.counters["moved_px"] = moved / double(std::max<int64_t>(state.iterations(), 1));
  for (size_t i = 0; i < parts.size(); ++i) {
    state.counters[parts[i].name + "_ms"] = f - median(without[i]);
  }
}

// The game's first morning: the cases share one run, and the night cases leave it dark.
void morning() {
  if (padaro::GameCalendar* cal = padaro::GameCalendar::instance.get()) cal->set_phase(padaro::Phase::PAGI);
}

std::string base_picture(eng::SceneTree& tree) {
  for (eng::MapRoot* m : all<eng::MapRoot>(tree)) {
    if (eng::Sprite2D* b = m->base_map()) return b->texture_path();
  }
  return "assets/maps/padaro/base.jpg";
}

void BM_GameFrame_PadaroPagi(benchmark::State& state) {
  Game& g = game();
  padaro::Cuaca::paksa_aktif = true;
  padaro::Cuaca::paksa = padaro::Cuaca::Jenis::CERAH;
  padaro::GameFlags::set_flag("intro_warisan");  // the map as the player has it after the opening
  morning();
  g.tree.change_scene(padaro::Main::SCENE);
  g.steps(60);
  measure(state, g, base_picture(g.tree), "padaro_pagi");
}
BENCHMARK(BM_GameFrame_PadaroPagi)->Name("BM_GameFrame/padaro_pagi")->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_GameFrame_Jalan2Malam(benchmark::State& state) {
  Game& g = game();
  padaro::Cuaca::paksa_aktif = true;
  padaro::Cuaca::paksa = padaro::Cuaca::Jenis::HUJAN;
  padaro::GameFlags::set_flag("intro_warisan");
  g.tree.change_scene(padaro::Main::SCENE);
  g.steps(30);
  if (padaro::GameCalendar* cal = padaro::GameCalendar::instance.get()) cal->set_phase(padaro::Phase::MALAM);
  if (padaro::SceneRouter* router = padaro::SceneRouter::instance.get()) router->load_map("scenes/maps/jalan2");
  g.steps(240);  // the tint, the lamps and the rain all faded in
  measure(state, g, base_picture(g.tree), "jalan2_malam");
}
BENCHMARK(BM_GameFrame_Jalan2Malam)->Name("BM_GameFrame/jalan2_malam")->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_GameFrame_PadaroJalan(benchmark::State& state) {
  Game& g = game();
  padaro::Cuaca::paksa_aktif = true;
  padaro::Cuaca::paksa = padaro::Cuaca::Jenis::CERAH;
  padaro::GameFlags::set_flag("intro_warisan");
  morning();
  g.tree.change_scene(padaro::Main::SCENE);
  g.steps(60);
  Walk walk;
  for (int i = 0; i < Walk::WALK_TURN / 2; ++i) walk.step(g);  // under way, the camera following
  measure(state, g, base_picture(g.tree), "padaro_jalan", &walk);
}
BENCHMARK(BM_GameFrame_PadaroJalan)->Name("BM_GameFrame/padaro_jalan")->Unit(benchmark::kMillisecond)->Iterations(41);

void BM_GameFrame_Jalan2MalamJalan(benchmark::State& state) {
  Game& g = game();
  padaro::Cuaca::paksa_aktif = true;
  padaro::Cuaca::paksa = padaro::Cuaca::Jenis::HUJAN;
  padaro::GameFlags::set_flag("intro_warisan");
  g.tree.change_scene(padaro::Main::SCENE);
  g.steps(30);
  if (padaro::GameCalendar* cal = padaro::GameCalendar::instance.get()) cal->set_phase(padaro::Phase::MALAM);
  if (padaro::SceneRouter* router = padaro::SceneRouter::instance.get()) router->load_map("scenes/maps/jalan2", "DariGunung1");
  g.steps(240);  // mid-road, where the camera is free to follow
  Walk walk;
  for (int i = 0; i < Walk::WALK_TURN / 2; ++i) walk.step(g);
  measure(state, g, base_picture(g.tree), "jalan2_malam_jalan", &walk);
}
BENCHMARK(BM_GameFrame_Jalan2MalamJalan)
    ->Name("BM_GameFrame/jalan2_malam_jalan")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(41);

void BM_GameFrame_Pembuka(benchmark::State& state) {
  Game& g = game();
  padaro::Cuaca::paksa_aktif = true;
  padaro::Cuaca::paksa = padaro::Cuaca::Jenis::CERAH;
  padaro::GameFlags::flags.erase("intro_warisan");
  morning();
  g.tree.change_scene(padaro::Main::SCENE);
  // The illustration skipped, the lines tapped through until Pak Damar speaks.
  for (int i = 0; i < 60 * 40; ++i) {
    g.steps(1);
    for (padaro::IntroIlustrasi* intro : all<padaro::IntroIlustrasi>(g.tree)) {
      intro->tekan_lewati();  // asks
      intro->tekan_lewati();  // skips
    }
    padaro::DialogueBox* box = padaro::DialogueBox::instance.get();
    if (box && box->is_open) {
      if (box->speaker() == "Pak Damar") break;
      box->advance();
    }
  }
  g.steps(60 * 3);  // the line typed out, the camera settled
  measure(state, g, base_picture(g.tree), "pembuka");
}
BENCHMARK(BM_GameFrame_Pembuka)->Name("BM_GameFrame/pembuka")->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_GameFrame_Judul(benchmark::State& state) {
  Game& g = game();
  padaro::Cuaca::paksa_aktif = false;
  g.tree.change_scene(padaro::TitleScreen::SCENE);
  g.steps(60);
  measure(state, g, "assets/maps/padaro/base.jpg", "judul");
}
BENCHMARK(BM_GameFrame_Judul)->Name("BM_GameFrame/judul")->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_GameFrame_Ilustrasi(benchmark::State& state) {
  Game& g = game();
  padaro::PlayerProfile::gender = padaro::PlayerProfile::Gender::CEWEK;
  g.tree.change_scene_to(nullptr);
  // Alone over the run's own nodes: cards and layers the earlier screens left at the root go.
  for (const auto& child : g.tree.root()->children()) {
    eng::Node* n = child.get();
    if (n != padaro::GameCalendar::instance.get() && n != padaro::SceneRouter::instance.get() &&
        n != padaro::MusicPlayer::instance.get()) {
      n->queue_free();
    }
  }
  g.steps(1);
  eng::spawn(*g.tree.root(), padaro::IntroIlustrasi::mainkan(g.tree));
  g.steps(60 * 6);  // past the title and the first line's typing
  measure(state, g, "assets/intro/intro1_cewe.jpg", "ilustrasi");
}
BENCHMARK(BM_GameFrame_Ilustrasi)->Name("BM_GameFrame/ilustrasi")->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace
