#pragma once

/// The custom events by which the social state travels.
namespace vorlisk {

enum class SocialType { Facebook };

struct SocialEventData {
    SocialType type = SocialType::Facebook;
    bool success = false;
};

/// Every service is up, and the first screen is about to run. No payload.
inline constexpr const char* AppStartedEvent = "app_started";
/// The payload of both is a SocialEventData.
inline constexpr const char* SocialLoginEvent = "on_social_login";
inline constexpr const char* SocialLogoutEvent = "on_social_logout";
/// The login state or the avatar may have changed. No payload.
inline constexpr const char* SocialChangeEvent = "on_social_change";
/// The payload is a bool: whether the status was shared.
inline constexpr const char* FacebookSharedEvent = "on_facebook_shared";

} // namespace vorlisk
