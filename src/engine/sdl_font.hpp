#pragma once
// SDL_ttf side of Font, for the SDL drawing backend only (game code never includes this).
#include <SDL2/SDL_ttf.h>

#include "engine/font.hpp"

namespace eng::sdl_font {

// A face opened at a pixel size with an outline radius (0: none), kept for the run; null
// when the file cannot be opened.
TTF_Font* open(int face, int size, int outline = 0);
// HarfBuzz keeps the direction and script per TTF_Font: set them before each use.
void prepare(TTF_Font* font, bool rtl);
// The run in white on transparent (with the outline grown around it); null when empty.
SDL_Surface* render_run(const TextRun& run, int size, int outline);
// Ascent of the face without an outline: where the baseline sits in a rendered run.
int ascent(int face, int size);

}  // namespace eng::sdl_font
