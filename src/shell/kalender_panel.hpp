#pragma once
// KalenderPanel: the calendar panel the phone's "Kalender" app opens.
// For now it never opens; the panel comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

class KalenderPanel : public JendelaNanti {};

}  // namespace padaro
