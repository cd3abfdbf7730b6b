#pragma once

#include "engine/core/Value.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Sends out particles from its position, as a property list describes them:
///
///     texture              a picture file, found through the search paths
///     count                how many particles are sent out, from 1 to 10,000 ...
///     duration             ... evenly over so many seconds; 0 sends all at once
///     additive             true for particles that add light
///     lifetime*            seconds
///     x*, y*               where a particle starts, in points
///     angle*, speed*       degrees anticlockwise from the right; points a second
///     gravityX, gravityY   points a second squared
///     drag                 the share of its speed that a particle loses in a second, roughly
///     startSize*, endSize* its width in points
///     rotation*, spin*     degrees at the start; degrees a second
///     colors               an array of "r g b" (0 to 255), of which each particle takes one
///     startOpacity, endOpacity   0 to 1; without them, from 1 to 0
///
/// A key with a star may have a partner such as `speedVariance`: the value then varies by up to
/// that much either way. Any other number that is left out is zero.
class ParticleSystem : public Node {
public:
    /// A system that has started. On failure: one error line, and null.
    static ParticleSystem* create(const std::string& file);

    bool initWithFile(const std::string& file);

    std::string getDescription() const override { return "ParticleSystem"; }

    /// Sends the particles out from the first one on; those in the air fly on.
    void start();
    /// Takes the particles in the air away, and starts.
    void reset();
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }
    std::size_t getParticleCount() const { return particles_.size(); }

protected:
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    struct Range {
        float mean = 0;
        float variance = 0;

        float pick() const;
    };

    struct Recipe {
        int count = 0;
        float duration = 0;
        bool additive = false;
        Range lifetime, x, y, angle, speed, startSize, endSize, rotation, spin;
        Vec2 gravity;
        float drag = 0;
        std::vector<Color3> colors;
        float startOpacity = 1;
        float endOpacity = 0;
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        Color3 color;
    };

    static std::optional<Recipe> readRecipe(const ValueMap& list);
    void update(float dt);
    Particle makeParticle() const;

    Recipe recipe_;
    Handle<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    int sent_ = 0;
    bool removeWhenFinished_ = false;
};

} // namespace engine
