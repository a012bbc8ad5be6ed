#pragma once
// HadiahPanel: the gift shop.
// For now it never opens; the window comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

class HadiahPanel : public JendelaNanti {};

}  // namespace padaro
