#pragma once
// KartuTengah: the base of the wardrobe and the schedule window. The screen dimmed, one card
// centred on it with a head line (title, room for buttons, close button "✕") and the rows a
// subclass adds under it; scaled down evenly when it does not fit the screen. Also the outfit
// card both windows show: preview, name and a status line.
#include <memory>
#include <string>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
class HBoxContainer;
class PanelContainer;
class Texture;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class KartuTengah : public eng::Control {
 public:
  static constexpr float MARGIN = 10.0f;
  static constexpr eng::Color SOROT{1.0f, 0.93f, 0.66f};  // the worn or today's card
  static constexpr eng::Color HIJAU_STATUS{0.2f, 0.55f, 0.25f};
  static constexpr eng::Color ABU{0.5f, 0.48f, 0.45f};

  explicit KartuTengah(std::string name);

  eng::Signal<> closed;

  // The outfit's card: its preview (darkened when gelap), its name and, unless empty, a
  // status line; highlighted when sorot.
  std::unique_ptr<eng::PanelContainer> kartu_outfit(const std::string& id, const std::string& status,
                                                    eng::Color warna_status, bool gelap, bool sorot,
                                                    eng::Vector2 ukuran);

 protected:
  // Builds the frame over a dim of that darkness; the head line ends with the close button
  // when tutup.
  void bangun(const std::string& judul, float lebar_min, bool tutup = true, float gelap = 0.45f);
  // Fits the card to the screen at the end of the frame.
  void pasang_nanti();

  eng::VBoxContainer* _isi = nullptr;
  eng::HBoxContainer* _kepala = nullptr;

 private:
  [[nodiscard]] eng::Task<> _pasang();

  eng::PanelContainer* _kartu = nullptr;
};

}  // namespace padaro
