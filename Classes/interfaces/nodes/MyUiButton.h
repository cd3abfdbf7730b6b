#pragma once

#include "QXCreateInstance.h"
#include "QXUiButtonLoader.h"
#include "engine/ui/Button.h"

namespace vorlisk {

/// A button that clicks as soon as it is pressed.
class MyUiButton : public engine::Button {
public:
    static MyUiButton* create() { return qx::createInstance<MyUiButton>(); }

protected:
    void onPressStateChangedToPressed() override;
};

class MyUiButtonLoader : public qx::UiButtonLoader {
public:
    static MyUiButtonLoader* loader();

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader& reader) override;
};

} // namespace vorlisk
