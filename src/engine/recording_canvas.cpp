/*
 * Turns canvas calls into text, one command per call, appended to _commands in call order; dump
 * joins them into a listing that can be compared or read. The helpers at the top fix how numbers,
 * colours and textures are spelled, so a change there alters the text of many commands at once.
 * Several commands leave out details that have their plain value, which keeps common lines short.
 */
#include "engine/recording_canvas.hpp"

#include <cmath>
#include <cstdio>

#include "engine/style_box_flat.hpp"
#include "engine/texture.hpp"

namespace eng {
namespace {

// Numbers with at most two decimals and no trailing zeros: "12", "0.5", "-3.25".
std::string num(float v) {
  // Tiny values become plain zero; otherwise -0.004 would print as "-0.00" and end up as "-0".
  if (std::fabs(v) < 0.005f) v = 0.0f;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", double(v));
  std::string s = buf;
  // The point stops the trimming, so 100 goes from "100.00" to "100." and then "100", keeping its
  // own zeros.
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string vec(Vector2 v) { return "(" + num(v.x) + ", " + num(v.y) + ")"; }

std::string rect(const Rect2& r) {
  return "(" + num(r.position.x) + ", " + num(r.position.y) + ", " + num(r.size.x) + ", " +
         num(r.size.y) + ")";
}

// Red, green, blue and alpha take two hex digits each, zero-padded, so the text has a fixed length
// and 10 reads "0a".
std::string color(Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", Color::to_byte(c.r), Color::to_byte(c.g),
                Color::to_byte(c.b), Color::to_byte(c.a));
  return buf;
}

// A texture without a path is known only by its size, so two such textures of 16 by 16 both read
// "<16x16>".
std::string texture_name(const Texture& t) {
  if (!t.path().empty()) return "\"" + t.path() + "\"";
  return "<" + std::to_string(t.width()) + "x" + std::to_string(t.height()) + ">";
}

// Brings its own leading space, so callers append it without a test.
std::string aa(bool on) { return on ? " aa" : ""; }

// Items are separated by single spaces and an empty span gives "[]"; each must return a
// std::string for the joining to work.
template <typename T, typename F>
std::string list(std::span<const T> items, F each) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? " " : "") + each(items[i]);
  return out + "]";
}

}  // namespace

// Each command ends in a newline, the last one too, and the recording is kept, so a later dump
// starts with the same lines.
std::string RecordingCanvas::dump() const {
  std::string out;
  for (const std::string& c : _commands) out += c + "\n";
  return out;
}

// The width is written for outlines only, so a filled rect reads the same whatever width it was
// given.
void RecordingCanvas::_draw_rect(const Rect2& r, Color c, bool filled, float width) {
  _commands.push_back("rect " + rect(r) + " " + color(c) + (filled ? "" : " outline width=" + num(width)));
}

void RecordingCanvas::_draw_style_box(const StyleBoxFlat& s, const Rect2& r) {
  std::string line = "style_box " + rect(r) + " bg=" + (s.draw_center ? color(s.bg_color) : "none");
  auto four = [](const float v[4]) {
    return num(v[0]) + "," + num(v[1]) + "," + num(v[2]) + "," + num(v[3]);
  };
  line += " border=" + color(s.border_color) + "/" + four(s.border_width);
  line += " radius=" + four(s.corner_radius);
  // Either a size or an offset is enough to list the shadow; with neither, its colour leaves no
  // trace in the line.
  if (s.shadow_size > 0.0f || s.shadow_offset != Vector2{}) {
    line += " shadow=" + color(s.shadow_color) + "/" + num(s.shadow_size) + vec(s.shadow_offset);
  }
  _commands.push_back(line + aa(s.anti_aliased));
}

void RecordingCanvas::_draw_circle(Vector2 center, float radius, Color c, bool filled, float width,
                                   bool antialiased) {
  _commands.push_back((filled ? "circle " : "circle_outline ") + vec(center) + " r=" + num(radius) +
                      " " + color(c) + (filled ? "" : " width=" + num(width)) + aa(antialiased));
}

void RecordingCanvas::_draw_arc(Vector2 center, float radius, float start_angle, float end_angle,
                                int point_count, Color c, float width, bool antialiased) {
  _commands.push_back("arc " + vec(center) + " r=" + num(radius) + " from=" + num(start_angle) +
                      " to=" + num(end_angle) + " points=" + std::to_string(point_count) + " " +
                      color(c) + " width=" + num(width) + aa(antialiased));
}

