#pragma once

#include "QXNodeUtils.h"
#include "engine/render/Program.h"

#include <memory>
#include <string>

namespace qx {

/// The sources of a named program of the engine's program cache. It rebuilds that program when the
/// GL context has been lost.
class Shader {
public:
    static std::unique_ptr<Shader> create(std::string name, std::string vertexSource,
                                          std::string fragmentSource);

    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Both give an assertion line and null for sources that do not compile.
    engine::Program* getProgram() const;
    engine::ProgramState* createProgramState() const;

    /// Compiles the cached program again, if there is one. It stays the same object.
    void rebind();

private:
    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    UniqueListener recreatedListener_;
};

} // namespace qx
