#pragma once
// A picture painted in code (an Image) that becomes a texture the first time it is drawn,
// through the render context of the viewport that draws it: nodes can be set up before any
// window exists, and headless tests that never draw never upload. A plain square is just
// Image::create(w, h, white); soft_dot and radial_gradient paint the round glows.
// The texture belongs to this object and must go before the context that made it (a node's
// tree is torn down before its screen).
#include <memory>

#include "engine/gradient.hpp"
#include "engine/image.hpp"

namespace eng {

class RenderContext;
class Texture;

class ProceduralTexture {
 public:
  ProceduralTexture();
  explicit ProceduralTexture(Image image);
  ProceduralTexture(ProceduralTexture&&) noexcept;
  ProceduralTexture& operator=(ProceduralTexture&&) noexcept;
  ProceduralTexture(const ProceduralTexture&) = delete;
  ProceduralTexture& operator=(const ProceduralTexture&) = delete;
  ~ProceduralTexture();

  // A size×size disc coloured by gradient from the centre (offset 0) to the edge (offset 1);
  // transparent outside the disc.
  static Image radial_gradient(int size, const Gradient& gradient);
  // A white dot: opaque at the centre, half transparent at half_alpha_at of the radius,
  // transparent at the edge.
  static Image soft_dot(int size, float half_alpha_at = 0.35f);

  const Image& image() const { return _image; }
  bool is_empty() const { return _image.is_empty(); }
  // Replaces the picture; the texture is made again at the next draw.
  void set_image(Image image);

  // The texture in context, made on the first call for that context; null without a context,
  // for an empty picture, or when the upload fails (tried again on the next call).
  const Texture* texture_for(RenderContext* context);

 private:
  Image _image;
  std::unique_ptr<Texture> _texture;
  RenderContext* _made_by = nullptr;
};

}  // namespace eng
