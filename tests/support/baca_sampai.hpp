#pragma once
// BacaSampai<Base>: a game fixture that reads through dialogues as a player would: every open
// line is read on (or a given choice taken) each frame until a condition holds.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dialogue/dialogue_box.hpp"
#include "engine/gui.hpp"
#include "engine/task.hpp"
#include "support/task_hasil.hpp"

namespace padaro_test {

template <class Base>
class BacaSampai : public Base {
 protected:
  // True when selesai held within maks seconds; what was on screen otherwise goes to the log.
  template <class F>
  bool sampai(F selesai, const std::string& pilihan = {}, double maks = 60.0) {
    for (double t = 0; t < maks && !selesai(); t += Base::FRAME) {
      if (!pilihan.empty() && eng::Gui::of(this->tree()).find_control_showing(pilihan)) {
        this->tap_control_with_text(pilihan);
      } else if (padaro::DialogueBox* box = padaro::DialogueBox::instance.get(); box && box->is_open) {
        box->advance();
      }
      this->step();
    }
    if (selesai()) return true;
    for (const std::string& teks : this->screen_texts()) ADD_FAILURE() << "on screen: " << teks;
    return false;
  }
  // Runs a task under owner; the handle fills when it ends.
  std::shared_ptr<std::optional<bool>> jalan(eng::Object& owner, eng::Task<> t) {
    return mulai(owner, _selesai(std::move(t)));
  }

 private:
  static eng::Task<bool> _selesai(eng::Task<> t) {
    co_await std::move(t);
    co_return true;
  }
};

}  // namespace padaro_test
