#pragma once
// GameWindow: the desktop window. It turns the system's events into the engine's input events
// and notifications, and keeps the logical screen at 1280×720 expanded to the window's aspect
// (never cropped): a wider window shows more to the sides, a taller one more above and below.
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/vector2.hpp"

namespace eng {

class SceneTree;
class SdlRenderer;

class GameWindow {
 public:
  static constexpr Vector2 BASE_SIZE{1280.0f, 720.0f};

  // Opens a resizable window; null (and a logged reason) when it cannot.
  static std::unique_ptr<GameWindow> open(const std::string& title);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SdlRenderer& renderer() { return *_renderer; }
  Vector2 logical_size() const { return _logical; }
  // Size of the drawable area in pixels (more than the window's points on high-density screens).
  Vector2 pixel_size() const { return _pixels; }
  // Pixels per logical unit.
  Vector2 pixel_scale() const { return {_pixels.x / _logical.x, _pixels.y / _logical.y}; }

  // Feeds pending events into tree (input, close request, focus, resize).
  void poll_events(SceneTree& tree);

  // The logical size for a window of the given pixel size.
  static Vector2 expanded_size(int width, int height);

 private:
  GameWindow() = default;
  void _update_logical_size(SceneTree* tree);

  void* _window = nullptr;  // SDL_Window
  std::unique_ptr<SdlRenderer> _renderer;
  Vector2 _logical = BASE_SIZE;
  Vector2 _pixels = BASE_SIZE;
  Vector2 _points = BASE_SIZE;  // the window's size in system coordinates (mouse events)
  Vector2 _to_logical(float x, float y) const {
    return {x * _logical.x / _points.x, y * _logical.y / _points.y};
  }
  Vector2 _last_mouse;
  // System finger ids to small indexes (0 for the first finger down), as the game counts them.
  int _finger_index(int64_t id, bool down);
  std::vector<int64_t> _fingers;
};

}  // namespace eng
