#pragma once

#include "QXCreateInstance.h"
#include "common/ListensOnStage.h"
#include "engine/ui/Text.h"

namespace vorlisk {

/// Shows the player's gold, and follows it.
class MoneyLabel : public ListensOnStage<engine::Text> {
public:
    static MoneyLabel* create() { return qx::createInstance<MoneyLabel>(); }

    bool init() override;
    void onEnter() override;

    void setAmount(int amount);
    void updateMoney();

private:
    // The profile has been listening since start-up, so it has applied each reply by now.
    void onAddMoneyRequest(const sf::Params& /*params*/) { updateMoney(); }
    void onUserInfoRequest(const sf::Params& /*params*/) { updateMoney(); }
};

} // namespace vorlisk
