#pragma once

#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

namespace vorlisk {

/// Shows an actor's taunt for a moment. Its position is the tip of its tail.
class SpeechBubble : public engine::Sprite {
public:
    /// Null without its pictures.
    static SpeechBubble* create();
    bool init() override;

    void say(const std::string& text);
    void pointAt(engine::Vec2 position);

private:
    engine::Scale9Sprite* background_ = nullptr;
    engine::Label* label_ = nullptr;
};

} // namespace vorlisk
