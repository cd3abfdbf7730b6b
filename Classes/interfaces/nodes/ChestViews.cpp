/*
 * Drives the three chests from the state of the chest manager, which all of them read afresh
 * instead of keeping a copy. Each updateState turns that state into labels and an idle animation.
 * A press goes through onPressed, which asks the manager whether the chest may be opened, to the
 * subclass's open. That spends the chest first and then has claimItem draw and grant an item; the
 * function it returns shows the item, at once or after a video.
 */
#include "interfaces/nodes/ChestViews.h"

#include "QXDialogComponent.h"
#include "common/ChestManager.h"
#include "common/Dates.h"
#include "common/Pictures.h"
#include "common/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "interfaces/nodes/ProgressBar.h"
#include "services/Tracking.h"
#include "smartfox/requests/SFProfileRequests.h"

namespace vorlisk {
namespace {

namespace action = engine::action;
using engine::Handle;

constexpr float FrameSeconds = 0.05f;
// Names the countdown's schedule, so that onExit cancels the very one that onEnter started.
constexpr const char* CountdownKey = "_update";
constexpr float CountdownSeconds = 1.0f;
constexpr const char* AnalyticsCategory = "Chest System";

ChestManager& chests() {
    return ChestManager::getInstance();
}

} // namespace

// The running node is made here because updateState reaches it through setAnimated, and the free
// chest calls that as soon as its layout has loaded.
bool ChestView::init() {
    if (!Widget::init()) {
        return false;
    }
    animationNode_ = addRunningNode();
    return true;
}

// Reads the state anew on each entry, so a change made while the view was away shows at once.
void ChestView::onEnter() {
    ListensOnStage::onEnter();
    updateState();
}

bool ChestView::bindMember(const MemberBinding& binding) {
    return binding.to("chestSprite", chestSprite_);
}

bool ChestView::bindHandler(const HandlerBinding& binding) {
    return binding.to("onPressed", &ChestView::onPressed);
}

engine::Node* ChestView::addRunningNode() {
    Node* node = Node::create();
    node->addComponent(qx::dialog::DialogComponent::create());
    addChild(node);
    return node;
}

// The action runs on animationNode_ but is targeted at chestSprite_, so it is the running node
// that decides whether it goes on under a dialog. The early return matters because updateState
// comes here repeatedly, for the free chest once a second, and a second loop must not start on top
// of the first.
void ChestView::playAnimation() {
    if (animationNode_->hasActions()) {
        return;
    }
    engine::Animation* animation = createAnimation(kind_.idleAnimation);
    animation->setFrameDelay(FrameSeconds);
    animationNode_->runAction(
        action::forever(action::targeted(chestSprite_, action::animate(animation))));
}

// Stopping leaves the sprite on whichever frame it had reached, so the resting frame is put back
// explicitly.
void ChestView::stopAnimation() {
    animationNode_->stopAllActions();
    chestSprite_->setSpriteFrameName(kind_.restingFrame);
}

void ChestView::setAnimated(bool animated) {
    if (animated) {
        playAnimation();
    } else {
        stopAnimation();
    }
}

const Chest& ChestView::getChest() const {
    return chests().findChest(kind_.chestName);
}

// The manager decides at the moment of the press, not the picture on screen. A chest that cannot
// be opened yet leads to its details instead.
void ChestView::onPressed() {
    playSound(sound::Button);
    if (chests().canOpenChest(getChest())) {
        open();
    } else {
        trackEvent(AnalyticsCategory, "Tap when unavailable", kind_.analyticsLabel);
        chests().openChestDetails(getChest());
    }
}

// Call it once for each spent chest, since each call draws an item and runs the item callback. The
// index is captured so that the item shown later is the one granted now, not a new draw.
std::function<void()> ChestView::claimItem() {
    const std::size_t index = chests().calculateRewardItem(getChest());
    // The chest is spent by now, so its item is claimed before the show rather than after it: a
    // connection lost during the show must not take both.
    std::function<void()> afterShow;
    if (itemCallback_) {
        afterShow = itemCallback_(getChest().getItems().at(index));
    }
    // The view is captured through a Handle rather than as a bare this, because the function may
    // run long after this call, as when a video comes first.
    return [self = Handle<ChestView>(this), index, afterShow = std::move(afterShow)] {
        chests().openChest(self->getChest(), index, [afterShow] {
            if (afterShow) {
                afterShow();
            }
        });
    };
}

// The first pair of parentheses draws and claims the item, the second shows it.
void ChestView::revealItem() {
    claimItem()();
}

// The free chest

FreeChestView::FreeChestView()
    : ChestView({Chest::Free, "Free chest", "close_chest", "anim_close_chest_1.png"}) {}

// The countdown gets a node of its own, apart from the one whose actions stopAnimation clears.
bool FreeChestView::init() {
    if (!ChestView::init()) {
        return false;
    }
    timerNode_ = addRunningNode();
    return true;
}

// The base class has already refreshed the view, so the first second does not pass with an old
// time on the label.
void FreeChestView::onEnter() {
    ChestView::onEnter();
    timerNode_->schedule(CountdownKey, CountdownSeconds, [this](float) { updateState(); });
}

void FreeChestView::onExit() {
    ChestView::onExit();
    timerNode_->unschedule(CountdownKey);
}

// Own names are tried first and the rest go to ChestView, without which chestSprite_ would stay
// null.
bool FreeChestView::bindMember(const MemberBinding& binding) {
    return binding.to("timeLabel", timeLabel_) || binding.to("openLabel", openLabel_) ||
           ChestView::bindMember(binding);
}

// Zero seconds left means ready: the open label replaces the time and the chest stirs. With 3725
// seconds left the label reads 01:02:05 and the chest rests.
void FreeChestView::updateState() {
    const std::chrono::seconds left = chests().getFreeChestElapsed();
    const bool ready = left.count() == 0;
    setAnimated(ready);
    openLabel_->setVisible(ready);
    timeLabel_->setVisible(!ready);
    const auto [hours, minutes, seconds] = calculateTime(left);
    timeLabel_->setString(engine::format("%02d:%02d:%02d", hours, minutes, seconds));
}

void FreeChestView::open() {
    chests().resetFreeChest();
    revealItem();
}

// The winner chest

WinnerChestView::WinnerChestView()
    : ChestView({Chest::Winner, "Winner chest", "close_win_chest", "anim_close_chestwin_1.png"}) {}

// Stars may change while the chest is on screen, so a reply to the request that sets them
// refreshes the bar.
bool WinnerChestView::init() {
    listeners_.onReply<sf::SetWinningStarsRequest>([this](const sf::Params&) { updateState(); });
    return ChestView::init();
}

bool WinnerChestView::bindMember(const MemberBinding& binding) {
    return binding.to("fillSprite", fillSprite_) || binding.to("progressLabel", progressLabel_) ||
           ChestView::bindMember(binding);
}

void WinnerChestView::updateState() {
    const int stars = chests().getWinningStars();
    const int required = chests().getRequiredStars();
    showProgress({fillSprite_->getParent(), fillSprite_, progressLabel_}, stars, required);
    setAnimated(stars == required);
}

void WinnerChestView::open() {
    chests().resetWinningStars(nullptr);
    revealItem();
}

// The luxury chest

LuxuryChestView::LuxuryChestView()
    : ChestView(
          {Chest::Luxury, "Luxury chest", "close_luxury_chest", "anim_close_chestlux_1.png"}) {}

bool LuxuryChestView::init() {
    listeners_.onReply<sf::SetLuxuryChestRequest>([this](const sf::Params&) { updateState(); });
    return ChestView::init();
}

bool LuxuryChestView::bindMember(const MemberBinding& binding) {
    return binding.to("amountSprite", amountSprite_) || binding.to("amountLabel", amountLabel_) ||
           ChestView::bindMember(binding);
}

// With none held the badge is hidden and the chest rests; from one up, both the number and the
// animation show.
void LuxuryChestView::updateState() {
    const int count = chests().getLuxuryChests();
    amountSprite_->setVisible(count > 0);
    amountLabel_->setString(std::to_string(count));
    setAnimated(count > 0);
}

// claimItem runs while the capture is being set up, before the video is requested. The item is
// therefore granted first, and the video delays only its showing.
void LuxuryChestView::open() {
    chests().removeLuxuryChest(nullptr);
    // The chest is spent by now, so it opens whether or not the video was watched to its end.
    ServiceLocator::getAds()->showRewardedVideo([reveal = claimItem()](bool) {
        trackEvent(AnalyticsCategory, "Video luxury chest", "Show");
        reveal();
    });
}

} // namespace vorlisk
