#pragma once
// The floor of start-up: a plain SDL program that opens the same headless software screen,
// draws one frame and quits. The bench binary runs as that program when given PLAIN_FLAG.
namespace bench_start_up {

inline constexpr const char* PLAIN_FLAG = "--plain-sdl-first-frame";
int plain_first_frame();

}  // namespace bench_start_up
