#pragma once
// KafePanel: the café.
// For now it never opens; the window comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

class KafePanel : public JendelaNanti {};

}  // namespace padaro
