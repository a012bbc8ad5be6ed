#pragma once
// PenyimpananPanel: the stall's storage cupboard.
// For now it never opens; the window comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

class PenyimpananPanel : public JendelaNanti {};

}  // namespace padaro
