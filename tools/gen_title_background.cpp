// Writes assets/maps/padaro/title.jpg: the village picture at the size the title screen shows
// it on the 1280×720 screen (1360 px wide, for the 40 px it sways each way). Decoding it is a
// quarter of the work of the full picture, and it is drawn as a plain copy, not scaled each frame.
// Run from the repository root after the village picture changes.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

int main() {
  const char* from = "assets/maps/padaro/base.jpg";
  const char* to = "assets/maps/padaro/title.jpg";
  if (IMG_Init(IMG_INIT_JPG) == 0) return 1;
  SDL_Surface* loaded = IMG_Load(from);
  if (!loaded) {
    std::fprintf(stderr, "gen_title_background: cannot read %s\n", from);
    return 1;
  }
  SDL_Surface* big = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  const int w = 1280 + 2 * 40, h = big->h * w / big->w;
  SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Linear, as the screen itself scales pictures.
  if (SDL_SoftStretchLinear(big, nullptr, half, nullptr) != 0 || IMG_SaveJPG(half, to, 90) != 0) {
    std::fprintf(stderr, "gen_title_background: cannot write %s\n", to);
    return 1;
  }
  SDL_FreeSurface(half);
  SDL_FreeSurface(big);
  SDL_FreeSurface(loaded);
  IMG_Quit();
  return 0;
}
