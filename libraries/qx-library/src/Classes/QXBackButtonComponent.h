#pragma once

#include "QXNodeUtils.h"
#include "engine/scene/Component.h"

namespace qx {

/// Turns the back key into a callback for the node that carries it, and keeps the key from the
/// nodes behind.
class BackButtonComponent : public engine::Component {
public:
    using Callback = std::function<void()>;

    static BackButtonComponent* create(Callback callback);
    bool initWithCallback(Callback callback);

    void onAdd() override;
    void onRemove() override;

private:
    void onKeyReleased(engine::Key key, engine::Event& event);

    UniqueListener listener_;
    Callback callback_;
};

} // namespace qx
