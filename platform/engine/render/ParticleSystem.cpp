/*
 * Runs a particle effect on the processor, from property list to quads. `initWithFile` checks the
 * list through `readRecipe`, loads the texture and starts. The scheduler then calls `update` on
 * each frame to send particles out, move them and remove the expired, and `draw` turns those left
 * into quads. `elapsed_` and `sent_` hold the progress of a run, which ends when all are sent and
 * none is left; `start` winds both back.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Numbers.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr int MaxCount = 10'000;
constexpr const char* UpdateKey = "particles";

std::uint8_t toChannel(float value) {
    // Clamped first, since converting a float far outside a byte's range is undefined. Fractions
    // are cut off: 127.5 becomes 127.
    return static_cast<std::uint8_t>(std::clamp<float>(value, 0, Opaque));
}

} // namespace

float ParticleSystem::Range::pick() const {
    // Stretches a random number between 0 and 1 over -1 to 1: with mean 10 and variance 4, 0.25
    // gives 10 + 4 * -0.5 = 8.
    return mean + variance * (2 * randomUnit() - 1);
}

std::optional<ParticleSystem::Recipe> ParticleSystem::readRecipe(const ValueMap& list) {
    const auto number = [&](const std::string& key) { return valueAt(list, key).asFloat(); };
    const auto range = [&](const std::string& key) {
        return Range{number(key), number(key + "Variance")};
    };
    Recipe recipe{.count = valueAt(list, "count").asInt(),
                  .duration = number("duration"),
                  .additive = valueAt(list, "additive").asBool(),
                  .lifetime = range("lifetime"),
                  .x = range("x"),
                  .y = range("y"),
                  .angle = range("angle"),
                  .speed = range("speed"),
                  .startSize = range("startSize"),
                  .endSize = range("endSize"),
                  .rotation = range("rotation"),
                  .spin = range("spin"),
                  .gravity = {number("gravityX"), number("gravityY")},
                  .drag = number("drag"),
                  .colors = {},
                  .startOpacity = list.contains("startOpacity") ? number("startOpacity") : 1,
                  .endOpacity = number("endOpacity")};
    for (const Value& entry : valueAt(list, "colors").asList()) {
        const auto rgb = parseNumbers<3>(entry.asString());
        if (!rgb) {
            return std::nullopt;
        }
        recipe.colors.push_back({toChannel((*rgb)[0]), toChannel((*rgb)[1]), toChannel((*rgb)[2])});
    }
    // `makeParticle` picks a colour by index, so the list must not stay empty.
    if (recipe.colors.empty()) {
        recipe.colors.push_back(White);
    }
    // The lifetime's mean alone is checked. With a large variance a particle may still get zero or
    // less, and `update` removes it in the frame that sent it.
    const bool isSound = recipe.count >= 1 && recipe.count <= MaxCount && recipe.lifetime.mean > 0;
    return isSound ? std::optional(recipe) : std::nullopt;
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return makeInitialized<ParticleSystem>(
        [&](ParticleSystem& system) { return system.initWithFile(file); });
}

bool ParticleSystem::initWithFile(const std::string& file) {
    const auto list = readPropertyList(file);
    if (!list) {
        return false;
    }
    const auto recipe = readRecipe(*list);
    const std::string picture = valueAt(*list, "texture").asString();
    if (!recipe || picture.empty()) {
        log::error("The particle file %s has a bad texture, count, lifetime or colour", file);
        return false;
    }
    texture_ = textures().load(picture);
    if (!texture_) {
        return false;
    }
    recipe_ = *recipe;
    reset();
    return true;
}

void ParticleSystem::start() {
    elapsed_ = 0;
    sent_ = 0;
    schedule(UpdateKey, Scheduler::EveryFrame, [this](float dt) { update(dt); });
}

void ParticleSystem::reset() {
    particles_.clear();
    start();
}

ParticleSystem::Particle ParticleSystem::makeParticle() const {
    const float angle = recipe_.angle.pick() * std::numbers::pi_v<float> / 180;
    return {.position = {recipe_.x.pick(), recipe_.y.pick()},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * recipe_.speed.pick(),
            .lifetime = recipe_.lifetime.pick(),
            .startSize = std::max(recipe_.startSize.pick(), 0.0f),
            .endSize = std::max(recipe_.endSize.pick(), 0.0f),
            .rotation = recipe_.rotation.pick(),
            .spin = recipe_.spin.pick(),
            .color = recipe_.colors[randomInt(0, static_cast<int>(recipe_.colors.size()) - 1)]};
}

void ParticleSystem::update(float dt) {
    elapsed_ += dt;
    // Once the duration is over the share is 1, which also avoids dividing by a duration of zero.
    // With a count of 100 over 2 seconds, half a second gives 0.25, and the loop catches up to 25
    // however long the frame was.
    const float share = elapsed_ < recipe_.duration ? elapsed_ / recipe_.duration : 1;
    for (; sent_ < recipe_.count * share; ++sent_) {
        particles_.push_back(makeParticle());
    }

    // The exponential makes the slowing independent of the frame rate: with a drag of 1, two steps
    // of half a second keep 0.607 * 0.607 = 0.368 of the speed, as one step of a second does.
    const float slowing = std::exp(-recipe_.drag * dt);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity = particle.velocity * slowing + recipe_.gravity * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    // Whatever stays is younger than its lifetime, so `draw` can divide by the lifetime and gets a
    // progress below 1.
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });

    // `sent_` meets the count exactly, as it climbs by one and the share ends at 1. Removal comes
    // last because leaving the parent may end this object's life.
    if (sent_ == recipe_.count && particles_.empty()) {
        unschedule(UpdateKey);
        if (removeWhenFinished_) {
            removeFromParent();
        }
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (particles_.empty()) {
        return;
    }
    const Material material{.texture = texture_, .additive = recipe_.additive};
    const Size pixels = texture_->getPixelSize();
    // Scaled to a width of 1, so that a particle's size is its width and the height follows the
    // picture: 64 x 32 pixels become 1 x 0.5.
    const Size shape = pixels / pixels.width;
    const Color4 tint = getDisplayedColor();
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifetime;
        const float size = std::lerp(particle.startSize, particle.endSize, progress);
        const float opacity = std::lerp(recipe_.startOpacity, recipe_.endOpacity, progress);
        renderer.drawQuad(
            material,
            nodeToWorld * Transform::placing(particle.position, particle.rotation, {size, size}),
            {-shape.center(), shape}, {{}, pixels},
            Color4(particle.color, toChannel(opacity * Opaque)) * tint);
    }
}

} // namespace engine
