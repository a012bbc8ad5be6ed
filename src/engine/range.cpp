/*
 * Passes each new value through _fit, and refits the current one when a bound or the step changes,
 * so listeners hear of any shift.
 */
#include "engine/range.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

double Range::_fit(double v) const {
  // From 0 to 10 in steps of 4, 9 becomes 8, while 10 rounds up to 12 and is clamped back to 10.
  if (_step > 0) v = _min + std::round((v - _min) / _step) * _step;
  return std::clamp(v, _min, std::max(_min, _max));
}

void Range::set_min(double min) {
  _min = min;
  set_value(_value);
}

void Range::set_max(double max) {
  _max = max;
  set_value(_value);
}

void Range::set_step(double step) {
  _step = std::max(step, 0.0);
  set_value(_value);
}

void Range::set_value(double value) {
  double v = _fit(value);
  if (v == _value) return;
  _value = v;
  value_changed.emit(v);
}

void Range::set_value_no_signal(double value) { _value = _fit(value); }

double Range::get_as_ratio() const {
  // An empty range reads as 0, which also avoids dividing by zero.
  if (_max <= _min) return 0.0;
  return std::clamp((_value - _min) / (_max - _min), 0.0, 1.0);
}

void Range::set_as_ratio(double ratio) { set_value(_min + std::clamp(ratio, 0.0, 1.0) * (_max - _min)); }

}  // namespace eng
