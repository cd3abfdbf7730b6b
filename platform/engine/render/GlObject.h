#pragma once

namespace engine {

/// Owns the name of a GL object. The name is forgotten when its context is lost, which tells the
/// owner to make the object again.
class GlObject {
public:
    enum class Kind { Texture, Program, Framebuffer, Renderbuffer };

    explicit GlObject(Kind kind) : kind_(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { reset(); }

    /// Zero when there is no object in the current context.
    unsigned get() const;
    /// Makes a new object in place of the old one, and gives its name.
    unsigned generate();
    void reset();

private:
    Kind kind_;
    unsigned name_ = 0;
    int context_ = 0;
};

} // namespace engine
