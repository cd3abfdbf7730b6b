/*
 * Holds formatters by language and key, and pushes language changes to the registered delegates.
 * Live switchers sit in a process-wide list of which getInstance picks the last, so a newly built
 * one takes over until it is destroyed. Loading fills the tables, and text lookups end in the
 * getFormatter that takes a language. The set of delegates must stay the same while a language
 * change walks through it.
 */
#include "QXLanguageSwitcher.h"

#include "QXLanguageDelegate.h"
#include "engine/core/Assert.h"
#include "engine/core/Immortal.h"
#include "engine/io/PropertyList.h"

namespace qx {
namespace {

/// The live switchers, oldest first.
std::vector<LanguageSwitcher*>& switchers() {
    return engine::immortal<std::vector<LanguageSwitcher*>>();
}

} // namespace

LanguageSwitcher* LanguageSwitcher::getInstance() {
    // Building the fallback adds it to the list as well, so a later call finds it there and passes
    // the assertion.
    return ENGINE_ASSERT(!switchers().empty()) ? switchers().back()
                                               : &engine::immortal<LanguageSwitcher>();
}

LanguageSwitcher::LanguageSwitcher() {
    switchers().push_back(this);
}

LanguageSwitcher::~LanguageSwitcher() {
    std::erase(switchers(), this);
}

void LanguageSwitcher::changeLanguage(const Language& language) {
    ENGINE_ASSERT(!changing_);
    changing_ = true;
    currentLanguage_ = language;
    // Copied first: a text callback that adds or removes a delegate is reported, but must not
    // break the walk.
    for (LanguageDelegate* delegate : std::set(delegates_)) {
        // The copy may still hold the address of a delegate that an earlier callback destroyed, so
        // only those still registered are touched.
        if (delegates_.contains(delegate)) {
            delegate->setLanguage(currentLanguage_);
        }
    }
    changing_ = false;
}

void LanguageSwitcher::loadLanguage(const Language& language, const engine::ValueMap& texts) {
    Table& table = tables_[language];
    for (const auto& [key, text] : texts) {
        // Neither replaces nor moves an existing formatter, so references given out by
        // getFormatter stay good when more texts are loaded.
        table.try_emplace(key, text.asString());
    }
}

void LanguageSwitcher::loadLanguage(const Language& language, const std::string& filename) {
    // When no list comes back, an empty map is loaded: no text is added, but the language still
    // gets its table.
    loadLanguage(language, engine::readPropertyList(filename).value_or(engine::ValueMap()));
}

const LanguageFormatter& LanguageSwitcher::getFormatter(const std::string& key) const {
    return getFormatter(getCurrentLanguage(), key);
}

const LanguageFormatter& LanguageSwitcher::getFormatter(const Language& language,
                                                        const std::string& key) const {
    const auto table = tables_.find(language);
    if (!ENGINE_ASSERT(table != tables_.end() && table->second.contains(key))) {
        // Static because callers get a reference. It has no placeholders, so a delegate with an
        // unknown key renders "{null}" without waiting for arguments.
        static const LanguageFormatter NullFormatter("{null}");
        return NullFormatter;
    }
    return table->second.at(key);
}

const LanguageFormatter& LanguageSwitcher::getFormat(const std::string& key) const {
    return getFormatter(key);
}

const LanguageFormatter& LanguageSwitcher::getFormat(const Language& language,
                                                     const std::string& key) const {
    return getFormatter(language, key);
}

std::string LanguageSwitcher::getText(const std::string& key, const Arguments& arguments) const {
    return getText(getCurrentLanguage(), key, arguments);
}

std::string LanguageSwitcher::getText(const Language& language, const std::string& key,
                                      const Arguments& arguments) const {
    return getFormatter(language, key).format(arguments);
}

void LanguageSwitcher::addDelegate(LanguageDelegate* delegate) {
    ENGINE_ASSERT(!changing_);
    delegates_.insert(delegate);
}

void LanguageSwitcher::removeDelegate(LanguageDelegate* delegate) {
    ENGINE_ASSERT(!changing_);
    delegates_.erase(delegate);
}

void LanguageSwitcher::forgetDelegate(LanguageDelegate* delegate) {
    // Erasing a pointer that a switcher doesn't hold changes nothing, so it is enough to ask each
    // live one.
    for (LanguageSwitcher* switcher : switchers()) {
        switcher->removeDelegate(delegate);
    }
}

} // namespace qx
