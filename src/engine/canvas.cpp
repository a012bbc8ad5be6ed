/*
 * Public draw calls test their arguments and the current clip here, then hand the work to a
 * backend hook, so shapes, textures and text under an empty clip never reach the backend.
 * Transforms and clips live in a stack of layers: the first belongs to the output, and
 * begin_target adds one that end_target drops. Pushes and pops change the top layer first and then
 * tell the backend. Blend mode and modulate sit outside the layers, and only modulate is saved and
 * restored around a target.
 */
#include "engine/canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/texture.hpp"

namespace eng {

void Canvas::draw_rect(const Rect2& rect, Color color, bool filled, float width) {
  if (!clipped_out()) _draw_rect(rect, color, filled, width);
}

void Canvas::draw_style_box(const StyleBoxFlat& style, const Rect2& rect) {
  if (!clipped_out()) _draw_style_box(style, rect);
}

void Canvas::draw_circle(Vector2 center, float radius, Color color, bool antialiased) {
  if (!clipped_out() && radius > 0.0f) _draw_circle(center, radius, color, true, 0.0f, antialiased);
}

void Canvas::draw_circle_outline(Vector2 center, float radius, Color color, float width,
                                 bool antialiased) {
  if (!clipped_out() && radius > 0.0f) _draw_circle(center, radius, color, false, width, antialiased);
}

void Canvas::draw_arc(Vector2 center, float radius, float start_angle, float end_angle,
                      int point_count, Color color, float width, bool antialiased) {
  // Bounds the work of one arc: a request for 10000 points draws 4096 over the same angles. Fewer
  // than 2 points make no segment, so they draw nothing.
  constexpr int MAX_POINTS = 4096;
  if (!clipped_out() && point_count >= 2 && radius > 0.0f) {
    _draw_arc(center, radius, start_angle, end_angle, std::min(point_count, MAX_POINTS), color,
              width, antialiased);
  }
}

void Canvas::draw_line(Vector2 from, Vector2 to, Color color, float width, bool antialiased) {
  const std::array<Vector2, 2> points{from, to};
  // The points live on this stack frame, so a backend that keeps them past _draw_polyline must
  // copy them.
  draw_polyline(points, color, width, antialiased);
}

void Canvas::draw_polyline(std::span<const Vector2> points, Color color, float width,
                           bool antialiased) {
  if (!clipped_out() && points.size() >= 2) _draw_polyline(points, color, width, antialiased);
}

void Canvas::draw_dashed_line(Vector2 from, Vector2 to, Color color, float width, float dash) {
  // A dash of 0 or less becomes 0.5, so a backend stepping along the line by dash moves forward.
  if (!clipped_out()) _draw_dashed_line(from, to, color, width, std::max(dash, 0.5f));
}

void Canvas::draw_polygon(std::span<const Vector2> points, std::span<const Color> colors,
                          std::span<const Vector2> uvs, const Texture* texture) {
  if (clipped_out() || points.size() < 3 || colors.empty()) return;
  // With 4 points, 1 or 4 colours pass unchanged, while 3 fall back to the first alone. The empty
  // case has already returned, so first(1) is valid.
  if (colors.size() != 1 && colors.size() != points.size()) colors = colors.first(1);
  // Without one uv per point the texture cannot be mapped, so both go and the colours alone fill
  // the shape. The hook therefore gets uvs that are either empty or as long as points.
  if (uvs.size() != points.size()) {
    uvs = {};
    texture = nullptr;
  }
  _draw_polygon(points, colors, uvs, texture);
}

void Canvas::draw_colored_polygon(std::span<const Vector2> points, Color color,
                                  std::span<const Vector2> uvs, const Texture* texture) {
  // The span points at the by-value parameter, which lives until this call returns.
  draw_polygon(points, std::span<const Color>(&color, 1), uvs, texture);
}

void Canvas::draw_texture(const Texture& texture, Vector2 position, Color modulate) {
  if (!clipped_out()) {
    _draw_texture(texture, {position, texture.size()}, {{}, texture.size()}, modulate, {});
  }
}

void Canvas::draw_texture_rect(const Texture& texture, const Rect2& rect, bool tile,
                               Color modulate, bool transpose) {
  if (clipped_out()) return;
  TextureDraw how;
  how.tile = tile;
  how.transpose = transpose;
  _draw_texture(texture, rect, {{}, texture.size()}, modulate, how);
}

void Canvas::draw_picture(const Texture& picture, const Rect2& rect, Color modulate) {
  if (clipped_out()) return;
  _draw_picture(picture, rect, modulate);
}

void Canvas::_draw_picture(const Texture& picture, const Rect2& rect, Color modulate) {
  _draw_texture(picture, rect, {{}, picture.size()}, modulate, {});
}

void Canvas::draw_texture_rect_region(const Texture& texture, const Rect2& rect,
                                      const Rect2& src_rect, Color modulate, bool flip_h,
                                      bool flip_v) {
  if (clipped_out()) return;
  TextureDraw how;
  how.flip_h = flip_h;
  how.flip_v = flip_v;
  _draw_texture(texture, rect, src_rect, modulate, how);
}

void Canvas::draw_string(const Font* font, Vector2 position, std::string_view text, HAlign align,
                         float width, int font_size, Color color) {
  draw_aligned(font, position, text, align, width, font_size, 0, color);
}

void Canvas::draw_string_outline(const Font* font, Vector2 position, std::string_view text,
                                 HAlign align, float width, int font_size, int outline_size,
                                 Color color) {
  // Size 0 is how draw_string asks for the text itself, so it must stop here or an outline call
  // would draw the glyphs.
  if (outline_size > 0) draw_aligned(font, position, text, align, width, font_size, outline_size, color);
}

void Canvas::draw_multiline_string(const Font* font, Vector2 position, std::string_view text,
                                   HAlign align, float width, int font_size, int max_lines,
                                   Color color) {
  draw_lines(font, position, text, align, width, font_size, max_lines, 0, color);
}

void Canvas::draw_multiline_string_outline(const Font* font, Vector2 position,
                                           std::string_view text, HAlign align, float width,
                                           int font_size, int max_lines, int outline_size,
                                           Color color) {
  if (outline_size > 0) {
    draw_lines(font, position, text, align, width, font_size, max_lines, outline_size, color);
  }
}

void Canvas::draw_aligned(const Font* font, Vector2 position, std::string_view text, HAlign align,
                          float width, int font_size, int outline_size, Color color) {
  if (!font) font = Font::get_default();
  if (!font || text.empty() || clipped_out()) return;
  if (width > 0.0f && align != HAlign::LEFT) {
    // A 61 wide line in a 100 wide box leaves 39: CENTER moves it by 19, rounded down to a whole
    // unit, and right alignment by the full 39. A line wider than the box gives a negative spare
    // and starts left of position.x.
    float spare = width - font->layout_line(text, font_size).width;
    position.x += align == HAlign::CENTER ? std::floor(spare * 0.5f) : spare;
  }
  _draw_string(*font, position, text, font_size, outline_size, color);
}

void Canvas::draw_lines(const Font* font, Vector2 position, std::string_view text, HAlign align,
                        float width, int font_size, int max_lines, int outline_size, Color color) {
  if (!font) font = Font::get_default();
  if (!font || text.empty() || clipped_out()) return;
  // The font is resolved before this point because the step and the wrapping need it, not only the
  // drawing.
  float step = font->get_height(font_size);
  int drawn = 0;
  for (const std::string& line : font->wrap_lines(text, width, font_size)) {
    // A max_lines of 0 draws nothing and a negative one never stops the loop.
    if (max_lines >= 0 && drawn >= max_lines) break;
    draw_aligned(font, position, line, align, width, font_size, outline_size, color);
    // Moves down even after an empty line, which draw_aligned skips, so blank lines keep their
    // height. With a step of 20, baselines starting at 50 fall at 50, 70 and 90.
    position.y += step;
    ++drawn;
  }
}

void Canvas::push_transform(const Transform2D& t) {
  auto& stack = _layers.back().transforms;
  // The new transform goes on the right, so it applies to a point before the enclosing ones. The
  // hook gets t alone; the product is in transform().
  stack.push_back(stack.back() * t);
  _on_push_transform(t);
}

void Canvas::pop_transform() {
  auto& stack = _layers.back().transforms;
  // The identity at the bottom stays, because transform() and the next push read back() unchecked.
  // An ignored pop is not reported to the backend either.
  if (stack.size() <= 1) return;
  stack.pop_back();
  _on_pop_transform();
}

void Canvas::push_clip_rect(const Rect2& rect) { push_clip(rect, 0.0f, false); }

void Canvas::push_clip_rounded(const Rect2& rect, float corner_radius) {
  push_clip(rect, std::max(corner_radius, 0.0f), true);
}

void Canvas::push_clip(const Rect2& rect, float radius, bool rounded) {
  auto& clips = _layers.back().clips;
  Clip clip;
  clip.local = rect;
  clip.radius = radius;
  clip.rounded = rounded;
  // Fixed in target pixels at push time, so later transforms do not move the clip.
  clip.device = transform().xform_rect(rect);
  // Nesting can only shrink the area: 50 to 150 inside 0 to 100 leaves 50 to 100. Since each entry
  // already includes those beneath it, the top one alone answers clip_rect and clipped_out.
  if (!clips.empty()) clip.device = clip.device.intersection(clips.back().device);
  clips.push_back(clip);
  _on_push_clip(clip);
}

void Canvas::pop_clip() {
  auto& clips = _layers.back().clips;
  if (clips.empty()) return;
  // Copied because pop_back destroys the entry; by the time the hook runs, current_clip is already
  // the enclosing one.
  Clip clip = clips.back();
  clips.pop_back();
  _on_pop_clip(clip);
}

std::optional<Rect2> Canvas::clip_rect() const {
  const Clip* clip = current_clip();
  if (!clip) return std::nullopt;
  return clip->device;
}

const Canvas::Clip* Canvas::current_clip() const {
  const auto& clips = _layers.back().clips;
  return clips.empty() ? nullptr : &clips.back();
}

bool Canvas::clipped_out() const {
  const Clip* clip = current_clip();
  return clip && (clip->device.size.x <= 0.0f || clip->device.size.y <= 0.0f);
}

void Canvas::set_blend_mode(BlendMode mode) {
  _blend = mode;
  _on_blend_mode(mode);
}

void Canvas::set_modulate(Color modulate) {
  _modulate = modulate;
  _on_modulate(modulate);
}

void Canvas::begin_target(Texture& target) {
  _layers.emplace_back();
  // A picture painted once must not keep the fade or tint of the moment it was painted: those
  // apply when it is drawn.
  _layers.back().modulate_before = _modulate;
  if (target.is_render_target()) {
    // The backend enters the target before it hears of the white modulate, and end_target likewise
    // leaves it before restoring the old one.
    _on_begin_target(target);
    set_modulate(WHITE);
  } else {
    // Not drawable: keep begin/end balanced but draw nothing until end_target.
    _layers.back().to_target = false;
    // Pushed directly rather than through push_clip, so the backend is not told of this empty
    // clip.
    _layers.back().clips.push_back(Clip{});
  }
}

void Canvas::end_target() {
  // The output's own layer is never removed, since every state query reads _layers.back().
  if (_layers.size() <= 1) return;
  bool to_target = _layers.back().to_target;
  if (to_target) {
    // Clips still open inside the target close with it.
    while (!_layers.back().clips.empty()) pop_clip();
  }
  // Read before pop_back, which destroys the layer holding it.
  const Color modulate_before = _layers.back().modulate_before;
  _layers.pop_back();
  if (to_target) {
    _on_end_target();
    set_modulate(modulate_before);
  }
}

void Canvas::clear(Color color) { _clear(color); }

}  // namespace eng
