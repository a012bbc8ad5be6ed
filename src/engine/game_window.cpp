/*
 * Wraps an SDL window and renderer, and drains SDL's event queue into a SceneTree. Three sizes are
 * kept in step: drawable pixels, window points for mouse positions, and the logical size that the
 * engine's events use. They are measured once on opening and again on size change events, before
 * later mouse or finger events are converted. Mouse input goes through touch emulation on its way
 * to the tree, while real fingers are sent directly under small reusable indexes.
 */
#include "engine/game_window.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_init.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"

namespace eng {

namespace {
// The range arithmetic needs Key to list A to Z, DIGIT_0 to 9 and F1 to F12 contiguously and in
// order: SDLK_c is SDLK_a + 2, so it gives Key::A + 2. Left and right modifiers merge into one
// key, and unmapped keys give NONE.
Key key_from_sdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::DIGIT_0) + (k - SDLK_0));
  }
  if (k >= SDLK_F1 && k <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  }
  switch (k) {
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_UP: return Key::UP;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_SPACE: return Key::SPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::ENTER;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::ESCAPE;  // the phone's back button
    case SDLK_TAB: return Key::TAB;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_DELETE: return Key::DELETE;
    case SDLK_INSERT: return Key::INSERT;
    case SDLK_HOME: return Key::HOME;
    case SDLK_END: return Key::END;
    case SDLK_PAGEUP: return Key::PAGE_UP;
    case SDLK_PAGEDOWN: return Key::PAGE_DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::CTRL;
    case SDLK_LALT:
    case SDLK_RALT: return Key::ALT;
    default: return Key::NONE;
  }
}

MouseButton button_from_sdl(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::LEFT;
    case SDL_BUTTON_RIGHT: return MouseButton::RIGHT;
    case SDL_BUTTON_MIDDLE: return MouseButton::MIDDLE;
    default: return MouseButton::NONE;
  }
}

// Rebuilt bit by bit, so the result follows the engine's mask layout rather than SDL's; buttons
// other than these three are dropped.
uint32_t mask_from_sdl(Uint32 state) {
  uint32_t m = 0;
  if (state & SDL_BUTTON_LMASK) m |= mouse_button_mask(MouseButton::LEFT);
  if (state & SDL_BUTTON_RMASK) m |= mouse_button_mask(MouseButton::RIGHT);
  if (state & SDL_BUTTON_MMASK) m |= mouse_button_mask(MouseButton::MIDDLE);
  return m;
}

void push_mouse(SceneTree& tree, const InputEvent& ev) {
  for (InputEvent& e : emulate_touch_from_mouse(ev)) tree.push_input(std::move(e));
}
}  // namespace

// Keeps one base dimension and grows the other, so neither falls below BASE_SIZE. A 2400×1080
// window has aspect 2.22, above 1.78, and gives 1600×720; 1024×768 gives 1280×960. A zero or
// negative side returns the base size, which avoids dividing by zero.
Vector2 GameWindow::expanded_size(int width, int height) {
  if (width <= 0 || height <= 0) return BASE_SIZE;
  double aspect = static_cast<double>(width) / height;
  double base = static_cast<double>(BASE_SIZE.x) / BASE_SIZE.y;
  if (aspect >= base) return {std::round(static_cast<float>(BASE_SIZE.y * aspect)), BASE_SIZE.y};
  return {BASE_SIZE.x, std::round(static_cast<float>(BASE_SIZE.x / aspect))};
}

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title) {
  if (!sdl_init::ensure_video()) {
    log::error("Window", std::string("no video: ") + SDL_GetError());
    return nullptr;
  }
  // Touches come as touches; mouse clicks are turned into touches by the engine itself.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(BASE_SIZE.x), static_cast<int>(BASE_SIZE.y),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    log::error("Window", std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // Software rendering is the fallback when no accelerated renderer supports target textures.
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!r) {
    log::error("Window", std::string("no renderer: ") + SDL_GetError());
    // No GameWindow owns the window yet, so it has to be destroyed by hand here.
    SDL_DestroyWindow(w);
    return nullptr;
  }
  std::unique_ptr<GameWindow> win(new GameWindow());
  win->_window = w;
  win->_renderer = SdlRenderer::adopt(r);
  // There is no tree to notify yet; this only fills in the sizes that event conversion divides by.
  win->_update_logical_size(nullptr);
  SDL_StartTextInput();
  return win;
}

GameWindow::~GameWindow() {
  // Members are destroyed after this body runs, so without the explicit reset the renderer would
  // outlive the window it draws to.
  _renderer.reset();
  if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
}

