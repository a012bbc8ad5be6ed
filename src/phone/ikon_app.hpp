#pragma once
// IkonApp: one app button of the phone's home screen, a 62 × 62 rounded square in the app's
// colour with its pictogram drawn over it in white. The "sms" icon carries the unread capsule
// and the "kalender" icon today's day, both read when the icon is made (the home screen is
// rebuilt every time it is shown).
#include <string>

#include "engine/button.hpp"
#include "engine/color.hpp"

namespace padaro {

class IkonApp : public eng::Button {
 public:
  IkonApp(std::string id, eng::Color warna);
  IkonApp(const IkonApp&) = delete;
  IkonApp& operator=(const IkonApp&) = delete;

  const std::string& id() const { return _id; }
  // The capsule's text as drawn, "" when none.
  const std::string& kapsul() const { return _kapsul; }
  int hari() const { return _hari; }

 protected:
  void _draw(eng::Canvas& canvas) override;

 private:
  void _draw_pictogram(eng::Canvas& c) const;
  void _draw_kapsul(eng::Canvas& c) const;

  std::string _id;
  eng::Color _warna;
  std::string _kapsul;
  int _hari = 1;
};

}  // namespace padaro
