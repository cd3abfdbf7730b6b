#pragma once

#include <functional>

namespace vorlisk {

class Character;

/// Grants that the player must not interrupt. Each covers the screen with the waiting dialog until
/// the server has replied, and continues only on success and only if that screen is still there.
namespace DataUtils {

void addMoney(int amount, std::function<void()> continuation);
void addCharacter(const Character& character, std::function<void()> continuation);

} // namespace DataUtils
} // namespace vorlisk
