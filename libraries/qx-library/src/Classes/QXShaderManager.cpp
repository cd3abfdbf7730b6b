#include "QXShaderManager.h"

#include "engine/core/Assert.h"
#include "engine/core/Immortal.h"

namespace qx {

ShaderManager* ShaderManager::getInstance() {
    return &engine::immortal<ShaderManager>();
}

void ShaderManager::addShader(const std::string& name, std::string vertexSource,
                              std::string fragmentSource) {
    if (ENGINE_ASSERT(!isAdded(name))) {
        shaders_[name] = Shader::create(name, std::move(vertexSource), std::move(fragmentSource));
    }
}

engine::Program* ShaderManager::getProgram(const std::string& name) const {
    return ENGINE_ASSERT(isAdded(name)) ? shaders_.at(name)->getProgram() : nullptr;
}

engine::ProgramState* ShaderManager::createProgramState(const std::string& name) const {
    return ENGINE_ASSERT(isAdded(name)) ? shaders_.at(name)->createProgramState() : nullptr;
}

} // namespace qx
