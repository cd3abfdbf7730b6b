#pragma once

#include "QXHsvProtocol.h"
#include "engine/render/Scale9Sprite.h"

namespace qx {

/// A new state of the program that multiplies each texel by the matrix in its uniform "u_hsv".
engine::ProgramState* createHsvProgramState();

/// A scale-9 sprite that can be greyed, tinted and brightened without another picture.
class Scale9SpriteWithHsv : public engine::Scale9Sprite, public HsvProtocol {
public:
    static Scale9SpriteWithHsv* create();
    static Scale9SpriteWithHsv* create(const std::string& file);
    static Scale9SpriteWithHsv* create(const std::string& file, const engine::Rect& rect);
    static Scale9SpriteWithHsv* createWithSpriteFrame(engine::SpriteFrame* frame);
    static Scale9SpriteWithHsv* createWithSpriteFrameName(std::string_view name);

    bool init() override;

    /// Ignores every state but its own.
    void setProgramState(engine::ProgramState* state) override;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& nodeToWorld) override;

private:
    engine::ProgramState* createState();

    engine::Handle<engine::ProgramState> hsvState_;
};

} // namespace qx
