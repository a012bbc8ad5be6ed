#pragma once
// The map-object classes of the lighting: "DayNightCycle" (the tint, in a map's "Root" layer)
// and "TimeLight" (lamps), with their settings read from the objects' custom properties.
// Called once at start-up, before any map is built.
namespace padaro {

void register_world_classes();

}  // namespace padaro
