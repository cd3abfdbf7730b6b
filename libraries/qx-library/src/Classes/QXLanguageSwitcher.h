#pragma once

#include "QXLanguage.h"
#include "QXLanguageFormatter.h"
#include "engine/core/Value.h"

#include <map>
#include <set>

namespace qx {

class LanguageDelegate;

/// Holds the texts of every language, and keeps those on screen in the current one. A key that
/// the language lacks gives an assertion line and the text "{null}".
class LanguageSwitcher {
public:
    using Arguments = LanguageFormatter::Arguments;

    /// The newest switcher that is still alive. Without one: an assertion line, and a switcher that
    /// has no texts.
    static LanguageSwitcher* getInstance();

    LanguageSwitcher();
    LanguageSwitcher(const LanguageSwitcher&) = delete;
    LanguageSwitcher& operator=(const LanguageSwitcher&) = delete;
    virtual ~LanguageSwitcher();

    virtual const Language& getCurrentLanguage() const { return currentLanguage_; }
    /// Renders every delegate's text again, even when the language stays the same.
    virtual void changeLanguage(const Language& language);

    /// The first text loaded for a key stays.
    void loadLanguage(const Language& language, const engine::ValueMap& texts);
    void loadLanguage(const Language& language, const std::string& filename);

    const LanguageFormatter& getFormatter(const std::string& key) const;
    const LanguageFormatter& getFormatter(const Language& language, const std::string& key) const;
    const LanguageFormatter& getFormat(const std::string& key) const;
    const LanguageFormatter& getFormat(const Language& language, const std::string& key) const;

    std::string getText(const std::string& key, const Arguments& arguments = {}) const;
    std::string getText(const Language& language, const std::string& key,
                        const Arguments& arguments = {}) const;

    void addDelegate(LanguageDelegate* delegate);
    void removeDelegate(LanguageDelegate* delegate);
    /// Takes the delegate from whichever switcher has it, which need not be the newest any more.
    static void forgetDelegate(LanguageDelegate* delegate);

private:
    struct LanguageComparator {
        bool operator()(const Language& a, const Language& b) const {
            return a.getCode() < b.getCode();
        }
    };
    using Table = std::map<std::string, LanguageFormatter>;

    Language currentLanguage_ = Language::English;
    std::map<Language, Table, LanguageComparator> tables_;
    bool changing_ = false;
    std::set<LanguageDelegate*> delegates_;
};

} // namespace qx
