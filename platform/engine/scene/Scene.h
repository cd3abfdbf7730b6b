#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen's tree, as large as the window.
class Scene : public Node {
public:
    static Scene* create();
    /// A scene that holds one node.
    static Scene* createWith(Node* content);

    bool init() override;
};

} // namespace engine
