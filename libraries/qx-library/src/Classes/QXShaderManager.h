#pragma once

#include "QXShader.h"

#include <map>

namespace qx {

/// The shaders of the process, by name.
class ShaderManager {
public:
    static ShaderManager* getInstance();

    /// A name that is taken gives an assertion line, and keeps its first shader.
    void addShader(const std::string& name, std::string vertexSource, std::string fragmentSource);
    bool isAdded(const std::string& name) const { return shaders_.contains(name); }

    /// Both give an assertion line and null for an unknown name.
    engine::Program* getProgram(const std::string& name) const;
    engine::ProgramState* createProgramState(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<Shader>> shaders_;
};

} // namespace qx
