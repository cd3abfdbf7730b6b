#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Matrix.h"
#include "engine/render/GlObject.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

/// A pair of GLSL ES shaders, compiled when it is first needed and again after the context was
/// lost. The renderer feeds it, with premultiplied colours:
///
///     attribute vec4 a_position;    uniform mat4 u_projection;
///     attribute vec2 a_texCoord;    uniform sampler2D u_texture;
///     attribute vec4 a_color;
class Program : public Object {
public:
    enum Attribute : unsigned { PositionAttribute, TexCoordAttribute, ColorAttribute };

    /// The vertex stage of the engine's own programs. It passes on `v_texCoord` and `v_color`.
    static const char* const PlainVertexSource;

    /// Does not touch GL.
    static Program* create(std::string vertexSource, std::string fragmentSource);

    /// Throws the compiled program away, and takes these sources for the next one.
    void reset(std::string vertexSource, std::string fragmentSource);
    /// Compiles and links now, making the context if need be. Sources that fail give one error
    /// line with the compiler's words, and false from then on; what uses them is not drawn.
    bool link();

    /// For the renderer: makes this the current program. False when it does not link.
    bool use();
    /// These act on the current program, so they belong in a uniform callback.
    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, const Matrix& value);

private:
    int locate(const std::string& uniform) const;

    std::string vertexSource_;
    std::string fragmentSource_;
    bool failed_ = false;
    GlObject object_{GlObject::Kind::Program};
};

/// A program with one node's values for its uniforms.
class ProgramState : public Object {
public:
    /// Calls `program.setUniform(name, ...)`.
    using UniformCallback = std::function<void(Program& program, const std::string& name)>;

    /// Null for null.
    static ProgramState* create(Program* program);

    explicit ProgramState(Program* program) : program_(program) {}

    Program* getProgram() const { return program_; }
    /// The callback runs each time that something is drawn with this state.
    void setUniformCallback(const std::string& name, UniformCallback callback);

    /// For the renderer: runs the callbacks.
    void applyUniforms() const;
    /// Whether what is drawn with the two states can go into one draw call.
    bool batchesWith(const ProgramState& other) const;

private:
    Handle<Program> program_;
    std::map<std::string, UniformCallback> callbacks_;
};

} // namespace engine
