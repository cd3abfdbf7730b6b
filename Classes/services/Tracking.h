#pragma once

#include "services/ServiceLocator.h"

/// The short way for a screen to tell the analytics service what the player sees and does.
namespace vorlisk {

inline constexpr float NoEventValue = -1;

inline void trackScreen(const std::string& name) {
    ServiceLocator::getAnalytics()->trackScreen(name);
}

inline void trackEvent(const std::string& category, const std::string& action,
                       const std::string& label, float value = NoEventValue) {
    ServiceLocator::getAnalytics()->trackEvent(category, action, label, value);
}

} // namespace vorlisk
