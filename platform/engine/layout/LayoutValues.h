#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "engine/layout/LayoutFile.h"
#include "engine/layout/Property.h"

/// Parses the value of a layout property as one kind or another. Each throws LayoutError.
namespace engine::layoutValue {

float toFloat(const LayoutProperty& property);
int toInteger(const LayoutProperty& property);
std::uint8_t toByte(const LayoutProperty& property);
bool toCheck(const LayoutProperty& property);
Color3 toColor(const LayoutProperty& property);
/// Two lengths, whose percentages refer to the container.
Vec2 toPoint(const LayoutProperty& property, Size container);
Size toSize(const LayoutProperty& property, Size container);
/// The index of the word among the labels.
int toLabel(const LayoutProperty& property, LabeledProperty::Labels labels);
/// A number or a truth value where it reads as one and has no quotes, and otherwise a text.
Value toValue(const LayoutProperty& property);

} // namespace engine::layoutValue
