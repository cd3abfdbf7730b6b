#pragma once

#include "QXLayoutBound.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Widget.h"

#include <array>

namespace vorlisk {

class Character;

/// A large, moving picture of a character. Seven have a skeleton of their own in the layout; the
/// others are skins of a common one.
class SelectionCharacterView : public engine::Widget, public qx::LayoutBound {
public:
    static SelectionCharacterView* create() { return qx::createInstance<SelectionCharacterView>(); }
    static SelectionCharacterView* openNode() {
        return qx::openLayout<SelectionCharacterView>("selection_character_view");
    }

    SelectionCharacterView* setCharacter(const Character& character);

private:
    struct OwnAnimation {
        const char* characterName;
        const char* memberName;
        engine::SkeletonNode* node = nullptr;
    };

    bool bindMember(const MemberBinding& binding) override;

    engine::SkeletonNode* commonAnimation_ = nullptr;
    std::array<OwnAnimation, 7> ownAnimations_{{
        {"Cowgirl", "cowgirlAnimation"},
        {"Frankeinstein", "frankAnimation"},
        {"Robot", "robotAnimation"},
        {"Rocco Brandt", "roccoBrandtAnimation"},
        {"Tracy", "tracyAnimation"},
        {"Joker", "jokerAnimation"},
        {"Rose", "roseAnimation"},
    }};
};

} // namespace vorlisk
