#pragma once
// Range: the value of a bar or slider between a minimum and a maximum, snapped to steps
// from the minimum (step 0: no snapping). value_changed follows every change of the value
// made through set_value, including the clamping a new bound causes.
#include <string>

#include "engine/control.hpp"

namespace eng {

class Range : public Control {
 public:
  explicit Range(std::string name = "Range") : Control(std::move(name)) {}

  double min_value() const { return _min; }
  void set_min(double min);
  double max_value() const { return _max; }
  void set_max(double max);
  double step() const { return _step; }
  void set_step(double step);
  double value() const { return _value; }
  void set_value(double value);
  void set_value_no_signal(double value);
  // Where the value lies between the bounds, 0–1.
  double get_as_ratio() const;
  void set_as_ratio(double ratio);

  Signal<double> value_changed;

 private:
  double _fit(double value) const;

  double _min = 0.0;
  double _max = 100.0;
  double _step = 1.0;
  double _value = 0.0;
};

}  // namespace eng
