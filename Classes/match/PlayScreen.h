#pragma once

#include "QXLayoutBound.h"
#include "common/GameTypes.h"
#include "common/ListensOnStage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace vorlisk {

/// The screen of one match, which is played in the joined room.
class PlayScreen : public ListensOnStage<engine::Widget>, public qx::LayoutBound {
public:
    static PlayScreen* create() { return qx::createInstance<PlayScreen>(); }
    static PlayScreen* openNode() { return qx::openLayout<PlayScreen>("play_scene"); }

    PlayScreen* setMode(GameMode mode) {
        mode_ = mode;
        return this;
    }
    PlayScreen* setMapName(const std::string& name) {
        mapName_ = name;
        return this;
    }
    engine::Scene* createScene() { return engine::Scene::createWith(this); }

    GameMode getMode() const { return mode_; }
    const std::string& getMapName() const { return mapName_; }

private:
    std::string mapName_;
    GameMode mode_ = GameMode::Bot;
};

} // namespace vorlisk
