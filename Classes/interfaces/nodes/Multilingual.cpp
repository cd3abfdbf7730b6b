/*
 * Gives the multilingual delegate the way to put a text on screen: as the string of a text, or as
 * the title of a button.
 */
#include "interfaces/nodes/Multilingual.h"

namespace vorlisk {

bool MultilingualText::init() {
    setTextCallback([this](const std::string& text) { setString(text); });
    return Text::init();
}

bool MultilingualButton::init() {
    setTextCallback([this](const std::string& text) { setTitleText(text); });
    return Button::init();
}

} // namespace vorlisk
