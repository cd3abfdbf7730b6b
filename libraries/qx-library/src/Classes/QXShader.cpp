#include "QXShader.h"

#include "engine/core/Assert.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Renderer.h"

namespace qx {
namespace {

/// Ahead of the nodes, which may want to use their programs at once.
constexpr int RebindPriority = -1;

} // namespace

std::unique_ptr<Shader> Shader::create(std::string name, std::string vertexSource,
                                       std::string fragmentSource) {
    return std::make_unique<Shader>(std::move(name), std::move(vertexSource),
                                    std::move(fragmentSource));
}

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      recreatedListener_(
          listenFor(engine::RendererRecreatedEvent, RebindPriority, [this] { rebind(); })) {}

engine::Program* Shader::getProgram() const {
    if (engine::Program* cached = engine::programs().find(name_)) {
        return cached;
    }
    engine::Program* program = engine::Program::create(vertexSource_, fragmentSource_);
    if (!ENGINE_ASSERT(program->link())) {
        return nullptr;
    }
    engine::programs().add(name_, program);
    return program;
}

engine::ProgramState* Shader::createProgramState() const {
    return engine::ProgramState::create(getProgram());
}

void Shader::rebind() {
    if (engine::Program* program = engine::programs().find(name_)) {
        program->reset(vertexSource_, fragmentSource_);
        program->link();
    }
}

} // namespace qx
