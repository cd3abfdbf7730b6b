/*
 * Shows the gold that the data manager holds, starting from 0 and reading the real amount on
 * entering the stage. Replies about money or the user only trigger a new reading; their own
 * parameters are not used.
 */
#include "interfaces/nodes/MoneyLabel.h"

#include "common/DataManager.h"
#include "common/Texts.h"
#include "smartfox/requests/SFProfileRequests.h"

namespace vorlisk {

bool MoneyLabel::init() {
    if (!Text::init()) {
        return false;
    }
    setAmount(0);
    listeners_.onReply<sf::AddMoneyRequest>(this, &MoneyLabel::onAddMoneyRequest)
        .onReply<sf::UserInfoRequest>(this, &MoneyLabel::onUserInfoRequest);
    return true;
}

void MoneyLabel::onEnter() {
    ListensOnStage::onEnter();
    updateMoney();
}

void MoneyLabel::setAmount(int amount) {
    setString(intToString(amount));
}

void MoneyLabel::updateMoney() {
    setAmount(DataManager::getInstance().getMoney());
}

} // namespace vorlisk
