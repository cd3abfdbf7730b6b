/*
 * Compiles pairs of shaders on demand and hands values to their uniforms. `create` and `reset`
 * just store the sources. `use` calls `link` when there is no compiled object and then makes the
 * program current, which must happen before `setUniform`. `failed_` remembers a broken pair until
 * `reset`. `ProgramState` adds callbacks that set the uniforms for one user of a program.
 */
#include "engine/render/Program.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

std::string readInfoLog(GLuint object, decltype(&glGetShaderInfoLog) getInfoLog) {
    std::array<char, 1024> text{};
    getInfoLog(object, text.size(), nullptr, text.data());
    // The log ends up in a single error line, which newlines would break apart.
    std::ranges::replace(text, '\n', ' ');
    return text.data();
}

/// Gives the compiler's words.
std::string attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string words = readInfoLog(shader, glGetShaderInfoLog);
    // GL just marks an attached shader for deletion, and frees it along with the program.
    glDeleteShader(shader);
    return words;
}

} // namespace

const char* const Program::PlainVertexSource = R"(
    attribute vec4 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    uniform mat4 u_projection;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        gl_Position = u_projection * a_position;
        v_texCoord = a_texCoord;
        v_color = a_color;
    }
)";

Program* Program::create(std::string vertexSource, std::string fragmentSource) {
    auto* program = make<Program>();
    program->reset(std::move(vertexSource), std::move(fragmentSource));
    return program;
}

void Program::reset(std::string vertexSource, std::string fragmentSource) {
    vertexSource_ = std::move(vertexSource);
    fragmentSource_ = std::move(fragmentSource);
    failed_ = false;
    object_.reset();
}

bool Program::link() {
    // Preparing comes first: it may announce a new context, whose listeners link programs.
    if (!renderer().prepare() || failed_) {
        return false;
    }
    if (object_.get() != 0) {
        return true;
    }
    const GLuint program = object_.generate();
    std::string words = attachShader(program, GL_VERTEX_SHADER, vertexSource_);
    words += attachShader(program, GL_FRAGMENT_SHADER, fragmentSource_);
    // Locations take effect at the next link, so they are bound before it. The renderer feeds its
    // vertices by these numbers.
    glBindAttribLocation(program, PositionAttribute, "a_position");
    glBindAttribLocation(program, TexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, ColorAttribute, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    // A stage that did not compile makes the link fail too, so this one status covers both
    // shaders.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log::error("A shader program does not compile: %s%s", words,
                   readInfoLog(program, glGetProgramInfoLog));
        object_.reset();
        // Without this, each attempt to draw would compile the same broken sources and log them
        // again.
        failed_ = true;
    }
    return !failed_;
}

bool Program::use() {
    if (object_.get() == 0 && !link()) {
        return false;
    }
    glUseProgram(object_.get());
    return true;
}

int Program::locate(const std::string& uniform) const {
    // A name that the program lacks gives -1, which GL's uniform calls ignore, so the renderer can
    // offer its values to programs that don't use them.
    return glGetUniformLocation(object_.get(), uniform.c_str());
}

void Program::setUniform(const std::string& name, float value) {
    glUniform1f(locate(name), value);
}

void Program::setUniform(const std::string& name, const Matrix& value) {
    // ES 2 accepts no transposing here, so the values must lie column by column.
    glUniformMatrix4fv(locate(name), 1, GL_FALSE, value.m.data());
}

ProgramState* ProgramState::create(Program* program) {
    return program ? make<ProgramState>(program) : nullptr;
}

void ProgramState::setUniformCallback(const std::string& name, UniformCallback callback) {
    callbacks_[name] = std::move(callback);
}

void ProgramState::applyUniforms() const {
    for (const auto& [name, callback] : callbacks_) {
        callback(*program_, name);
    }
}

bool ProgramState::batchesWith(const ProgramState& other) const {
    // Callbacks may set different values, so two states that have some stay apart even with the
    // same program. A state always goes with itself.
    return this == &other ||
           (program_ == other.program_ && callbacks_.empty() && other.callbacks_.empty());
}

} // namespace engine
