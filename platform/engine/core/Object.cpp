#include "engine/core/Object.h"

#include "engine/core/Immortal.h"

#include <vector>

namespace engine {
namespace {

struct Pool {
    std::vector<const Object*> objects;
};

std::size_t liveCount = 0;

} // namespace

Object::Object() {
    ++liveCount;
}

Object::~Object() {
    --liveCount;
}

void Object::release() const {
    if (references_ > 1) {
        --references_;
        return;
    }
    // The count stays at one, so a handle taken and dropped by a destructor can't delete it twice.
    delete this;
}

void Object::autorelease() const {
    immortal<Pool>().objects.push_back(this);
}

std::size_t Object::getLiveCount() {
    return liveCount;
}

void drainAutoreleasePool() {
    auto& pool = immortal<Pool>().objects;
    // A destructor may autorelease more.
    while (!pool.empty()) {
        for (const Object* object : std::exchange(pool, {})) {
            object->release();
        }
    }
}

} // namespace engine
