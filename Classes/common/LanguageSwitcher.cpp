/*
 * Stores the code of each chosen language in the preferences, and switches to the stored one on
 * construction.
 */
#include "common/LanguageSwitcher.h"

#include "common/Preferences.h"

namespace vorlisk {

LanguageSwitcher::LanguageSwitcher() {
    changeLanguage(qx::Language::create(qx::get<LanguageDataInfo>()));
}

void LanguageSwitcher::changeLanguage(const qx::Language& language) {
    qx::set<LanguageDataInfo>(language.getCode());
    qx::LanguageSwitcher::changeLanguage(language);
}

void initializeLanguage() {
    // Built on the first call, which switches the language before the tables are loaded, and kept
    // until the program ends.
    static LanguageSwitcher switcher;
    for (const auto& language : {qx::Language::English, qx::Language::Vietnamese}) {
        switcher.loadLanguage(language, language.getCode() + ".lproj/strings.plist");
    }
}

} // namespace vorlisk
