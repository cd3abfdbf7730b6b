#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Renderer;

/// An element of the scene graph: a placed box that owns its children and runs actions and
/// scheduled callbacks while it is on stage.
class Node : public Object {
public:
    /// Always in drawing order: by z-order, then by time of arrival.
    using Children = std::vector<Handle<Node>>;

    static constexpr int NoTag = -1;

    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// What kind of node this is, for a log line or a debugger.
    virtual std::string getDescription() const { return "Node"; }

    // The tree

    Node* getParent() const { return parent_; }
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Takes the child off stage and, with `cleanUp`, ends its actions and scheduled callbacks.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeAllChildren();
    /// May destroy this node.
    void removeFromParent();
    const Children& getChildren() const { return getChildHolder().children_; }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;

    /// A protected child is a part of this node: it is drawn and staged like any child, but is
    /// not listed with the others and not removed with them.
    void addProtectedChild(Node* child, int zOrder = 0);
    const Children& getProtectedChildren() const { return protectedChildren_; }

    int getZOrder() const { return zOrder_; }
    /// Children with a negative z-order are drawn behind their parent.
    void setZOrder(int zOrder);

    /// Calls the function on this node and all below it, protected ones too, in drawing order.
    /// The function must not change the tree.
    void forEachInTree(const std::function<void(Node&)>& function);

    // Placement

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    /// The position as fractions of the parent's size.
    Vec2 getNormalizedPosition() const;
    /// Keeps the node at these fractions, whatever the parent's size, until `setPosition`.
    void setNormalizedPosition(Vec2 fractions);

    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    /// The point of the box, in fractions of its size, that lies at the position and about which
    /// the node scales and turns.
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Vec2 anchorPoint);
    /// When set, the position is that of the box's bottom left corner instead.
    void setIgnoreAnchorForPosition(bool ignore);

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    /// In degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);

    const Transform& getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 toWorldSpace(Vec2 localPoint) const;
    Vec2 toNodeSpace(Vec2 worldPoint) const;
    /// The upright rectangle around the box, in the parent's space.
    Rect getBoundingBox() const;

    // Appearance

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    Color3 getColor() const { return color_; }
    void setColor(Color3 color) { color_ = color; }
    std::uint8_t getOpacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// Whether the children are tinted by this node's colour, and faded by its opacity.
    /// Protected children always are.
    virtual void setCascadeColor(bool cascade) { cascadesColor_ = cascade; }
    virtual void setCascadeOpacity(bool cascade) { cascadesOpacity_ = cascade; }
    /// The colour and opacity to draw with, after cascading.
    Color4 getDisplayedColor() const;

    /// Draws this node and its children, if it is visible.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);

    // Life on stage. An override of a hook calls its base.

    bool isOnStage() const { return onStage_; }
    virtual void onEnter();
    /// After the fade that brought the scene in; right after `onEnter` when there is none.
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStarted();
    virtual void onExit();
    /// Ends the actions and scheduled callbacks of this node and all below it.
    virtual void cleanUp();

    /// Stops the actions, scheduled callbacks and listeners of this node, and not its children's.
    /// Entering the stage resumes a node, and leaving it pauses it.
    virtual void pause();
    virtual void resume();
    /// Whether time passes for this node: it is on stage and not paused.
    bool isAwake() const { return onStage_ && !paused_; }

    // Actions and scheduled callbacks

    /// The action begins on the next step on which the node is awake.
    void runAction(Action* action);
    void runAction(Action* action, int tag);
    Action* getActionByTag(int tag) const;
    bool hasActions() const { return !actions_.empty(); }
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();

    void schedule(std::string key, float interval, Scheduler::Callback callback);
    void scheduleOnce(std::string key, float delay, Scheduler::Callback callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    // Components

    void addComponent(Component* component);
    void removeComponent(Component* component);
    Component* getComponent(std::string_view name) const;

protected:
    /// Draws the node itself, between its children of negative z-order and the others.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*nodeToWorld*/) {}
    /// What `visit` does once it has the transform, for nodes that wrap it in a clip.
    void drawWithChildren(Renderer& renderer, const Transform& nodeToWorld);

    /// The node that really holds this one's children: itself, unless it keeps them in an inner
    /// container. Adding, listing, finding and removing children all go there.
    virtual const Node& getChildHolder() const { return *this; }

    /// Called when the node gets a parent and whenever that parent's size changes.
    virtual void onParentResized();

    virtual Transform computeTransformToParent() const;
    void invalidateTransform() { transform_.reset(); }
    /// For a node that works its size out itself, when that may have changed.
    void notifyResized();
    void reserveChildren(std::size_t count) { children_.reserve(count); }

private:
    friend class ActionRunner;
    friend class EventDispatcher;

    Node& getMutableChildHolder() { return const_cast<Node&>(getChildHolder()); }
    void adopt(Node* child, bool isProtected);
    Children& getSiblings() const;
    template <class OnChild, class OnSelf>
    void inDrawingOrder(OnChild onChild, OnSelf onSelf);
    void forEachChild(const std::function<void(Node&)>& function);
    Scheduler::Callback keepingAlive(Scheduler::Callback callback);
    void syncScheduler();

    std::string name_;
    int tag_ = NoTag;

    Node* parent_ = nullptr;
    Children children_;
    Children protectedChildren_;
    int zOrder_ = 0;
    bool isProtected_ = false;

    Vec2 position_;
    std::optional<Vec2> normalizedPosition_;
    Size contentSize_;
    Vec2 anchorPoint_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    bool ignoresAnchorForPosition_ = false;
    mutable std::optional<Transform> transform_;

    bool visible_ = true;
    Color3 color_ = White;
    std::uint8_t opacity_ = Opaque;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;

    bool onStage_ = false;
    bool transitionFinished_ = false;
    bool paused_ = true;
    // Most nodes never use the scheduler or the dispatcher, and need not search them.
    bool hasScheduled_ = false;
    bool hasListeners_ = false;

    std::vector<Handle<Action>> actions_;
    std::optional<std::size_t> runnerSlot_;
    std::vector<Handle<Component>> components_;
};

} // namespace engine
