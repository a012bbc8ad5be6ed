/*
 * Sets up one run and drives its frame loop. The scene name and script are checked before a screen
 * exists, so bad arguments fail early. Then come the screen, audio, tree and viewport, and each
 * pass polls, lets the script act, steps the tree, draws, takes screenshots and presents. Headless
 * runs swap real time for a fixed step, a held clock and a fixed seed so that they repeat.
 */
#include "engine/runner.hpp"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/audio_server.hpp"
#include "engine/engine.hpp"
#include "engine/game_window.hpp"
#include "engine/gui.hpp"
#include "engine/control.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/resources.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/script_player.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"

namespace eng {

namespace {
constexpr uint64_t HEADLESS_FPS = 60;
// Fixed, so screenshots come out the same every run; the real-time clock steps with it.
constexpr double HEADLESS_DT = 1.0 / HEADLESS_FPS;
constexpr uint64_t HEADLESS_SEED = 20260101;  // so do flickering lamps, weather and who walks by

// Must run before SDL starts its video and audio, because SDL reads these variables when it picks
// a driver.
void set_headless_environment() {
  // The caller's own choice of driver wins; otherwise no window system and no sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The last argument is 1 here, so unlike the two drivers above this replaces a value already
  // set.
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

// An unreadable file and a script that fails to parse both log and give nullopt, which run() turns
// into exit code 1.
std::optional<ScriptPlayer> load_script(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    log::error("padaro", "cannot read script '" + path + "'");
    return std::nullopt;
  }
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() < (1u << 20)) text.append(buf, n);
  std::fclose(f);
  std::string error;
  auto sp = ScriptPlayer::parse(text, &error);
  if (!sp) log::error("padaro", path + ": " + error);
  return sp;
}
}  // namespace

