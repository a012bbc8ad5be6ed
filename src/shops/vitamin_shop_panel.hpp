#pragma once
// VitaminShopPanel: the vitamin shop at the health post.
// For now it never opens; the window comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

struct VitaminShopPanel : JendelaNanti {
  static constexpr const char* JUDUL = "Apotek Puskesmas";
};

}  // namespace padaro
