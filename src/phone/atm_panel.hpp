#pragma once
// AtmPanel: the ATM.
// For now it never opens; the window comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

class AtmPanel : public JendelaNanti {};

}  // namespace padaro
