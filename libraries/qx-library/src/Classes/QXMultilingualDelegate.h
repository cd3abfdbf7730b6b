#pragma once

#include "QXLanguageDelegate.h"
#include "engine/layout/LayoutHooks.h"

namespace qx {

/// The mix-in of a node whose text is named by the custom property "multilingual_key" of its
/// layout.
class MultilingualDelegate : public LanguageDelegate,
                             public engine::NodeLoadedListener,
                             public engine::MemberAssigner {
public:
    bool onAssignCustomProperty(engine::Object* target, std::string_view name,
                                const engine::Value& value) override;
    bool onAssignMember(engine::Object*, std::string_view, engine::Node*) override { return false; }
    void onNodeLoaded() override;
};

} // namespace qx
