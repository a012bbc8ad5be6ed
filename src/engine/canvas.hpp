#pragma once
// The one drawing interface: shapes, textures and text under a transform stack, clip rects,
// a blend mode and a global modulate (the world tint). Positions are in the current local
// coordinates; text positions are the left end of the baseline. Backends: SdlCanvas draws,
// RecordingCanvas lists the commands for tests. The base keeps the state stacks; a backend
// implements the protected hooks. Unbalanced pops are ignored.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/font.hpp"
#include "engine/rect2.hpp"
#include "engine/transform2d.hpp"
#include "engine/vector2.hpp"

namespace eng {

class Texture;
struct StyleBoxFlat;

enum class BlendMode { MIX, ADD, MULTIPLY };

// How a texture is laid into its destination rectangle.
struct TextureDraw {
  bool tile = false;       // repeat at the texture's own size from the top-left corner
  bool transpose = false;  // swap the texture's x and y
  bool flip_h = false;
  bool flip_v = false;
};

class Canvas {
 public:
  static constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float TAU = 6.28318530718f;

  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  virtual ~Canvas() = default;

  // Shapes. A width of 0 or less is a one-pixel hairline.
  void draw_rect(const Rect2& rect, Color color, bool filled = true, float width = 1.0f);
  void draw_style_box(const StyleBoxFlat& style, const Rect2& rect);
  void draw_circle(Vector2 center, float radius, Color color, bool antialiased = true);
  void draw_circle_outline(Vector2 center, float radius, Color color, float width = 1.0f,
                           bool antialiased = true);
  // point_count points from start_angle to end_angle (radians, clockwise on screen).
  void draw_arc(Vector2 center, float radius, float start_angle, float end_angle, int point_count,
                Color color, float width = 1.0f, bool antialiased = false);
  void draw_line(Vector2 from, Vector2 to, Color color, float width = 1.0f, bool antialiased = false);
  void draw_polyline(std::span<const Vector2> points, Color color, float width = 1.0f,
                     bool antialiased = false);
  void draw_dashed_line(Vector2 from, Vector2 to, Color color, float width = 1.0f, float dash = 2.0f);
  // Any simple polygon, either winding, concave ones triangulated. colors holds one colour or
  // one per point; uvs (0–1 across the texture) one per point when a texture is given.
  void draw_polygon(std::span<const Vector2> points, std::span<const Color> colors,
                    std::span<const Vector2> uvs = {}, const Texture* texture = nullptr);
  void draw_colored_polygon(std::span<const Vector2> points, Color color,
                            std::span<const Vector2> uvs = {}, const Texture* texture = nullptr);

  // Textures, multiplied by modulate.
  void draw_texture(const Texture& texture, Vector2 position, Color modulate = WHITE);
  void draw_texture_rect(const Texture& texture, const Rect2& rect, bool tile = false,
                         Color modulate = WHITE, bool transpose = false);
  void draw_texture_rect_region(const Texture& texture, const Rect2& rect, const Rect2& src_rect,
                                Color modulate = WHITE, bool flip_h = false, bool flip_v = false);
  // A render target painted from clear, whose colours are therefore already times their alpha,
  // into rect: it looks as its drawing would have looked done here, soft edges included, and
  // fades as one piece under modulate.
  void draw_picture(const Texture& picture, const Rect2& rect, Color modulate = WHITE);

  // Text in font (null: the default font). With width > 0 the line is aligned inside a box
  // that wide starting at position.x.
  void draw_string(const Font* font, Vector2 position, std::string_view text,
                   HAlign align = HAlign::LEFT, float width = -1.0f, int font_size = 16,
                   Color color = WHITE);
  // Only the outline, outline_size pixels across; draw it before the text.
  void draw_string_outline(const Font* font, Vector2 position, std::string_view text,
                           HAlign align = HAlign::LEFT, float width = -1.0f, int font_size = 16,
                           int outline_size = 1, Color color = WHITE);
  // Wrapped to width (width <= 0: only at '\n'), one line-height apart; max_lines < 0: all.
  void draw_multiline_string(const Font* font, Vector2 position, std::string_view text,
                             HAlign align = HAlign::LEFT, float width = -1.0f, int font_size = 16,
                             int max_lines = -1, Color color = WHITE);
  void draw_multiline_string_outline(const Font* font, Vector2 position, std::string_view text,
                                     HAlign align = HAlign::LEFT, float width = -1.0f,
                                     int font_size = 16, int max_lines = -1, int outline_size = 1,
                                     Color color = WHITE);

