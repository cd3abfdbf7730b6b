#pragma once

#include "engine/render/Program.h"

namespace engine {

/// Programs by name, kept for the life of the process.
class ProgramCache {
public:
    /// Null when there is none.
    Program* find(std::string_view name) const;
    void add(const std::string& name, Program* program);

    /// Draws a sprite in shades of grey: `sprite->setProgramState(programs().getGrayscale())`.
    ProgramState* getGrayscale();

    // The renderer's own
    ProgramState* getTextured();
    ProgramState* getSolid();
    /// Leaves out the pixels whose alpha is not above the uniform `u_threshold`.
    ProgramState* getAlphaTested();

private:
    std::map<std::string, Handle<Program>, std::less<>> programs_;
    Handle<ProgramState> grayscale_;
    Handle<ProgramState> textured_;
    Handle<ProgramState> solid_;
    Handle<ProgramState> alphaTested_;
};

ProgramCache& programs();

} // namespace engine
