/*
 * Ties one text to the current language switcher, registering on construction and leaving on
 * destruction. The setters store their value and then try to render through updateText, which does
 * nothing until the callback, key and arguments are all there.
 */
#include "QXLanguageDelegate.h"

#include "QXLanguageSwitcher.h"

namespace qx {

LanguageDelegate::LanguageDelegate()
    : language_(LanguageSwitcher::getInstance()->getCurrentLanguage()) {
    LanguageSwitcher::getInstance()->addDelegate(this);
}

LanguageDelegate::~LanguageDelegate() {
    LanguageSwitcher::forgetDelegate(this);
}

void LanguageDelegate::setLanguage(const Language& language) {
    language_ = language;
    updateText();
}

void LanguageDelegate::setKey(const std::string& key) {
    if (key_ && *key_ != key) {
        arguments_.reset();
    }
    key_ = key;
    // A key without placeholders gets an empty argument list, which counts as present and so lets
    // the text render.
    if (LanguageSwitcher::getInstance()->getFormatter(key).getPlaceholderCount() == 0) {
        setFormat({});
    } else {
        updateText();
    }
}

void LanguageDelegate::setFormat(const Arguments& arguments) {
    arguments_ = arguments;
    updateText();
}

void LanguageDelegate::setTextCallback(TextCallback callback) {
    textCallback_ = std::move(callback);
    updateText();
}

void LanguageDelegate::updateText() {
    if (textCallback_ && key_ && arguments_) {
        textCallback_(LanguageSwitcher::getInstance()->getText(language_, *key_, *arguments_));
    }
}

} // namespace qx
