#pragma once
// META: a full slot meta as the cloud save service builds it, for the cloud backends' tests.
#include "engine/variant.hpp"

namespace padaro_test {

inline const eng::Dictionary META{{"hari_total", 31},     {"hari", 3},
                                  {"musim", 1},           {"fase", 2},
                                  {"cash", 125500},       {"nama", "Warung Sari"},
                                  {"waktu", 1767225600},  {"perangkat", "0123456789abcdef"},
                                  {"versi", "0.1b"}};

}  // namespace padaro_test
