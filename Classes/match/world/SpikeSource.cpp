/*
 * Counts down and asks the map's host for a spike each time the interval runs out, the first time
 * after a full interval rather than at once.
 */
#include "match/world/SpikeSource.h"

#include "QXCreateInstance.h"
#include "match/world/WorldHost.h"

namespace vorlisk {

SpikeSource* SpikeSource::create(engine::Vec2 position, MyMap* map) {
    return qx::createInstance<SpikeSource>(&SpikeSource::initWithPosition, position, map);
}

bool SpikeSource::initWithPosition(engine::Vec2 position, MyMap* map) {
    if (!MySprite::init("", map)) {
        return false;
    }
    kind_ = ObjectKind::Prop;
    placeAt(position);
    return true;
}

void SpikeSource::onUpdate(float dt) {
    timer_ -= dt;
    if (timer_ > 0) {
        return;
    }
    timer_ = IntervalSeconds;
    // A map may have no host; the interval then passes without a spike.
    if (WorldHost* host = map_->getHost()) {
        host->fallSpike(*this);
    }
}

} // namespace vorlisk