  // Transforms compose: the pushed one applies inside the current one.
  void push_transform(const Transform2D& transform);
  void pop_transform();
  const Transform2D& transform() const { return _layers.back().transforms.back(); }

  // Clips to rect (local coordinates), intersected with the enclosing clip; under rotation
  // the clip is the rect's bounding box.
  void push_clip_rect(const Rect2& rect);
  // Clips children to a rounded rect, edges anti-aliased, rotation included.
  void push_clip_rounded(const Rect2& rect, float corner_radius);
  void pop_clip();
  // Current clip in target pixels; empty when none.
  std::optional<Rect2> clip_rect() const;

  void set_blend_mode(BlendMode mode);
  BlendMode blend_mode() const { return _blend; }
  // Multiplies every colour drawn from now on.
  void set_modulate(Color modulate);
  Color modulate() const { return _modulate; }

  // Draws into a render-target texture until end_target, from an identity transform, no clip
  // and a white modulate; the previous state comes back after.
  void begin_target(Texture& target);
  void end_target();
  // Fills the whole current target, ignoring clips.
  void clear(Color color);

 protected:
  struct Clip {
    Rect2 device;        // target pixels
    Rect2 local;         // as pushed
    float radius = 0.0f; // rounded clips only
    bool rounded = false;
  };
  const Clip* current_clip() const;
  // True when drawing cannot show: the clip is empty.
  bool clipped_out() const;

  virtual void _draw_rect(const Rect2& rect, Color color, bool filled, float width) = 0;
  virtual void _draw_style_box(const StyleBoxFlat& style, const Rect2& rect) = 0;
  virtual void _draw_circle(Vector2 center, float radius, Color color, bool filled, float width,
                            bool antialiased) = 0;
  virtual void _draw_arc(Vector2 center, float radius, float start_angle, float end_angle,
                         int point_count, Color color, float width, bool antialiased) = 0;
  virtual void _draw_polyline(std::span<const Vector2> points, Color color, float width,
                              bool antialiased) = 0;
  virtual void _draw_dashed_line(Vector2 from, Vector2 to, Color color, float width, float dash) = 0;
  virtual void _draw_polygon(std::span<const Vector2> points, std::span<const Color> colors,
                             std::span<const Vector2> uvs, const Texture* texture) = 0;
  virtual void _draw_texture(const Texture& texture, const Rect2& rect, const Rect2& src_rect,
                             Color modulate, const TextureDraw& how) = 0;
  // A plain texture draw unless the backend blends pictures itself.
  virtual void _draw_picture(const Texture& picture, const Rect2& rect, Color modulate);
  // One line, already aligned: position is the left end of its baseline.
  virtual void _draw_string(const Font& font, Vector2 position, std::string_view text,
                            int font_size, int outline_size, Color color) = 0;
  virtual void _clear(Color color) = 0;

  // State changes, after the base has updated its stacks.
  virtual void _on_push_transform(const Transform2D&) {}
  virtual void _on_pop_transform() {}
  virtual void _on_push_clip(const Clip&) {}
  virtual void _on_pop_clip(const Clip&) {}
  virtual void _on_blend_mode(BlendMode) {}
  virtual void _on_modulate(Color) {}
  virtual void _on_begin_target(Texture&) {}
  virtual void _on_end_target() {}

 private:
  struct Layer {
    std::vector<Transform2D> transforms{Transform2D()};
    std::vector<Clip> clips;
    bool to_target = true;  // false for a begin_target on a texture that cannot be drawn into
    Color modulate_before = WHITE;  // the modulate outside the target
  };
  void push_clip(const Rect2& rect, float radius, bool rounded);
  void draw_aligned(const Font* font, Vector2 position, std::string_view text, HAlign align,
                    float width, int font_size, int outline_size, Color color);
  void draw_lines(const Font* font, Vector2 position, std::string_view text, HAlign align,
                  float width, int font_size, int max_lines, int outline_size, Color color);

  std::vector<Layer> _layers{Layer()};  // the output first, then one per render target
  BlendMode _blend = BlendMode::MIX;
  Color _modulate = WHITE;
};

}  // namespace eng
