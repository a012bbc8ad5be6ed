#pragma once
// Canvas on an SDL_Renderer. Axis-aligned rects and textures go straight to SDL's rect and copy
// calls (snapped to whole pixels); everything else becomes triangles for SDL_RenderGeometry.
// Text is rasterised at its on-screen size through the renderer's run cache. A rounded clip
// draws its children into a texture and composites it through an anti-aliased mask.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/lru_cache.hpp"
#include "engine/mesh.hpp"
#include "engine/sdl_renderer.hpp"

namespace eng {

class SdlCanvas final : public Canvas {
 public:
  // Textured quads turned or skewed larger than this on screen (px) are drawn in pieces.
  static constexpr float MAX_TEXTURED_PIECE = 512.0f;

  explicit SdlCanvas(SdlRenderer& renderer);
  ~SdlCanvas() override;

  SdlRenderer& renderer() { return _renderer; }

 protected:
  void _draw_rect(const Rect2& rect, Color color, bool filled, float width) override;
  void _draw_style_box(const StyleBoxFlat& style, const Rect2& rect) override;
  void _draw_circle(Vector2 center, float radius, Color color, bool filled, float width,
                    bool antialiased) override;
  void _draw_arc(Vector2 center, float radius, float start_angle, float end_angle, int point_count,
                 Color color, float width, bool antialiased) override;
  void _draw_polyline(std::span<const Vector2> points, Color color, float width,
                      bool antialiased) override;
  void _draw_dashed_line(Vector2 from, Vector2 to, Color color, float width, float dash) override;
  void _draw_polygon(std::span<const Vector2> points, std::span<const Color> colors,
                     std::span<const Vector2> uvs, const Texture* texture) override;
  void _draw_texture(const Texture& texture, const Rect2& rect, const Rect2& src_rect,
                     Color modulate, const TextureDraw& how) override;
  void _draw_picture(const Texture& picture, const Rect2& rect, Color modulate) override;
  void _draw_string(const Font& font, Vector2 position, std::string_view text, int font_size,
                    int outline_size, Color color) override;
  void _clear(Color color) override;

  void _on_push_clip(const Clip& clip) override;
  void _on_pop_clip(const Clip& clip) override;
  void _on_begin_target(Texture& target) override;
  void _on_end_target() override;

 private:
  // An SDL render target in use: the output, a user target, or the layer of a rounded clip.
  struct Target {
    SDL_Texture* texture = nullptr;
    Vector2 origin;                 // where its pixel (0, 0) sits in canvas target pixels
    std::unique_ptr<Texture> layer; // owned by rounded-clip layers only
    Clip clip;
    Transform2D clip_transform;     // the transform the rounded clip was pushed under
  };

