#pragma once
// Idempotent start-up of the SDL libraries the drawing layer uses. Each returns false when the
// library could not start; calling again after success does nothing. Nothing here needs a
// window: the software renderer and font metrics work without the video subsystem.

namespace eng::sdl_init {

bool ensure_image();  // SDL_image with PNG and JPG
bool ensure_ttf();    // SDL_ttf
// The video subsystem, for the window code; honours SDL_VIDEODRIVER (offscreen, dummy).
bool ensure_video();

}  // namespace eng::sdl_init