// Pixels determine the aspect, while points are kept for mouse events; the two differ on
// high-density screens. Both are held to at least 1 because _to_logical divides by _points. The
// viewport is updated before screen_resized fires, so listeners find the new size in place.
void GameWindow::_update_logical_size(SceneTree* tree) {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(_renderer->sdl(), &pw, &ph);
  SDL_GetWindowSize(static_cast<SDL_Window*>(_window), &ww, &wh);
  Vector2 size = expanded_size(pw, ph);
  bool changed = size != _logical;
  _logical = size;
  _pixels = {static_cast<float>(std::max(pw, 1)), static_cast<float>(std::max(ph, 1))};
  _points = {static_cast<float>(std::max(ww, 1)), static_cast<float>(std::max(wh, 1))};
  if (tree) {
    if (Viewport* vp = Viewport::find(tree)) vp->set_size(size);
    if (changed) tree->screen_resized.emit(size);
  }
}

// A slot holding -1 is free. If fingers 0 and 1 are down and 0 lifts, the next finger takes index
// 0 while the other keeps 1. Indexes stay stable during a touch, and the list grows only when no
// slot is free.
int GameWindow::_finger_index(int64_t id, bool down) {
  for (size_t i = 0; i < _fingers.size(); ++i) {
    if (_fingers[i] == id) return static_cast<int>(i);
  }
  if (!down) return -1;  // a finger we never saw go down
  for (size_t i = 0; i < _fingers.size(); ++i) {
    if (_fingers[i] < 0) {
      _fingers[i] = id;
      return static_cast<int>(i);
    }
  }
  _fingers.push_back(id);
  return static_cast<int>(_fingers.size() - 1);
}

void GameWindow::poll_events(SceneTree& tree) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: tree.notify_close_request(); break;
      case SDL_APP_WILLENTERBACKGROUND: tree.app_paused.emit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) tree.focus_changed.emit(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) tree.focus_changed.emit(true);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _update_logical_size(&tree);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key k = key_from_sdl(e.key.keysym.sym);
        // Keys without a mapping are dropped here, but the text they type still arrives through
        // SDL_TEXTINPUT.
        if (k == Key::NONE) break;
        Uint16 mod = e.key.keysym.mod;
        tree.push_input(KeyEvent{.key = k,
                                 .pressed = e.type == SDL_KEYDOWN,
                                 .echo = e.key.repeat != 0,
                                 .modifiers = {.shift = (mod & KMOD_SHIFT) != 0,
                                               .ctrl = (mod & KMOD_CTRL) != 0,
                                               .alt = (mod & KMOD_ALT) != 0}});
        break;
      }
      case SDL_TEXTINPUT:
        tree.push_input(KeyEvent{.key = Key::NONE, .pressed = true, .text = e.text.text});
        break;
      case SDL_MOUSEMOTION: {
        // SDL made this mouse event from a touch, which the finger events already report.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Vector2 p = _to_logical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        push_mouse(tree, MouseMotionEvent{.position = p,
                                          .relative = p - _last_mouse,
                                          .button_mask = mask_from_sdl(e.motion.state)});
        // Stored only after the push, since the relative motion above needs the previous position.
        _last_mouse = p;
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        MouseButton b = button_from_sdl(e.button.button);
        if (b == MouseButton::NONE) break;
        Vector2 p = _to_logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        _last_mouse = p;
        push_mouse(tree, MouseButtonEvent{.button = b,
                                          .position = p,
                                          .pressed = e.type == SDL_MOUSEBUTTONDOWN,
                                          .double_click = e.button.clicks >= 2});
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
        MouseButton b = e.wheel.y > 0 ? MouseButton::WHEEL_UP : MouseButton::WHEEL_DOWN;
        // A wheel step has no held state, so it is sent as a press and release at the last known
        // mouse position, bypassing touch emulation.
        tree.push_input(MouseButtonEvent{.button = b, .position = _last_mouse, .pressed = true});
        tree.push_input(MouseButtonEvent{.button = b, .position = _last_mouse, .pressed = false});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // SDL gives finger positions as fractions of the window, so they scale straight to logical
        // units: 0.5 across a 1600-wide screen is 800.
        Vector2 p(e.tfinger.x * _logical.x, e.tfinger.y * _logical.y);
        int finger = _finger_index(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (finger < 0) break;
        if (e.type == SDL_FINGERMOTION) {
          tree.push_input(DragEvent{.finger = finger,
                                    .position = p,
                                    .relative = {e.tfinger.dx * _logical.x, e.tfinger.dy * _logical.y}});
        } else {
          tree.push_input(TouchEvent{.finger = finger, .position = p, .pressed = e.type == SDL_FINGERDOWN});
          // Freed after the release is pushed, so a later finger can reuse the index.
          if (e.type == SDL_FINGERUP) _fingers[static_cast<size_t>(finger)] = -1;
        }
        break;
      }
      default: break;
    }
  }
}

}  // namespace eng
