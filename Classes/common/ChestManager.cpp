/*
 * Decides when each of the three chests opens, draws its reward and shows its dialogs. A chest's
 * name picks a row of Rules, through which canOpenChest and openChestDetails reach that chest's
 * own methods. The free chest runs on a time kept in the preferences, the other two on counters
 * filled in from server replies. To change a counter, a new total goes to the server, and the
 * reply handler stores what comes back. initialize() must come before the queries, which assert
 * it.
 */
#include "common/ChestManager.h"

#include "common/CharacterManager.h"
#include "common/DataManager.h"
#include "common/Dates.h"
#include "common/Definitions.h"
#include "common/Numbers.h"
#include "common/Preferences.h"
#include "common/SoundManager.h"
#include "common/Texts.h"
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "interfaces/dialogs/ChestUnavailableDialog.h"
#include "interfaces/dialogs/OpenChestDialog.h"
#include "services/ServiceLocator.h"
#include "smartfox/requests/SFProfileRequests.h"

#include <algorithm>

namespace vorlisk {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds FreeChestPeriod = 4h;
constexpr int RequiredStars = 10;

struct Rule {
    const char* name;
    bool (ChestManager::*canOpen)() const;
    void (ChestManager::*openDetails)();
};

// A chest whose name has no row here can't be opened and shows no details, so a new chest needs
// one.
constexpr Rule Rules[] = {
    {Chest::Free, &ChestManager::canOpenFreeChest, &ChestManager::openFreeChestDetails},
    {Chest::Winner, &ChestManager::canOpenWinnerChest, &ChestManager::openWinnerChestDetails},
    {Chest::Luxury, &ChestManager::canOpenLuxuryChest, &ChestManager::openLuxuryChestDetails},
};

const Rule* ruleOf(const Chest& chest) {
    // One side of the comparison is a std::string, so the text is compared and not the pointers.
    // ENGINE_ASSERT yields its condition, which lets a failed search go on as null.
    const auto found = std::ranges::find(Rules, chest.getName(), &Rule::name);
    return ENGINE_ASSERT(found != std::end(Rules)) ? found : nullptr;
}

std::string countCharacters(const Chest& chest) {
    return std::to_string(chest.getCharacterItems().size());
}

void showDetails(const Chest& chest, const std::string& titleKey, const std::string& characters,
                 const std::string& info) {
    playSound(sound::Unavailable);
    // The gold items come sorted by amount, and a chest has at least one, so front and back are
    // the least and the greatest gold.
    const auto golds = chest.getMoneyItems();
    ChestUnavailableDialog::openNode()
        ->setTitle(translate(titleKey))
        ->setMoneyRange(golds.front().getGold(), golds.back().getGold())
        ->setCharacterText(characters)
        ->setInfoText(info)
        ->show(qx::dialog::Dialog::TopLevel);
}

} // namespace

ChestManager& ChestManager::getInstance() {
    static ChestManager instance;
    return instance;
}

void ChestManager::initialize() {
    if (!ENGINE_ASSERT(!initialized_)) {
        return;
    }
    for (const auto& definition : Definition::readAll("json/chest_attr.json", "chests")) {
        chests_.emplace_back(definition);
    }
    listeners_.onReply<sf::UserInfoRequest>(this, &ChestManager::onUserInfoRequest)
        .onReply<sf::SetWinningStarsRequest>(this, &ChestManager::onSetWinningStarsRequest)
        .onReply<sf::SetLuxuryChestRequest>(this, &ChestManager::onSetLuxuryChestRequest)
        .start();
    initialized_ = true;
}

const Chest& ChestManager::findChest(const std::string& name) const {
    ENGINE_ASSERT(initialized_);
    // An unknown name falls back to the first chest; with no chests loaded, at() throws
    // std::out_of_range.
    const auto found = std::ranges::find(chests_, name, &Chest::getName);
    return ENGINE_ASSERT(found != chests_.end()) ? *found : chests_.at(0);
}

bool ChestManager::canOpenChest(const Chest& chest) const {
    ENGINE_ASSERT(initialized_);
    const Rule* rule = ruleOf(chest);
    return rule && (this->*rule->canOpen)();
}

template <class Request>
void ChestManager::setCounter(int amount, AsyncManager::Callback callback) {
    // The amount is the new total and not a difference. The counter keeps its old value until the
    // reply is in.
    waiting_.send(Request().setName(DataManager::getInstance().getLoginName()).setAmount(amount),
                  std::move(callback));
}

// The free chest

std::chrono::seconds ChestManager::getFreeChestElapsed() const {
    ENGINE_ASSERT(initialized_);
    const auto sinceOpened =
        engine::wallClock::secondsSinceEpoch() - qx::get<FreeChestTimeDataInfo>();
    // Opened one hour ago, the chest has 4h - 1h = 3h left. After five hours the difference is
    // -1h, and max raises it to zero, the value that canOpenFreeChest tests for.
    return std::max(0s, FreeChestPeriod - sinceOpened);
}

void ChestManager::resetFreeChest() {
    qx::set<FreeChestTimeDataInfo>(engine::wallClock::secondsSinceEpoch());
}

bool ChestManager::canOpenFreeChest() const {
    ENGINE_ASSERT(initialized_);
    return getFreeChestElapsed() == 0s;
}

// The winner chest

int ChestManager::getRequiredStars() const {
    ENGINE_ASSERT(initialized_);
    return RequiredStars;
}

int ChestManager::getWinningStars() const {
    ENGINE_ASSERT(initialized_);
    return winningStars_;
}

