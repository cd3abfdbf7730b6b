/*
 * Plays the show for a chest whose reward is already chosen. setChest() and setRewardItem() come
 * before runAnimation(), which plays the chest's frames and its burst and then starts the lottery.
 * There a page view filled with shuffled rounds of the items sweeps back and forth, and at last
 * glides to a page tagged with the reward. The end of one scroll starts the next through the
 * listener set in onNodeLoaded(), until stop() reveals the reward and the dialog hides. Chance
 * shapes only the look of the spin, not the result.
 */
#include "interfaces/dialogs/OpenChestDialog.h"

#include "common/CharacterManager.h"
#include "common/Motions.h"
#include "common/Pictures.h"
#include "common/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "interfaces/nodes/LotteryItems.h"

#include <algorithm>

namespace vorlisk {
namespace {

namespace action = engine::action;
using engine::Widget;

struct Opening {
    const char* chestName;
    const char* animation;
    /// How far the chest moves upwards while it bursts.
    float burstOffset;
};

// Looked up by the chest's name. A new kind of chest needs a row here, or playChestAnimation()
// returns before anything plays.
constexpr Opening Openings[] = {
    {Chest::Free, "open_chest", -300},
    {Chest::Winner, "open_win_chest", 100},
    {Chest::Luxury, "open_luxury_chest", -400},
};

constexpr float FrameSeconds = 0.05f;

// The chest, and later the reward, first shrink and then burst towards the player.
constexpr float ShrunkScale = 0.6f;
constexpr float ChestShrinkSeconds = 0.5f;
constexpr float RewardShrinkSeconds = 0.3f;
constexpr float ZoomScale = 20;
constexpr float ZoomSeconds = 0.5f;
constexpr engine::Vec2 CharacterFall{0, -1000};

// findRewardPage() searches the second half of the strip. From two rounds up, that half holds at
// least one whole round; with a single round it could miss the reward.
constexpr int Rounds = 5;
// At 0.2 seconds a sweep, 8 to 16 sweeps take 1.6 to 3.2 seconds, before the glide of 6.
constexpr int MinSweeps = 8;
constexpr int MaxSweeps = 16;
constexpr float SweepSeconds = 0.2f;
constexpr float GlideSeconds = 6.0f;

constexpr float ArrowFadeOutSeconds = 1.0f;
constexpr float ShakeSeconds = 1.0f;
constexpr float ShakeStrength = 4;
constexpr int AboveTheOtherPages = 1;

/// Seeded once from the system's entropy, and never again.
std::minstd_rand& shuffleGenerator() {
    static std::minstd_rand generator{std::random_device{"/dev/urandom"}()};
    return generator;
}

Widget* createPage(const ChestItem& item) {
    if (item.getType() == ChestItem::Type::Gold) {
        return LotteryMoneyItem::openNode()->setAmount(item.getGold());
    }
    return LotteryCharacterItem::openNode()->setCharacter(
        CharacterManager::getInstance().findCharacterById(item.getId()));
}

} // namespace

bool OpenChestDialog::bindMember(const MemberBinding& binding) {
    return binding.to("backgroundSprite", backgroundSprite_) ||
           binding.to("topArrowSprite", topArrowSprite_) ||
           binding.to("bottomArrowSprite", bottomArrowSprite_) ||
           binding.to("chestSprite", chestSprite_) || binding.to("pageView", pageView_);
}

void OpenChestDialog::onNodeLoaded() {
    setIgnoreAnchorForPosition(false);
    // Without clipping, the reward can grow beyond the view's bounds when createReveal() scales it
    // up.
    pageView_->setClippingEnabled(false);
    pageView_->setScrollListener([this](engine::PageView::ScrollEvent event) {
        if (event != engine::PageView::ScrollEvent::AutoScrollEnded) {
            return;
        }
        // stopping_ is set just before the last glide, so the end of that glide leads to the
        // reveal and not to another sweep.
        if (stopping_) {
            stop();
        } else {
            spin();
        }
    });
}

OpenChestDialog* OpenChestDialog::setChest(const Chest& chest) {
    // Keeps a copy, so the caller's chest need not outlive the dialog.
    chest_ = chest;
    backgroundSprite_->setTextureFile("chest_" + chest.getName() + ".png");
    return this;
}

OpenChestDialog* OpenChestDialog::setRewardItem(std::size_t index) {
    rewardIndex_ = index;
    return this;
}

OpenChestDialog* OpenChestDialog::runAnimation() {
    // The index starts at 0, so leaving out setRewardItem() shows the first item, while leaving
    // out setChest() plays nothing.
    if (ENGINE_ASSERT(chest_ && rewardIndex_ < chest_->getItems().size())) {
        playChestAnimation();
    }
    return this;
}

// The chest

void OpenChestDialog::playChestAnimation() {
    const auto* opening = std::ranges::find(Openings, chest_->getName(), &Opening::chestName);
    if (!ENGINE_ASSERT(opening != std::end(Openings))) {
        return;
    }
    engine::Animation* animation = createAnimation(opening->animation);
    animation->setFrameDelay(FrameSeconds);

    // At once, since the dialog is drawn before its actions take their first step.
    darken();
    auto* burst = action::sequence(
        {action::easeOut(action::scaleTo(ChestShrinkSeconds, ShrunkScale)),
         action::parallel({action::scaleTo(ZoomSeconds, ZoomScale), action::fadeOut(ZoomSeconds),
                           action::moveBy(ZoomSeconds, {0, opening->burstOffset})})});
    // Waits out the same half second as the shrinking, so the light returns just as the chest
    // starts to burst. The burst takes another half second, and the lottery starts after both.
    auto* dawn =
        action::sequence({action::delay(ChestShrinkSeconds), action::call([this] { lightUp(); })});
    chestSprite_->runAction(
        action::sequence({action::animate(animation), action::parallel({burst, dawn}),
                          action::call([this] { startLottery(); })}));
}

void OpenChestDialog::darken() {
    backgroundSprite_->setColor(engine::Black);
    topArrowSprite_->setOpacity(0);
    bottomArrowSprite_->setOpacity(0);
}

void OpenChestDialog::lightUp() {
    backgroundSprite_->runAction(action::tintTo(ZoomSeconds, engine::White));
    topArrowSprite_->runAction(action::fadeIn(ZoomSeconds));
    bottomArrowSprite_->runAction(action::fadeIn(ZoomSeconds));
}

// The strip

void OpenChestDialog::startLottery() {
    playSound(sound::OpenChest);
    for (int round = 0; round < Rounds; ++round) {
        addRound();
    }
    pageView_->setCurrentPageIndex(0);
    targetSweeps_ = engine::randomInt(MinSweeps, MaxSweeps);
    spin();
}

void OpenChestDialog::addRound() {
    std::vector<Widget*> pages;
    for (const ChestItem& item : chest_->getItems()) {
        Widget* page = createPage(item);
        // The tag is the item's index within the chest. It survives the shuffle and is what
        // findRewardPage() compares with the reward's index.
        page->setTag(static_cast<int>(pages.size()));
        pages.push_back(page);
    }
    // Each round is shuffled by itself, so that it still holds every item exactly once.
    std::ranges::shuffle(pages, shuffleGenerator());
    for (Widget* page : pages) {
        pageView_->addPage(page);
    }
}

void OpenChestDialog::spin() {
    // Even counts scroll to the end and odd ones to the start. With a target of 8, the first eight
    // calls sweep and the ninth glides from the start of the strip; with 9, the glide sets out
    // from its end.
    if (sweepsDone_ == targetSweeps_) {
        stopping_ = true;
        pageView_->scrollToPage(findRewardPage(), GlideSeconds);
    } else if (sweepsDone_++ % 2 == 0) {
        pageView_->scrollToEnd(SweepSeconds);
    } else {
        pageView_->scrollToStart(SweepSeconds);
    }
}

int OpenChestDialog::findRewardPage() const {
    // The second half of the strip holds two whole rounds, so the page is always there.
    const Children& pages = pageView_->getChildren();
    // With 4 items the strip has 20 pages and the search starts at 10. The fourth round fills 12
    // to 15, so a match comes at 15 at the latest.
    const auto found =
        std::find_if(pages.begin() + std::ssize(pages) / 2, pages.end(), [this](const auto& page) {
            return page->getTag() == static_cast<int>(rewardIndex_);
        });
    return static_cast<int>(found - pages.begin());
}

// The reward

void OpenChestDialog::stop() {
    topArrowSprite_->runAction(action::fadeOut(ArrowFadeOutSeconds));
    bottomArrowSprite_->runAction(action::fadeOut(ArrowFadeOutSeconds));

    // The glide has just come to rest, so the current page is the one that findRewardPage() chose.
    const auto index = static_cast<std::size_t>(pageView_->getCurrentPageIndex());
    Node* page = pageView_->getChildren().at(index);
    // Raised above its neighbours, which would otherwise be drawn over it as it grows.
    page->setZOrder(AboveTheOtherPages);
    page->runAction(createReveal());
    addSparkles();
}

engine::TimedAction* OpenChestDialog::createReveal() {
    const bool isGold = chest_->getItems().at(rewardIndex_).getType() == ChestItem::Type::Gold;
    // Shaking for 1 second, shrinking for 0.3 and bursting for 0.5 hides the dialog 1.8 seconds
    // after the strip stops. A character also drops by 1000 as it grows, while gold stays in
    // place.
    return action::sequence(
        {Shaker::create(ShakeSeconds, ShakeStrength),
         action::easeOut(action::scaleTo(RewardShrinkSeconds, ShrunkScale)),
         action::parallel({action::easeOut(action::scaleTo(ZoomSeconds, ZoomScale)),
                           action::fadeOut(ZoomSeconds),
                           action::moveBy(ZoomSeconds, isGold ? engine::Vec2{} : CharacterFall)}),
         action::call([this] { hide(); })});
}

void OpenChestDialog::addSparkles() {
    // The sparkles are optional: when none can be created, the reveal goes on without them.
    if (auto* sparkles = engine::ParticleSystem::create(SparklesFile)) {
        sparkles->setPosition(getContentSize().center());
        sparkles->setRemoveWhenFinished(true);
        addChild(sparkles);
    }
}

} // namespace vorlisk
