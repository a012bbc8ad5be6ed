#pragma once
// A canvas that draws nothing and lists what it was asked to draw, one text line per command
// with its parameters, for snapshot tests of drawing code. Text is measured with the real font
// metrics, so layout shows in the list; no renderer is needed.
#include <string>
#include <vector>

#include "engine/canvas.hpp"

namespace eng {

class RecordingCanvas final : public Canvas {
 public:
  const std::vector<std::string>& commands() const { return _commands; }
  // All commands, one per line.
  std::string dump() const;
  void clear_commands() { _commands.clear(); }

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
  void _draw_string(const Font& font, Vector2 position, std::string_view text, int font_size,
                    int outline_size, Color color) override;
  void _clear(Color color) override;

  void _on_push_transform(const Transform2D& transform) override;
  void _on_pop_transform() override;
  void _on_push_clip(const Clip& clip) override;
  void _on_pop_clip(const Clip& clip) override;
  void _on_blend_mode(BlendMode mode) override;
  void _on_modulate(Color modulate) override;
  void _on_begin_target(Texture& target) override;
  void _on_end_target() override;

 private:
  std::vector<std::string> _commands;
};

}  // namespace eng
