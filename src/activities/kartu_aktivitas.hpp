#pragma once
// The cream cards the outings show over their screens (a catch, a quit question, the netting's
// rules and results): a card centred over a parent whose column the caller fills, and the
// centred text lines and button rows that go in it.
#include <memory>
#include <string>

#include "engine/color.hpp"
#include "widgets/shop_ui.hpp"

namespace eng {
class Control;
class HBoxContainer;
class Label;
class VBoxContainer;
}  // namespace eng

namespace padaro::kartu_aktivitas {

// A card centred over parent (the whole of it), named nama; *simpan gets the card's root so the
// caller can remove it, and the returned column is where its rows go.
eng::VBoxContainer* buat(eng::Control& parent, const char* nama, eng::Control*& simpan, float lebar_min);
// A centred line of text that takes no presses; with teks_jadi the text is already translated.
std::unique_ptr<eng::Label> baris(std::string teks, int ukuran, eng::Color warna = ShopUI::TEKS,
                                  bool teks_jadi = false);
// A centred row of buttons.
std::unique_ptr<eng::HBoxContainer> deret_tombol();

}  // namespace padaro::kartu_aktivitas