int run(const CommandLine& cl, const RunConfig& config) {
  if (cl.headless) {
    set_headless_environment();
    seed_global(HEADLESS_SEED);
  }

  // An explicit scene beats a demo name, which beats the configured first scene. A demo named "x"
  // becomes the path "demo/x".
  std::string scene = !cl.scene.empty() ? cl.scene
                      : !cl.demo.empty() ? "demo/" + cl.demo
                                         : config.first_scene;
  if (scene.empty() || !SceneRegistry::has(scene)) {
    log::error("padaro", "no scene '" + scene + "'");
    return 1;
  }
  std::optional<ScriptPlayer> script;
  if (!cl.script.empty()) {
    script = load_script(cl.script);
    if (!script) return 1;
    // Lets the script aim at a control by the text it shows: the result is the centre of its
    // screen rectangle, or nullopt when no control shows that text.
    script->find_text = [](SceneTree& t, const std::string& text) -> std::optional<Vector2> {
      Control* c = Gui::of(t).find_control_showing(text);
      if (!c) return std::nullopt;
      return c->get_screen_rect().center();
    };
  }

  std::unique_ptr<GameWindow> window;
  std::unique_ptr<SdlRenderer> headless_screen;
  SdlRenderer* screen = nullptr;
  if (cl.headless) {
    headless_screen = SdlRenderer::create_software(static_cast<int>(GameWindow::BASE_SIZE.x),
                                                   static_cast<int>(GameWindow::BASE_SIZE.y));
    screen = headless_screen.get();
    // Pictures decoded ahead become textures at the same frames in every run.
    if (screen) screen->set_decodes_in_order(true);
  } else {
    window = GameWindow::open(config.title);
    if (window) screen = &window->renderer();
  }
  if (!screen) {
    log::error("padaro", "no screen to draw on (without a display, run with --headless)");
    return 1;
  }

  // Without a sound device the game runs silent; sounds still keep their lengths.
  if (!AudioServer::init()) log::warn("padaro", "no sound device; playing silent");
  // Declared before the tree, so it is destroyed after it: nodes can still reach the audio server
  // while they are torn down, and the early return below shuts audio down too.
  struct AudioGuard {
    ~AudioGuard() { AudioServer::shutdown(); }
  } audio_guard;

  SceneTree tree;
  Viewport viewport(tree, screen);
  viewport.set_size(window ? window->logical_size() : GameWindow::BASE_SIZE);
  SdlCanvas canvas(*screen);
  if (config.on_tree_ready) config.on_tree_ready(tree);
  // This only queues the scene. It enters the tree at the end of the first step, in time for the
  // first picture.
  if (!tree.change_scene(scene)) return 1;

  std::unique_ptr<Texture> low_res;  // the power-saving picture
  int frame = 0;
  // Counts down when a shot's frame comes up, even if saving fails, so a failed save cannot keep a
  // headless run going.
  size_t shots_left = cl.shots.size();
  uint64_t last_ticks = Platform::ticks_usec();
  int exit_code = 0;
  // Headless frames hold the platform clock; this clears the hold however the loop is left.
  struct ClockGuard {
    ~ClockGuard() { Platform::hold_clock(std::nullopt); }
  } clock_guard;
  while (!tree.is_quitting()) {
    if (window) {
      window->poll_events(tree);
      viewport.set_size(window->logical_size());
    }
    if (script) script->before_frame(tree);

    double dt = HEADLESS_DT;
    // Multiplying before dividing keeps rounding from adding up: frame 1 is 16666 microseconds and
    // frame 30 is exactly 500000.
    if (!window) Platform::hold_clock(static_cast<uint64_t>(frame) * 1'000'000u / HEADLESS_FPS);
    if (window) {
      uint64_t now = Platform::ticks_usec();
      dt = std::min(0.25, (now - last_ticks) / 1e6);  // a long stall must not jump the world
      last_ticks = now;
    }
    tree.step(dt);
    // Counted after the step, so a shot for frame 1 shows the world after one step.
    ++frame;

    canvas.clear(Color(0, 0, 0, 1));
    if (!window) {
      viewport.draw(canvas);  // the headless screen is the logical size
    } else if (Engine::power_saving) {
      // Draw at the logical size, then scale the finished picture to the window.
      Vector2 ls = window->logical_size();
      // Made on first use and made again when the window's logical size changes.
      if (!low_res || low_res->size() != ls) {
        low_res = screen->create_render_target(static_cast<int>(ls.x), static_cast<int>(ls.y));
      }
      if (low_res) {
        canvas.begin_target(*low_res);
        canvas.clear(Color(0, 0, 0, 1));
        viewport.draw(canvas);
        canvas.end_target();
        Vector2 px = window->pixel_size();
        canvas.draw_texture_rect(*low_res, Rect2(0, 0, px.x, px.y));
      }
    } else {
      canvas.push_transform(Transform2D::scaling(window->pixel_scale()));
      viewport.draw(canvas);
      canvas.pop_transform();
    }
    // Screenshots come before present(), since SDL does not promise the back buffer's contents
    // afterwards.
    for (const Shot& s : cl.shots) {
      if (s.frame == frame) {
        if (!screen->save_screenshot(s.path)) {
          log::error("padaro", "cannot save screenshot '" + s.path + "'");
          exit_code = 1;
        }
        --shots_left;
      }
    }
    if (script) {
      for (const std::string& path : script->take_shots()) {
        if (!screen->save_screenshot(path)) exit_code = 1;
      }
      if (script->wants_quit()) break;
    }
    screen->present();

    if (cl.frames && frame >= *cl.frames) break;
    // With shots requested, a headless run waits for both the last shot and the end of the script,
    // if there is one.
    if (cl.headless && !cl.shots.empty() && shots_left == 0 && (!script || script->finished())) break;
    if (cl.headless && cl.shots.empty() && script && script->finished()) break;

    if (window && Engine::max_fps > 0) {
      // At max_fps 60 the budget is 16666 microseconds; with 10000 spent, the remaining 6666
      // become a 6 ms delay, rounded down.
      uint64_t budget = 1000000ull / static_cast<uint64_t>(Engine::max_fps);
      uint64_t spent = Platform::ticks_usec() - last_ticks;
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) / 1000));
    }
  }
  // A failed screenshot outranks the tree's own exit code.
  return exit_code != 0 ? exit_code : tree.exit_code();
}

}  // namespace eng
