/*
 * Paints round gradients pixel by pixel and uploads a picture lazily: texture_for makes the
 * texture on first use and remembers its context, and set_image drops both so that the next call
 * uploads again.
 */
#include "engine/procedural_texture.hpp"

#include <cmath>

#include "engine/render_context.hpp"
#include "engine/texture.hpp"

namespace eng {

// Defined here because destroying the unique_ptr needs the complete Texture, which the header only
// declares.
ProceduralTexture::ProceduralTexture() = default;
ProceduralTexture::ProceduralTexture(Image image) : _image(std::move(image)) {}
ProceduralTexture::ProceduralTexture(ProceduralTexture&&) noexcept = default;
ProceduralTexture& ProceduralTexture::operator=(ProceduralTexture&&) noexcept = default;
ProceduralTexture::~ProceduralTexture() = default;

Image ProceduralTexture::radial_gradient(int size, const Gradient& gradient) {
  Image img = Image::create(size, size);
  if (img.is_empty()) return img;
  const float radius = float(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Measured from pixel centres, so the picture is symmetric for even and odd sizes.
      float dx = float(x) + 0.5f - radius, dy = float(y) + 0.5f - radius;
      float d = std::sqrt(dx * dx + dy * dy) / radius;
      // With size 4 the radius is 2: corner pixel (0, 0) has d = 1.06 and stays untouched, while
      // (1, 0) has 0.79 and is painted.
      if (d <= 1.0f) img.set_pixel(x, y, gradient.sample(d));
    }
  }
  return img;
}

Image ProceduralTexture::soft_dot(int size, float half_alpha_at) {
  const Color white(1.0f, 1.0f, 1.0f, 1.0f);
  return radial_gradient(size, Gradient{{0.0f, white}, {half_alpha_at, white.with_alpha(0.5f)},
                                        {1.0f, white.with_alpha(0.0f)}});
}

void ProceduralTexture::set_image(Image image) {
  _image = std::move(image);
  _texture.reset();
  _made_by = nullptr;
}

const Texture* ProceduralTexture::texture_for(RenderContext* context) {
  if (!context || _image.is_empty()) return nullptr;
  // Only one texture is kept, so alternating between two contexts uploads on every switch.
  if (context != _made_by || !_texture) {
    _texture.reset();
    _texture = context->create_texture(_image);
    _made_by = _texture ? context : nullptr;
  }
  return _texture.get();
}

}  // namespace eng
