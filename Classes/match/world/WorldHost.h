#pragma once

#include "match/world/WorldTypes.h"

namespace vorlisk {

class Ball;
class Bow;
class Dart;
class Item;
class MyActor;
class SpikeSource;

/// All that the world asks of the screen that runs it: to put projectiles into play, and to tell
/// the other client. World objects find it through their map.
class WorldHost {
public:
    virtual ~WorldHost() = default;

    /// `NMDirect::None` stands for the thrower's own heading.
    virtual Dart* throwDart(MyActor& thrower, NMDirect direct) = 0;
    virtual Ball* throwBall(MyActor& thrower, NMDirect direct) = 0;
    virtual void shootArrow(Bow& bow) = 0;
    virtual void fallSpike(SpikeSource& source) = 0;

    /// A player of this client has caught the pickup.
    virtual void reportCatch(const Item& item) = 0;
};

} // namespace vorlisk
