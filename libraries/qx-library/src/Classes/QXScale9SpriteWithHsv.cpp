#include "QXScale9SpriteWithHsv.h"

#include "QXCreateInstance.h"
#include "QXShaderManager.h"

namespace qx {
namespace {

constexpr const char* HsvProgramName = "qx_hsv_program";

// Texels are premultiplied. Leaving their alpha where the matrix expects a 1 scales what it adds by
// the same amount, so that a brightened picture does not glow where it is transparent.
constexpr const char* HsvFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform mat4 u_hsv;
varying vec2 v_texCoord;
varying lowp vec4 v_color;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 changed = clamp((u_hsv * texel).rgb, 0.0, texel.a);
    gl_FragColor = vec4(changed, texel.a) * v_color;
}
)";

template <class Initializer>
Scale9SpriteWithHsv* createWithPicture(Initializer setPicture) {
    return createInstance<Scale9SpriteWithHsv>(
        [&](Scale9SpriteWithHsv* sprite) { return setPicture(*sprite) && sprite->init(); });
}

} // namespace

engine::ProgramState* createHsvProgramState() {
    ShaderManager* shaders = ShaderManager::getInstance();
    if (!shaders->isAdded(HsvProgramName)) {
        shaders->addShader(HsvProgramName, engine::Program::PlainVertexSource, HsvFragmentSource);
    }
    return shaders->createProgramState(HsvProgramName);
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create() {
    return createInstance<Scale9SpriteWithHsv>();
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file) {
    return createWithPicture([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file,
                                                 const engine::Rect& rect) {
    return createWithPicture([&](Sprite& sprite) { return sprite.initWithFile(file, rect); });
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return createWithPicture([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrameName(std::string_view name) {
    return createWithPicture([&](Sprite& sprite) { return sprite.initWithSpriteFrameName(name); });
}

bool Scale9SpriteWithHsv::init() {
    if (!Scale9Sprite::init()) {
        return false;
    }
    hsvState_ = createState();
    setProgramState(hsvState_);
    return true;
}

engine::ProgramState* Scale9SpriteWithHsv::createState() {
    engine::ProgramState* state = createHsvProgramState();
    if (state) {
        state->setUniformCallback("u_hsv",
                                  [this](engine::Program& program, const std::string& name) {
                                      program.setUniform(name, getHsvMatrix());
                                  });
    }
    return state;
}

void Scale9SpriteWithHsv::setProgramState(engine::ProgramState* state) {
    if (state == hsvState_) {
        Scale9Sprite::setProgramState(state);
    }
}

void Scale9SpriteWithHsv::draw(engine::Renderer& renderer, const engine::Transform& nodeToWorld) {
    updateMatrix();
    Scale9Sprite::draw(renderer, nodeToWorld);
}

} // namespace qx
