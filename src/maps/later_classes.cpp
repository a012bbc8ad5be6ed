/*
 * Registers nothing: the one function has an empty body.
 */
#include "maps/later_classes.hpp"

#include "engine/node_registry.hpp"

namespace padaro {

void register_later_classes() {}

}  // namespace padaro
