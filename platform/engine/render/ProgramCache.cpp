/*
 * Keeps programs for shared use. Those that callers name sit in a map, the built-in ones in
 * handles of their own, which `find` does not search. Each built-in getter goes through
 * `madeOnce`, which joins the preamble and the getter's `main` on the first call and gives the
 * same state from then on.
 */
#include "engine/render/ProgramCache.h"

#include "engine/core/Immortal.h"

namespace engine {
namespace {

// Texture coordinates need more than the 11 bits that a driver may give to medium precision.
constexpr const char* FragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_color;
)";

ProgramState* madeOnce(Handle<ProgramState>& state, const char* fragmentMain) {
    if (!state) {
        state = ProgramState::create(Program::create(Program::PlainVertexSource,
                                                     std::string(FragmentPreamble) + fragmentMain));
    }
    return state;
}

} // namespace

Program* ProgramCache::find(std::string_view name) const {
    const auto found = programs_.find(name);
    return found != programs_.end() ? found->second.get() : nullptr;
}

void ProgramCache::add(const std::string& name, Program* program) {
    // A name that is already there gets the new program, and the map lets go of the old one.
    programs_[name] = program;
}

ProgramState* ProgramCache::getGrayscale() {
    // The weights add up to 1, so a grey keeps its brightness. A weighted sum of premultiplied
    // channels is itself premultiplied, so alpha passes through unchanged.
    return madeOnce(grayscale_, R"(
        void main() {
            vec4 color = texture2D(u_texture, v_texCoord) * v_color;
            gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.a);
        }
    )");
}

ProgramState* ProgramCache::getTextured() {
    return madeOnce(textured_,
                    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }");
}

ProgramState* ProgramCache::getSolid() {
    return madeOnce(solid_, "void main() { gl_FragColor = v_color; }");
}

ProgramState* ProgramCache::getAlphaTested() {
    // A discarded pixel leaves the stencil alone too, which lets the renderer cut a stencil shape
    // along a picture's alpha.
    return madeOnce(alphaTested_, R"(
        uniform float u_threshold;
        void main() {
            gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
            if (gl_FragColor.a <= u_threshold) {
                discard;
            }
        }
    )");
}

ProgramCache& programs() {
    return immortal<ProgramCache>();
}

} // namespace engine
