/*
 * Implements the scene tree: ownership of children, placement, drawing order, stage life, and the
 * actions, callbacks and components of a node. Ordinary children and protected parts sit in two
 * lists, both sorted by z-order, and a child's flag tells which one holds it. Hooks such as
 * `onEnter` pass down the tree and may change it while they run, so loops over children work on
 * copies or indices, and handles keep nodes alive meanwhile. Transforms are cached per node
 * relative to the parent, while world transforms and displayed colours are worked out through the
 * ancestors at each call.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Assert.h"
#include "engine/input/EventDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

void insertByZOrder(Node::Children& children, Handle<Node> child) {
    // The upper bound puts a child after those of equal z-order, so that equals are drawn in the
    // order they were added: a new 0 among 0, 0, 1 goes third.
    const auto place = std::ranges::upper_bound(children, child->getZOrder(), {}, &Node::getZOrder);
    children.insert(place, std::move(child));
}

template <class T, class Predicate>
T* findIf(const std::vector<Handle<T>>& handles, Predicate matches) {
    const auto found = std::ranges::find_if(handles, matches);
    return found != handles.end() ? found->get() : nullptr;
}

} // namespace

Node* Node::create() {
    return makeInitialized<Node>();
}

Node::~Node() {
    // Runs first, so that each `onRemove` still finds its owner with its actions, callbacks and
    // children in place.
    while (!components_.empty()) {
        removeComponent(components_.back());
    }
    actionRunner().forget(*this);
    if (hasScheduled_) {
        scheduler().unscheduleAll(this);
    }
    if (hasListeners_) {
        events().removeListenersOf(this);
    }
    // Children that are held elsewhere outlive this node and must not keep a pointer to it.
    for (const auto* list : {&children_, &protectedChildren_}) {
        for (const auto& child : *list) {
            child->parent_ = nullptr;
        }
    }
}

// The tree

void Node::addChild(Node* child) {
    // The holder may be a node other than this one, which is why `removeChild` accepts either as
    // the parent. Protected parts always go to this node itself.
    getMutableChildHolder().adopt(child, false);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) {
        child->setZOrder(zOrder);
    }
    addChild(child);
}

void Node::addProtectedChild(Node* child, int zOrder) {
    if (child) {
        child->setZOrder(zOrder);
    }
    adopt(child, true);
}

void Node::adopt(Node* child, bool isProtected) {
    if (!ENGINE_ASSERT(child && child != this && !child->parent_)) {
        return;
    }
    // The hooks below may remove the child again, and this handle keeps it alive until they are
    // done.
    const Handle<Node> kept = child;
    child->parent_ = this;
    // Must be set, like the parent, before `getSiblings`, which picks the list by both.
    child->isProtected_ = isProtected;
    insertByZOrder(child->getSiblings(), child);
    // A normalized position can be resolved only now that there is a parent, and should be before
    // `onEnter` sees it.
    child->onParentResized();
    if (onStage_) {
        child->onEnter();
    }
    // `onEnter` may have taken the child off the stage again; then it gets no second hook.
    if (transitionFinished_ && child->onStage_) {
        child->onEnterTransitionFinished();
    }
}

Node::Children& Node::getSiblings() const {
    // Needs a parent; callers check for one first.
    return isProtected_ ? parent_->protectedChildren_ : parent_->children_;
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || (child->parent_ != this && child->parent_ != &getChildHolder())) {
        return;
    }
    // The list may hold the last reference, and the child is still used after it is erased.
    const Handle<Node> kept = child;
    if (child->onStage_) {
        child->onExitTransitionStarted();
        child->onExit();
    }
    if (cleanUp) {
        child->cleanUp();
    }
    // One of those hooks may have removed it already.
    if (child->parent_) {
        std::erase(child->getSiblings(), kept);
        child->parent_ = nullptr;
    }
}

void Node::removeAllChildren() {
    // Goes through a copy, because `removeChild` erases from the list itself.
    for (const auto& child : Children(getChildren())) {
        removeChild(child);
    }
}

void Node::removeFromParent() {
    if (parent_) {
        parent_->removeChild(this);
    }
}

Node* Node::getChildByName(std::string_view name) const {
    return findIf(getChildren(), [&](const Node* child) { return child->name_ == name; });
}

Node* Node::getChildByTag(int tag) const {
    return findIf(getChildren(), [&](const Node* child) { return child->tag_ == tag; });
}

void Node::setZOrder(int zOrder) {
    // An unchanged z-order keeps the node's place among its equals; a changed one puts it behind
    // those already there. The handle keeps the node alive while it is in no list.
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) {
        const Handle<Node> self = this;
        std::erase(getSiblings(), self);
        insertByZOrder(getSiblings(), self);
    }
}

/// Behind the node come its children of negative z-order and then such parts; in front of it its
/// other parts and then its other children.
template <class OnChild, class OnSelf>
void Node::inDrawingOrder(OnChild onChild, OnSelf onSelf) {
    // By index: a widget may lay itself out, and so add parts, as it is visited.
    const auto takeBehind = [&](const Children& list) {
        std::size_t next = 0;
        // Relies on the sorting: the first z-order that is not negative ends the part behind the
        // node, and its index is where `takeRest` goes on.
        while (next < list.size() && list[next]->zOrder_ < 0) {
            onChild(*list[next++]);
        }
        return next;
    };
    const auto takeRest = [&](const Children& list, std::size_t next) {
        while (next < list.size()) {
            onChild(*list[next++]);
        }
    };
    // Children at -1 and 2 with parts at -1 and 0 give: child -1, part -1, the node, part 0, child
    // 2.
    const std::size_t firstChildInFront = takeBehind(children_);
    const std::size_t firstPartInFront = takeBehind(protectedChildren_);
    onSelf();
    takeRest(protectedChildren_, firstPartInFront);
    takeRest(children_, firstChildInFront);
}

void Node::forEachInTree(const std::function<void(Node&)>& function) {
    inDrawingOrder([&](Node& child) { child.forEachInTree(function); }, [&] { function(*this); });
}

void Node::forEachChild(const std::function<void(Node&)>& function) {
    // Copied first: a hook may add or remove children.
    Children all = protectedChildren_;
    all.insert(all.end(), children_.begin(), children_.end());
    for (const auto& child : all) {
        // Leaves out a child that an earlier call has removed or moved to another parent.
        if (child->parent_ == this) {
            function(*child);
        }
    }
}

// Placement

void Node::setPosition(Vec2 position) {
    position_ = position;
    // An explicit position ends the normalized one, or the next resize of the parent would
    // overwrite it.
    normalizedPosition_.reset();
    invalidateTransform();
}

Vec2 Node::getNormalizedPosition() const {
    // Without a parent, or along a side of zero, the fraction is 0 rather than a division by zero.
    const Size space = parent_ ? parent_->getContentSize() : Size{};
    return normalizedPosition_.value_or(Vec2{space.width != 0 ? position_.x / space.width : 0,
                                             space.height != 0 ? position_.y / space.height : 0});
}

void Node::setNormalizedPosition(Vec2 fractions) {
    normalizedPosition_ = fractions;
    // The qualified call runs this class's step alone, even if a subclass overrides it. Without a
    // parent the fractions wait until `adopt`.
    Node::onParentResized();
}

void Node::onParentResized() {
    if (normalizedPosition_ && parent_) {
        position_ = parent_->getContentSize().at(*normalizedPosition_);
        invalidateTransform();
    }
}

void Node::setContentSize(Size size) {
    // Equal sizes stop here, so children are not laid out again for nothing.
    if (std::exchange(contentSize_, size) != size) {
        notifyResized();
    }
}

void Node::notifyResized() {
    invalidateTransform();
    forEachChild(&Node::onParentResized);
}

void Node::setAnchorPoint(Vec2 anchorPoint) {
    anchorPoint_ = anchorPoint;
    invalidateTransform();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoresAnchorForPosition_ = ignore;
    invalidateTransform();
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    invalidateTransform();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    invalidateTransform();
}

Transform Node::computeTransformToParent() const {
    const Vec2 pivot = getContentSize().at(anchorPoint_);
    auto transform = Transform::placing(ignoresAnchorForPosition_ ? position_ + pivot : position_,
                                        rotation_, scale_);
    // Shifts the origin so that the anchor, not the corner, lands on the position. A node of 100
    // by 50, anchored at its middle and placed at (200, 100), gets its origin at (150, 75). With
    // the anchor ignored, the pivot added above cancels this and the origin is (200, 100), as long
    // as there is no rotation or scaling.
    transform.origin = transform.apply(-pivot);
    return transform;
}

const Transform& Node::getTransformToParent() const {
    if (!transform_) {
        transform_ = computeTransformToParent();
    }
    return *transform_;
}

Transform Node::getTransformToWorld() const {
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent()
                   : getTransformToParent();
}

Vec2 Node::toWorldSpace(Vec2 localPoint) const {
    return getTransformToWorld().apply(localPoint);
}

Vec2 Node::toNodeSpace(Vec2 worldPoint) const {
    return getTransformToWorld().inverted().apply(worldPoint);
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().applyToRect({{}, getContentSize()});
}

// Appearance

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Color4 Node::getDisplayedColor() const {
    // A protected part follows its parent's colour and opacity whatever the cascade flags say; an
    // ordinary child needs the flag for each.
    const bool tinted = parent_ && (isProtected_ || parent_->cascadesColor_);
    const bool faded = parent_ && (isProtected_ || parent_->cascadesOpacity_);
    if (!tinted && !faded) {
        return {color_, opacity_};
    }
    // Reached only with a parent, since both flags require one. The parent's own inheritance is
    // included, so a tint passes down until a node does not cascade it.
    const Color4 inherited = parent_->getDisplayedColor();
    return {tinted ? color_ * inherited.rgb() : color_,
            faded ? modulate(opacity_, inherited.a) : opacity_};
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (visible_) {
        drawWithChildren(renderer, parentToWorld * getTransformToParent());
    }
}

void Node::drawWithChildren(Renderer& renderer, const Transform& nodeToWorld) {
    inDrawingOrder([&](Node& child) { child.visit(renderer, nodeToWorld); },
                   [&] { draw(renderer, nodeToWorld); });
}

// Life on stage

void Node::onEnter() {
    // Set before the children are visited, so that one added by a hook is entered by `adopt`. The
    // check in the loop then keeps it from entering twice, and also stops the loop's work if a
    // hook takes this node off the stage.
    onStage_ = true;
    forEachChild([this](Node& child) {
        if (onStage_ && !child.onStage_) {
            child.onEnter();
        }
    });
    resume();
}

void Node::onEnterTransitionFinished() {
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (child.onStage_ && !child.transitionFinished_) {
            child.onEnterTransitionFinished();
        }
    });
}

void Node::onExitTransitionStarted() {
    forEachChild(&Node::onExitTransitionStarted);
}

void Node::onExit() {
    // Cleared first, so that a child added by a hook during the exit is not entered.
    onStage_ = false;
    transitionFinished_ = false;
    pause();
    forEachChild([](Node& child) {
        if (child.onStage_) {
            child.onExit();
        }
    });
}

// Ends actions and scheduled callbacks through the whole subtree. Event listeners are not touched
// here; the destructor removes them.
void Node::cleanUp() {
    stopAllActions();
    if (hasScheduled_) {
        scheduler().unscheduleAll(this);
    }
    forEachChild(&Node::cleanUp);
}

void Node::pause() {
    paused_ = true;
    syncScheduler();
}

void Node::resume() {
    paused_ = false;
    syncScheduler();
}

// Actions and scheduled callbacks

void Node::runAction(Action* action) {
    if (ENGINE_ASSERT(action)) {
        actionRunner().run(*this, *action);
    }
}

void Node::runAction(Action* action, int tag) {
    if (action) {
        action->setTag(tag);
    }
    runAction(action);
}

Action* Node::getActionByTag(int tag) const {
    return findIf(actions_, [&](const Action* action) { return action->getTag() == tag; });
}

void Node::stopAction(Action* action) {
    if (action) {
        actionRunner().stop(*this, *action);
    }
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    // A copy, as stopping an action may change `actions_`.
    for (const auto& action : std::vector(actions_)) {
        stopAction(action);
    }
}

void Node::schedule(std::string key, float interval, Scheduler::Callback callback) {
    scheduler().schedule(this, std::move(key), interval, keepingAlive(std::move(callback)));
    // The scheduler must learn the node's state after the entry exists, so that a callback
    // scheduled on a sleeping node starts paused.
    syncScheduler();
}

void Node::scheduleOnce(std::string key, float delay, Scheduler::Callback callback) {
    scheduler().scheduleOnce(this, std::move(key), delay, keepingAlive(std::move(callback)));
    syncScheduler();
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(this, key);
}

/// Lets a scheduled callback remove its own node and still finish.
Scheduler::Callback Node::keepingAlive(Scheduler::Callback callback) {
    hasScheduled_ = true;
    // Captures a plain pointer: a stored handle would keep the node alive for as long as the
    // callback is scheduled. The handle inside lasts for one call, and the destructor unschedules
    // the rest.
    return [this, callback = std::move(callback)](float dt) {
        const Handle<Node> self = this;
        callback(dt);
    };
}

void Node::syncScheduler() {
    if (hasScheduled_) {
        scheduler().setPaused(this, !isAwake());
    }
}

// Components

void Node::addComponent(Component* component) {
    if (ENGINE_ASSERT(component && !component->owner_)) {
        components_.emplace_back(component);
        // The owner is set before `onAdd`, which may use it.
        component->owner_ = this;
        component->onAdd();
    }
}

void Node::removeComponent(Component* component) {
    const Handle<Component> kept = component;
    // Erasing comes before `onRemove`, so a hook that removes the same component again finds
    // nothing to do. A component of another node is ignored, and `kept` holds this one until its
    // owner is cleared.
    if (std::erase(components_, kept) > 0) {
        component->onRemove();
        component->owner_ = nullptr;
    }
}

Component* Node::getComponent(std::string_view name) const {
    return findIf(components_, [&](const Component* each) { return each->getName() == name; });
}

} // namespace engine
