#pragma once

#include "engine/ui/ListView.h"
#include "support/game/AnalyticsCapture.h"
#include "support/game/GameTest.h"

namespace test {

/// A player on the home screen, over which the dialogs open.
class DialogTest : public OnlineTest {
protected:
    using OnlineTest::OnlineTest;
    using Strings = std::vector<std::string>;

    /// Logs in and goes there. The sounds and reports on the way are forgotten.
    void visitHome(const std::function<void(server::PlayerRecord&)>& change = {});
    /// Registers another player, and returns the login name.
    std::string addRival(const std::string& nickname, int medal, const std::string& avatar = "");

    /// Shows the dialog, and steps until it takes taps.
    template <class Dialog>
    static Dialog* showDialog(Dialog* dialog) {
        dialog->show(Dialog::TopLevel);
        EXPECT_TRUE(stepUntil([&] { return dialog->isActive(); }));
        return dialog;
    }

    /// Plays until there is such a dialog and it takes taps.
    template <class Dialog>
    [[nodiscard]] static bool awaitDialog(float gameSeconds = 10) {
        return playUntil([] { return findNode<Dialog>() && findNode<Dialog>()->isActive(); },
                         gameSeconds);
    }

    /// Taps, and gives a dialog the time to come or go.
    static void press(std::string_view name);
    static void tapOutside();

    /// The visible texts below the node that are not empty, in drawing order.
    static Strings textsIn(engine::Node* node);
    /// Those of each item of the list.
    static std::vector<Strings> rowsOf(std::string_view listName);
    /// The name of the frame that a sprite shows, or a button when it is not pressed.
    static std::string frameOf(engine::Node* node);
    /// The first node of that name below another, visible or not.
    static engine::Node* partOf(engine::Node* node, std::string_view name);

    AnalyticsCapture analytics;
};

} // namespace test
