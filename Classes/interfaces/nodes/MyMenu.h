#pragma once

#include "engine/layout/BaseLoaders.h"
#include "engine/ui/Menu.h"

namespace vorlisk {

/// A menu that clicks, with a few more ways to tune how it takes a touch.
class MyMenu : public engine::Menu {
public:
    static MyMenu* create(bool swallowTouches);
    static MyMenu* create(float extendX, float extendY, bool swallowTouches);

    void setTouchIsSwallowTouches(bool swallow) { listenForTouches(swallow); }
    /// Only touches that begin inside this rectangle of the world count, unless it has no width.
    void setTouchFrame(const engine::Rect& frame) { touchFrame_ = frame; }
    /// A factor above one widens the area in which an item can be touched.
    void setExtend(float x, float y) { extend_ = {x, y}; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    bool clicks = true;
    bool activatesOnPress = false;
    bool ignoresBottomEdge = false;
    bool cancelsOnMove = false;
    bool dimsPressedItem = false;

protected:
    engine::Rect getTouchArea(const engine::MenuItem& item) const override;

private:
    bool accepts(engine::Vec2 location) const;
    void click() const;
    void undimSelectedItem();

    engine::Vec2 extend_;
    engine::Rect touchFrame_;
};

class MyMenuLoader : public engine::MenuLoader {
public:
    static MyMenuLoader* loader();

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader& reader) override;
};

} // namespace vorlisk
