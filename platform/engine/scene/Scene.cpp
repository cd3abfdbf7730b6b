/*
 * Builds scenes that take the stage's window size at creation, so the window should have its size
 * before that.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace engine {

Scene* Scene::create() {
    return makeInitialized<Scene>();
}

Scene* Scene::createWith(Node* content) {
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

bool Scene::init() {
    setContentSize(stage().getWindowSize());
    return Node::init();
}

} // namespace engine
