#pragma once

#include <functional>

namespace vorlisk {

class Character;

/// Grants that the player must not interrupt. Each covers the screen with the waiting dialog until
/// the server has replied, and continues only on success and only if that screen is still there.
namespace DataUtils {

void addMoney(int amount, std::function<void()> continuation);
void addCharacter(const Character& character, std::function<void()> continuation);

/// Goes on with a claimed grant: at once if the server has accepted it, never if it has refused,
/// and otherwise behind the waiting dialog once the reply comes.
using Proceed = std::function<void()>;

/// The same grants, sent at once while the screen still shows something else. The waiting, and
/// the continuation, begin only when the caller proceeds.
Proceed claimMoney(int amount, std::function<void()> continuation);
Proceed claimCharacter(const Character& character, std::function<void()> continuation);

} // namespace DataUtils
} // namespace vorlisk
