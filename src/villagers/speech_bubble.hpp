#pragma once
// SpeechBubble: the balloon in which a character says a short line above its head for a few
// seconds. A layer above the map that follows the world view; its anchor sits tinggi above
// the target's feet (scaled with the target) and draws the panel, the line and the tail. The
// caller makes it, sets target and tinggi and adds it as its child.
#include <string>
#include <vector>

#include "engine/canvas_layer.hpp"
#include "engine/node2d.hpp"
#include "engine/object.hpp"

namespace padaro {

class SpeechBubble : public eng::CanvasLayer {
 public:
  static constexpr int LAYER = 4;
  static constexpr int FONT_SIZE = 17;
  // Lines longer than this wrap at word boundaries within at least LEBAR_MIN px.
  static constexpr size_t MAKS_SEBARIS = 26;
  static constexpr float LEBAR_MIN = 230.0f;
  static constexpr float JARAK_EKOR = 10.0f;
  static constexpr double MUNCUL = 0.15;
  static constexpr double TUMBUH = 0.2;
  static constexpr double PUDAR = 0.3;

  explicit SpeechBubble(std::string name = "SpeechBubble");

  void say(const std::string& text, double durasi = 3.2);
  void hide_now();
  bool is_showing() const;

  eng::WeakRef<eng::Node2D> target;
  float tinggi = 172.0f;

  // --- Read by tests and the drawing -----------------------------------------------------------
  eng::Node2D* anchor() const { return _anchor.get(); }
  const std::vector<std::string>& baris() const { return _baris; }
  // The panel's size, margins and border included.
  eng::Vector2 ukuran_panel() const { return _panel; }
  bool terbungkus() const { return _bungkus; }
  // Places the anchor over the target.
  void tempatkan();

 protected:
  void _process(double delta) override;

 private:
  eng::NodeRef<eng::Node2D> _anchor;
  std::vector<std::string> _baris;
  eng::Vector2 _panel;
  bool _bungkus = false;
  double _jam = 0.0;
  double _durasi = 0.0;
};

}  // namespace padaro
