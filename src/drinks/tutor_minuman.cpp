#include "drinks/tutor_minuman.hpp"

namespace padaro {

eng::Task<> TutorMinuman::jalankan(eng::SceneTree&) { co_return; }

}  // namespace padaro
