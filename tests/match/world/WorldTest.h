#pragma once

#include "match/world/Ball.h"
#include "match/world/Dart.h"
#include "match/world/WorldHost.h"
#include "support/game/GameTest.h"
#include "support/game/TestLevel.h"

#include <map>

namespace test {

/// A level as rows of text, from the top: '#' is unbreakable, 'o' a brick and '%' a crackable one.
/// Short rows are filled up with empty tiles, and empty rows are put on top.
using Rows = std::vector<std::string>;

/// The match world on a small level of the test's own, ticked as a bot match ticks it, but without
/// a screen or a server.
class WorldTest : public GameTest, public vorlisk::WorldHost {
protected:
    static constexpr int Columns = TestLevel::Columns;
    static constexpr int Height = 24;
    static inline const std::string Floor = std::string(Columns, '#');

    enum class Opponent { Remote, Bot };
    using Guidance = std::map<std::pair<int, int>, int>;

    WorldTest();

    /// Writes "map/tutorial.tmx".
    void writeLevel(const Rows& rows, const Guidance& guidance = {});
    /// Starts afresh on that level, with two players who never block.
    void load(const Rows& rows, engine::Vec2 mine, engine::Vec2 theirs = {310, 20},
              Opponent opponent = Opponent::Remote, const Guidance& guidance = {});

    /// Level objects, from lengths in points. A path's first point is its origin.
    static engine::ValueMap box(const engine::Rect& rect, const char* type = "",
                                const char* name = "");
    static engine::ValueMap path(const std::vector<engine::Vec2>& points, const char* type = "");

    template <class T>
    T* spawn(T* object) {
        (object->getKind() == vorlisk::ObjectKind::Platform ? platforms : world)->addChild(object);
        objects.emplace_back(object);
        return object;
    }
    vorlisk::Dart* launch(const std::string& picture, engine::Vec2 start, engine::Vec2 end,
                          vorlisk::MyActor* owner = nullptr, bool slow = false);
    /// Steps until the condition holds, and counts the steps; -1 when it never does.
    static int ticksUntil(const std::function<bool()>& condition, int limit = 900);
    static void setDefense(vorlisk::Player* player, float percent);

    vorlisk::Dart* throwDart(vorlisk::MyActor& thrower, vorlisk::NMDirect direct) override;
    vorlisk::Ball* throwBall(vorlisk::MyActor& thrower, vorlisk::NMDirect direct) override;
    void shootArrow(vorlisk::Bow& bow) override;
    void fallSpike(vorlisk::SpikeSource& source) override;
    void reportCatch(const vorlisk::Item&) override { ++catches; }

    engine::Node* world = nullptr;
    engine::Node* platforms = nullptr;
    vorlisk::MyMap* map = nullptr;
    vorlisk::Player* me = nullptr;
    vorlisk::Player* other = nullptr;
    vorlisk::Robot* bot = nullptr;
    vorlisk::Rivals rivals;
    std::vector<engine::Handle<vorlisk::MySprite>> objects;
    /// All that were ever launched, the gone ones too.
    std::vector<engine::Handle<vorlisk::MySprite>> projectiles;
    int catches = 0;
    /// False is player 2's client, where the objects follow what the test reports.
    bool simulatesObjects = true;

private:
    void tick(float dt);
    template <class T>
    T* addProjectile(T* projectile);
};

testing::Matcher<engine::Vec2> IsAbout(engine::Vec2 expected, float tolerance = 0.01f);

} // namespace test
