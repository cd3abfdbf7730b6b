/*
 * Sends touches, keys and custom events to listeners and records who heard them, in order, in one
 * string. Claiming listeners write their mark with + for began, - for ended and ! for cancelled.
 * Listeners are tied to nodes or to a fixed priority, and the tests vary depth, swallowing,
 * pausing, scene changes and removal during a dispatch.
 */
#include "engine/input/EventDispatcher.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;

class Input : public EngineTest {
protected:
    /// A listener that claims every touch and notes its mark with each phase.
    TouchListener* claimer(char mark, bool swallows) {
        auto* listener = make<TouchListener>();
        listener->swallows = swallows;
        listener->onBegan = [=, this](Touch&, Event&) {
            heard += {mark, '+'};
            // Claims the touch, which is what brings its later phases to this listener.
            return true;
        };
        listener->onEnded = [=, this](Touch&, Event&) { heard += {mark, '-'}; };
        listener->onCancelled = [=, this](Touch&, Event&) { heard += {mark, '!'}; };
        return listener;
    }

    std::string heard;
};

TEST_F(Input, ATouchGoesFromFrontToBackUntilItIsSwallowed) {
    auto* everything = make<MultiTouchListener>();
    everything->onBegan = [&](const auto&, Event&) { heard += "*"; };
    events().addListenerWithPriority(everything, 1);
    events().addListener(claimer('c', false), add(Node::create(), 0));
    auto* middle = claimer('b', true);
    events().addListener(middle, add(Node::create(), 1));
    events().addListener(claimer('a', false), add(Node::create(), 2));
    events().addListenerWithPriority(claimer('0', false), -1);

    tapAt({});
    // Priority -1 comes before the nodes, then the nodes from depth 2 down to 0, and priority 1
    // last. The listener b swallows the touch, so neither c nor the multi-touch listener hears of
    // it.
    EXPECT_EQ(heard, "0+a+b+0-a-b-");

    heard.clear();
    // With b switched off, the same tap reaches both of those behind it.
    middle->setEnabled(false);
    tapAt({});
    EXPECT_EQ(heard, "0+a+c+*0-a-c-");
}

TEST_F(Input, ATouchIsCancelledWhenItsNodeIsPausedOrItsSceneLeaves) {
    Node* node = add(Node::create());
    events().addListener(claimer('a', true), node);
    touch(TouchPhase::Began, {});
    // The node gets a cancellation in place of the end that follows, so whatever it began can be
    // undone.
    node->pause();
    touch(TouchPhase::Ended, {});
    node->resume();
    touch(TouchPhase::Began, {});

    Scene* next = Scene::create();
    events().addListener(claimer('n', true), next);
    stage().replaceScene(next, 0.2f);
    step();
    // During the 0.2 seconds of the change neither scene hears a tap. The old one has just had its
    // touch cancelled.
    tapAt({});
    EXPECT_EQ(heard, "a+a!a+a!");

    stepSeconds(0.2f);
    tapAt({});
    EXPECT_EQ(heard, "a+a!a+a!n+n-");
}

TEST_F(Input, AListenerMayDestroyItsOwnNodeAndTheOnesBehind) {
    Node* back = add(Node::create());
    Node* front = add(Node::create());
    events().addListener(claimer('b', false), back);
    auto* listener = claimer('f', false);
    listener->onBegan = [&](Touch&, Event&) {
        // The touch is not swallowed, so b would be next. Its node has gone by then, and it must
        // be skipped. The front node is still read after its own removal, so it has to outlive
        // this callback.
        back->removeFromParent();
        front->removeFromParent();
        heard += front->isOnStage() ? "on" : "off";
        return true;
    };
    events().addListener(listener, front);
    step();
    tapAt({});
    // Both listeners went with their nodes, so a second tap adds nothing.
    tapAt({});
    EXPECT_EQ(heard, "off");
}

TEST_F(Input, KeysAndCustomEventsStopWhereAListenerSaysSo) {
    for (const char mark : {'a', 'b'}) {
        Node* node = add(Node::create());
        auto* keys = make<KeyListener>();
        keys->onReleased = [=, this](Key key, Event& event) {
            heard += mark;
            // The node added last is in front. Up therefore gives "ba", and Back stops after b.
            if (key == Key::Back) {
                event.stopPropagation();
            }
        };
        events().addListener(keys, node);
        // The payload is passed by address and read as the type the sender used, here a char.
        const auto onNews = [this](CustomEvent& event) { heard += *event.getPayload<char>(); };
        events().addListener(make<CustomListener>("news", onNews), node);
    }
    hitKey(Key::Up);
    hitKey(Key::Back);
    const char payload = 'n';
    events().dispatchCustomEvent("other", &payload);
    // Nothing stops this event, so both nodes add an n, and "other" adds none.
    events().dispatchCustomEvent("news", &payload);
    EXPECT_EQ(heard, "babnn");
}

} // namespace
} // namespace test
