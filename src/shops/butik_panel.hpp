#pragma once
// ButikPanel: the boutique.
// For now it never opens; the window comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

class ButikPanel : public JendelaNanti {};

}  // namespace padaro
