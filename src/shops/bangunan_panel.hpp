#pragma once
// BangunanPanel: the building-supply shop.
// For now it never opens; the window comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

class BangunanPanel : public JendelaNanti {};

}  // namespace padaro
