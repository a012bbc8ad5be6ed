#pragma once
// Process-wide engine state: time scale, frame counters and the data root.
#include <cstdint>
#include <string>

namespace eng {

class Engine {
 public:
  // Scales process, physics, timers and tweens; real-time clocks ignore it.
  static double time_scale;
  static constexpr int PHYSICS_TICKS_PER_SECOND = 60;
  // Frame cap of the window loop: 30, 60, or 0 for none.
  static int max_fps;
  // Power saving: the window draws at the logical size and scales the picture up, instead of
  // drawing at the window's own resolution.
  static bool power_saving;

  // Frames started so far (the first frame is 1).
  static uint64_t process_frames() { return _process_frames; }
  // Fixed physics steps started so far.
  static uint64_t physics_frames() { return _physics_frames; }
  // True while the tree runs physics callbacks.
  static bool is_in_physics_frame() { return _in_physics; }

  // Folder holding assets/ and scenes/: $PADARO_DATA_ROOT, else the source tree it was built in.
  static const std::string& data_root();
  static void set_data_root(std::string root);
  // The source tree this build came from, whatever data root is in use.
  static const std::string& built_in_data_root();

  // Used by SceneTree only.
  static void _begin_process_frame() { ++_process_frames; }
  static void _begin_physics_frame() { ++_physics_frames; _in_physics = true; }
  static void _end_physics_frame() { _in_physics = false; }
  static void _reset_counters() { _process_frames = _physics_frames = 0; _in_physics = false; }

 private:
  static inline uint64_t _process_frames = 0;
  static inline uint64_t _physics_frames = 0;
  static inline bool _in_physics = false;
};

}  // namespace eng
