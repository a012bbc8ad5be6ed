/*
 * Starts each SDL library on first need, reporting failure as false.
 */
#include "engine/sdl_init.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace eng::sdl_init {

bool ensure_image() {
  // Runs once per process: a failure is kept too, never retried.
  static const bool ok = [] {
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    return (IMG_Init(wanted) & wanted) == wanted;
  }();
  return ok;
}

bool ensure_ttf() {
  // TTF_Init counts its calls; this keeps repeats from raising the count.
  if (TTF_WasInit() > 0) return true;
  return TTF_Init() == 0;
}

bool ensure_video() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace eng::sdl_init