void RecordingCanvas::_draw_polyline(std::span<const Vector2> points, Color c, float width,
                                     bool antialiased) {
  // Two points are written as "line" and any other number as "polyline" with a bracketed list, so
  // a two-point polyline cannot be told from a single line.
  std::string shape = points.size() == 2 ? "line " + vec(points[0]) + " " + vec(points[1])
                                         : "polyline " + list(points, vec);
  _commands.push_back(shape + " " + color(c) + " width=" + num(width) + aa(antialiased));
}

void RecordingCanvas::_draw_dashed_line(Vector2 from, Vector2 to, Color c, float width, float dash) {
  _commands.push_back("dashed_line " + vec(from) + " " + vec(to) + " " + color(c) + " width=" +
                      num(width) + " dash=" + num(dash));
}

void RecordingCanvas::_draw_polygon(std::span<const Vector2> points, std::span<const Color> colors,
                                    std::span<const Vector2> uvs, const Texture* texture) {
  std::string line = "polygon " + list(points, vec) + " " + list(colors, color);
  // The uvs are written only along with a texture; without one they leave no trace.
  if (texture) line += " texture=" + texture_name(*texture) + " uvs=" + list(uvs, vec);
  _commands.push_back(line);
}

void RecordingCanvas::_draw_texture(const Texture& texture, const Rect2& r, const Rect2& src,
                                    Color modulate, const TextureDraw& how) {
  std::string line = "texture " + texture_name(texture) + " " + rect(r);
  // A source rect that covers the whole texture is left out, as is a white modulate below, so a
  // plain draw is just the name and the target rect.
  if (src != Rect2({}, texture.size())) line += " src=" + rect(src);
  if (modulate != WHITE) line += " " + color(modulate);
  if (how.tile) line += " tile";
  if (how.transpose) line += " transpose";
  if (how.flip_h) line += " flip_h";
  if (how.flip_v) line += " flip_v";
  _commands.push_back(line);
}

void RecordingCanvas::_draw_string(const Font& font, Vector2 position, std::string_view text,
                                   int font_size, int outline_size, Color c) {
  // The line is laid out again here to record its width, so a change in the font's measurements
  // shows up in the dump even when text and position stay the same.
  std::string line = "string \"" + std::string(text) + "\" " + font.name() + " " +
                     std::to_string(font_size) + " at " + vec(position) + " " + color(c) +
                     " width=" + num(font.layout_line(text, font_size).width);
  if (outline_size > 0) line += " outline=" + std::to_string(outline_size);
  _commands.push_back(line);
}

void RecordingCanvas::_clear(Color c) { _commands.push_back("clear " + color(c)); }

void RecordingCanvas::_on_push_transform(const Transform2D& t) {
  std::string line = "push_transform origin=" + vec(t.origin);
  if (t.rotation() != 0.0f) line += " rotation=" + num(t.rotation());
  // Compared as printed text, so a scale of 0.9999, which rounds to "1", counts as no scaling.
  if (vec(t.scale()) != "(1, 1)") line += " scale=" + vec(t.scale());
  _commands.push_back(line);
}

void RecordingCanvas::_on_pop_transform() { _commands.push_back("pop_transform"); }

// Records the clip's local rect, not one combined with the transforms or clips around it; the
// matching pop is written bare.
void RecordingCanvas::_on_push_clip(const Clip& clip) {
  _commands.push_back("push_clip " + rect(clip.local) +
                      (clip.rounded ? " radius=" + num(clip.radius) : ""));
}

void RecordingCanvas::_on_pop_clip(const Clip&) { _commands.push_back("pop_clip"); }

void RecordingCanvas::_on_blend_mode(BlendMode mode) {
  // Indexed by the enum's numeric value: the names must stay in the order of BlendMode, and a new
  // mode needs its name here or the lookup runs past the array.
  const char* names[] = {"mix", "add", "multiply"};
  _commands.push_back(std::string("blend ") + names[int(mode)]);
}

void RecordingCanvas::_on_modulate(Color m) { _commands.push_back("modulate " + color(m)); }

// Commands between this line and end_target belong to the target, which is named as in a texture
// draw.
void RecordingCanvas::_on_begin_target(Texture& target) {
  _commands.push_back("begin_target " + texture_name(target));
}

void RecordingCanvas::_on_end_target() { _commands.push_back("end_target"); }

}  // namespace eng
