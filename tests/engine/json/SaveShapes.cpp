/*
 * Registers the eight reflected shape classes by name, one macro use for each.
 */
#include "engine/json/SaveShapes.h"

using namespace save_shapes;
ENGINE_REGISTER(ShapeClock)
ENGINE_REGISTER(ShapeCat)
ENGINE_REGISTER(ShapeItem)
ENGINE_REGISTER(ShapeLamp)
ENGINE_REGISTER(ShapeFeeder)
ENGINE_REGISTER(ShapeUnlistedItem)
ENGINE_REGISTER(ShapeText)
ENGINE_REGISTER(ShapePlayer)
