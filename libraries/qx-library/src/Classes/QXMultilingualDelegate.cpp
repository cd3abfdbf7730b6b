/*
 * Takes the text's key from a custom property while the layout loads, and checks in onNodeLoaded
 * that a key has been set by then.
 */
#include "QXMultilingualDelegate.h"

#include "engine/core/Assert.h"

namespace qx {

bool MultilingualDelegate::onAssignCustomProperty(engine::Object* target, std::string_view name,
                                                  const engine::Value& value) {
    if (dynamic_cast<MultilingualDelegate*>(target) == this && name == "multilingual_key") {
        ENGINE_ASSERT(value.getType() == engine::Value::Type::String);
        setKey(value.asString());
    }
    return false;
}

void MultilingualDelegate::onNodeLoaded() {
    ENGINE_ASSERT(hasKey());
}

} // namespace qx