  // The current transform into the pixels of the SDL target in use.
  Transform2D to_target() const;
  float line_width(float width) const;
  void apply_clip();
  void set_target(SDL_Texture* texture);
  void composite_layer(Target& layer);
  void draw_texture_piece(const Texture& texture, const Rect2& rect, const Rect2& src_rect,
                          Color modulate, bool flip_h, bool flip_v, bool transpose);
  SDL_Color sdl_color(Color color) const;
  void prepare_texture(SDL_Texture* texture, SDL_Color tint);
  // Sends _mesh (untextured unless texture is given) and empties it.
  void submit(const Texture* texture = nullptr);
  // Fills an untextured _mesh whose colour changes only from row to row as runs of
  // one-pixel-high rects, one SDL call per colour. False when the mesh is not of that kind.
  bool fill_rows();
  // The rows of a shape: from row top on, each row's spans left to right, touching runs joined.
  struct RowShape {
    int top = 0;
    std::vector<int> start;       // where each row's spans begin; one more at the end
    std::vector<SDL_Rect> spans;  // y is the row's own
  };
  // Traces _mesh's triangles, moved by -origin, within the given pixels into out.
  void trace_rows(Vector2 origin, const SDL_Rect& within, RowShape& out);
  // Fills shape moved by (dx, dy), inside bounds, each row in color_at(its centre's y).
  template <typename ColorAt>
  void fill_shape(const RowShape& shape, int dx, int dy, const SDL_Rect& bounds, ColorAt&& color_at);
  // A w×h picture kept under key, painted by paint (drawing into it as the current target)
  // when missing; null when it cannot be made.
  template <typename Paint>
  const Texture* painted(uint64_t key, int w, int h, Paint&& paint);
  // The software output picture when drawing goes straight into it (no render target in
  // use), with everything asked of SDL so far already in it; null otherwise.
  SDL_Surface* direct_surface();
  // Filled rects in the current blend mode, inside the drawable part.
  void fill_rects(const SDL_Rect* rects, int count, SDL_Color c);
  // Adds or mixes a picture, scaled from from to dst and tinted, straight into the software
  // screen (lamp glows, text, characters); false when drawing does not go there.
  // Kept in kept when given, else with the other pictures of its blend mode.
  bool blend_picture(const Texture& texture, const SDL_Rect& from, const SDL_Rect& dst, SDL_Color tint,
                     LruCache<uint64_t, std::vector<uint32_t>>* kept = nullptr);
  // A picture's pixels read back once (colours times alpha); null when they cannot be read.
  const std::vector<uint32_t>* picture_pixels(const Texture& picture);
  // The pixels of the target in use that drawing can reach: its size within the clip.
  SDL_Rect drawable() const;
  // True when nothing drawn with this colour can show (blending it changes no pixel).
  bool invisible(SDL_Color c) const;

  SdlRenderer& _renderer;
  bool _software = false;
  std::vector<Target> _targets;
  Mesh _mesh;
  std::vector<SDL_Vertex> _vertices;
  // fill_rows' working lists, kept for their room: spans as found and in row order, and where
  // each row starts among them.
  std::vector<SDL_Rect> _spans, _sorted;
  std::vector<int> _row_fill;
  RowShape _traced;
  // Shapes filled by rows, kept from their second sight on; only those up to this many pixels
  // across (a sun ray on padaro is about 1,600).
  static constexpr int ROW_SHAPE_MAX_SIDE = 4096;
  static constexpr size_t ROW_SHAPES_BYTES = 2u << 20;
  LruCache<uint64_t, RowShape> _row_shapes{ROW_SHAPES_BYTES};
  LruCache<uint64_t, bool> _rows_seen{1024};
  // Shapes rasterised once and textures scaled once, by what they look like: the software
  // rasteriser redraws the same HUD shapes and lamp glows every frame otherwise.
  // Shapes up to a screenful (panels, cards); scaled pictures only small (glows of flickering
  // size would churn through big ones).
  static constexpr int PAINTED_MAX_AREA = 1280 * 720;
  static constexpr int SCALED_MAX_AREA = 256 * 256;
  static constexpr size_t PAINTED_BYTES = 8u << 20;
  LruCache<uint64_t, std::unique_ptr<Texture>> _painted{PAINTED_BYTES};
  // Pictures blended into the screen, at their drawn size with colours times alpha and tint.
  static constexpr int ADDED_MAX_AREA = 640 * 640;
  static constexpr int MIXED_MAX_AREA = 256 * 256;
  // Glows apart from the rest: a lamp's flicker steps through a few big sizes, which must not
  // push out the many small pictures, nor they the glows.
  static constexpr size_t BLENDED_BYTES = 3u << 20, ADDED_BYTES = 6u << 20;
  LruCache<uint64_t, std::vector<uint32_t>> _blended{BLENDED_BYTES};
  LruCache<uint64_t, std::vector<uint32_t>> _added{ADDED_BYTES};
  // Painted shapes as blended, apart again: a dialogue box alone is most of a megabyte, and a
  // window of cards (the bag's, a shop's) about five with its frame and its detail. Smaller,
  // such a window's shapes pushed each other out and were all read back again every frame.
  static constexpr size_t SHAPES_BLENDED_BYTES = 8u << 20;
  LruCache<uint64_t, std::vector<uint32_t>> _shapes_blended{SHAPES_BLENDED_BYTES};
  LruCache<uint64_t, bool> _seen{4096};
};

}  // namespace eng
