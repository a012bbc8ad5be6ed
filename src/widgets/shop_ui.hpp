#pragma once
// ShopUI: the widget factory behind every panel, window and minigame built in code, so they all
// share one look: a palette of seven named colours, flat style boxes, cream panels, labels and
// buttons whose states and text colour follow from one colour. Static only; every call returns
// new widgets owned by the caller, nothing is cached.
//
// Green buttons confirm or go on, red ones destroy or give up, orange ones serve other actions.
#include <memory>
#include <string>

#include "engine/button.hpp"
#include "engine/color.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class ShopUI {
 public:
  ShopUI() = delete;

  static constexpr eng::Color KREM{1.0f, 0.97f, 0.88f};
  static constexpr eng::Color KAYU{0.55f, 0.33f, 0.15f};
  static constexpr eng::Color TEKS{0.27f, 0.16f, 0.08f};
  static constexpr eng::Color HIJAU{0.3f, 0.68f, 0.32f};
  static constexpr eng::Color MERAH{0.86f, 0.3f, 0.25f};
  static constexpr eng::Color ORANYE{0.96f, 0.62f, 0.15f};
  static constexpr eng::Color KUNING{1.0f, 0.86f, 0.35f};

  // The look of a disabled button, whatever its colour.
  static constexpr eng::Color NONAKTIF_ISI{0.82f, 0.78f, 0.7f};
  static constexpr eng::Color NONAKTIF_TEPI{0.7f, 0.66f, 0.6f};
  static constexpr eng::Color NONAKTIF_TEKS{0.55f, 0.5f, 0.45f};
  // Seconds a panel, card or menu takes no press after it appears: the second tap of a double
  // tap that opened it lands on whatever it put under the finger.
  static constexpr double JEDA_KETUK = 0.3;
  // Button colours at or above this Rec. 709 luminance carry dark text, below it white.
  static constexpr float BATAS_TERANG = 0.7f;

  static eng::StyleBoxFlat box(eng::Color bg, eng::Color border, float radius = 18,
                               float border_w = 3, float pad = 14);
  static std::unique_ptr<eng::PanelContainer> panel(eng::Color bg = KREM, eng::Color border = KAYU,
                                                    float radius = 18, float border_w = 3,
                                                    float pad = 14);
  static std::unique_ptr<eng::Label> label(std::string text, int size = 18, eng::Color color = TEKS,
                                           eng::HAlign align = eng::HAlign::LEFT);
  // A label for a text given already translated (a filled pattern, a figure, a name): shown
  // as it stands.
  static std::unique_ptr<eng::Label> label_tetap(std::string text, int size = 18, eng::Color color = TEKS,
                                                 eng::HAlign align = eng::HAlign::LEFT);
  static std::unique_ptr<eng::Button> button(std::string text, eng::Color color, int size = 20,
                                             eng::Vector2 min_size = {0, 52});
  // Restyles b in place: all five state boxes and the text colours, so calling it again recolours.
  static void warnai(eng::Button& b, eng::Color color);

  // Drops the soft shadow, the soft edge and the border of b's state boxes (call it again after
  // warnai): one flat colour is filled row by row, where a screen of many shaded buttons would
  // keep a picture of each and crowd the renderer's store of painted shapes.
  static void ratakan(eng::Button& b);

  // The text colour warnai gives a button of that colour.
  static eng::Color warna_teks(eng::Color color);

  // The back of a modal window: a full-screen root under induk that takes every pointer event
  // and key (with the press guard), a dim of that darkness, and the centring box it returns.
  static eng::Control* latar_modal(eng::Node& induk, float gelap);
  // Makes a window itself that back: full screen, taking every press (none while it has just
  // appeared), with a dim of that darkness as its first child.
  static void redupkan(eng::Control& jendela, float gelap);
};

}  // namespace padaro