bool ChestManager::canOpenWinnerChest() const {
    ENGINE_ASSERT(initialized_);
    // Equality is enough because both handlers that store the stars cap them at the required
    // number.
    return getWinningStars() == getRequiredStars();
}

void ChestManager::addWinningStars(int stars, AsyncManager::Callback callback) {
    ENGINE_ASSERT(initialized_);
    setCounter<sf::SetWinningStarsRequest>(saturatingAdd(winningStars_, stars),
                                           std::move(callback));
}

void ChestManager::resetWinningStars(AsyncManager::Callback callback) {
    ENGINE_ASSERT(initialized_);
    setCounter<sf::SetWinningStarsRequest>(0, std::move(callback));
}

// The luxury chest

int ChestManager::getLuxuryChests() const {
    ENGINE_ASSERT(initialized_);
    return luxuryChests_;
}

bool ChestManager::canOpenLuxuryChest() const {
    ENGINE_ASSERT(initialized_);
    return ServiceLocator::getAds()->hasRewardedVideo() && getLuxuryChests() > 0;
}

void ChestManager::addLuxuryChest(AsyncManager::Callback callback) {
    ENGINE_ASSERT(initialized_);
    setCounter<sf::SetLuxuryChestRequest>(saturatingAdd(luxuryChests_, 1), std::move(callback));
}

void ChestManager::removeLuxuryChest(AsyncManager::Callback callback) {
    ENGINE_ASSERT(initialized_);
    setCounter<sf::SetLuxuryChestRequest>(saturatingAdd(luxuryChests_, -1), std::move(callback));
}

// Opening

std::size_t ChestManager::calculateRewardItem(const Chest& chest) {
    const auto& roster = CharacterManager::getInstance();
    std::vector<double> weights;
    for (const ChestItem& item : chest.getItems()) {
        const bool owned = item.getType() == ChestItem::Type::Character &&
                           roster.isCharacterOwned(roster.findCharacterById(item.getId()));
        // An owned character keeps its place with weight zero, so that the drawn index still fits
        // getItems(). Weights 50, 30 and 20 with the third item owned become 50, 30 and 0, and the
        // draw is 5 to 3 between the first two.
        weights.push_back(owned ? 0 : item.getWeight());
    }
    // A distribution needs a weight above zero. When none is left, the last item is the reward,
    // which is a character if the chest has any, even an owned one.
    if (std::ranges::max(weights) == 0) {
        return weights.size() - 1;
    }
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(generator_);
}

void ChestManager::openChest(const Chest& chest, std::size_t itemIndex,
                             std::function<void()> callback) {
    // The callback must hold a function, since calling an empty std::function throws. It moves
    // into the dialog's lambda because it is called when the dialog has hidden, not here.
    ENGINE_ASSERT(initialized_);
    OpenChestDialog::openNode()
        ->setChest(chest)
        ->setRewardItem(itemIndex)
        ->runAnimation()
        ->addDialogDidHideCallback([callback = std::move(callback)](auto*) { callback(); }, 0)
        ->show(qx::dialog::Dialog::TopLevel);
}

void ChestManager::openChestDetails(const Chest& chest) {
    ENGINE_ASSERT(initialized_);
    if (const Rule* rule = ruleOf(chest)) {
        (this->*rule->openDetails)();
    }
}

void ChestManager::openFreeChestDetails() {
    ENGINE_ASSERT(initialized_);
    const TimeParts left = calculateTime(getFreeChestElapsed());
    const auto time = engine::format("%02d:%02d", left.hours, left.minutes);
    showDetails(findChest(Chest::Free), "free_chest", "", translate("please_come_back", {time}));
}

void ChestManager::openWinnerChestDetails() {
    ENGINE_ASSERT(initialized_);
    const Chest& chest = findChest(Chest::Winner);
    showDetails(chest, "winner_chest", translate("vip_characters", {countCharacters(chest)}),
                translate("please_collect_stars", {std::to_string(getRequiredStars())}));
}

void ChestManager::openLuxuryChestDetails() {
    ENGINE_ASSERT(initialized_);
    const Chest& chest = findChest(Chest::Luxury);
    // Two things can keep this chest closed. With a chest in hand and no video, the text speaks of
    // the video; with none in hand it asks for PvP play, whether or not a video is ready.
    const bool lacksVideo = getLuxuryChests() > 0 && !ServiceLocator::getAds()->hasRewardedVideo();
    showDetails(chest, "luxury_chest", translate("special_characters", {countCharacters(chest)}),
                translate(lacksVideo ? "video_error" : "please_play_pvp"));
}

// Replies

void ChestManager::onUserInfoRequest(const sf::Params& params) {
    ENGINE_ASSERT(initialized_);
    if (const sf::Params user = params->GetSFSObject("user")) {
        winningStars_ = std::min(user->GetInt("chestwin"), getRequiredStars());
        luxuryChests_ = user->GetInt("chestlux");
    }
}

void ChestManager::onSetWinningStarsRequest(const sf::Params& params) {
    const sf::SetWinningStarsRequest::Parser reply(params);
    if (reply.success()) {
        winningStars_ = std::min(reply.getAmount(), getRequiredStars());
    }
    // The wait ends on failure too, with the counter unchanged. A new count is stored before pop,
    // so that code which pop sets going reads it.
    waiting_.pop(reply.getId(), reply.success());
}

void ChestManager::onSetLuxuryChestRequest(const sf::Params& params) {
    const sf::SetLuxuryChestRequest::Parser reply(params);
    if (reply.success()) {
        luxuryChests_ = reply.getAmount();
    }
    waiting_.pop(reply.getId(), reply.success());
}

} // namespace vorlisk
