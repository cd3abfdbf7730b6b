#pragma once

#include "QXLanguageSwitcher.h"

namespace vorlisk {

/// A switcher that remembers the player's language from one start to the next.
class LanguageSwitcher final : public qx::LanguageSwitcher {
public:
    LanguageSwitcher();

    void changeLanguage(const qx::Language& language) override;
};

/// Makes the stored language current and loads the text tables. Needs the preferences.
void initializeLanguage();

} // namespace vorlisk
