#pragma once
// Map object classes whose behaviour comes later (fishing and insect spots, jobs, lessons …):
// maps place them already, and they load as placeholders that keep their settings, without a
// warning, until their classes are registered.
namespace padaro {

void register_later_classes();

}  // namespace padaro
