#pragma once
// LemariPanel: the wardrobe.
// For now it never opens; the window comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

class LemariPanel : public JendelaNanti {};

}  // namespace padaro
