#pragma once

#include "plugins/Protocol.h"

/// What all plugins of one kind have in common.
namespace plugins {

enum class AdsResult {
    InterstitialOpened = 62,
    InterstitialClosed = 63,
    VideoOpened = 72,
    VideoClosed = 74,
    VideoRewarded = 75,
};

enum class AdsPosition { Center, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

class AdsProtocol : public Protocol {
public:
    /// Hears each AdsResult on whatever thread the peer reports from. Replaces an earlier listener.
    void setResultListener(Replies::Listener listener) const;
};

class AnalyticsProtocol : public Protocol {};

enum class UserResult { LoggedIn, LoginFailed, LoggedOut };

class UserProtocol : public Protocol {
public:
    /// Takes a UserResult, on the main thread.
    using Callback = std::function<void(int code, const std::string& message)>;

    void configureDeveloperInfo(const StringMap& info) const;
    void login(Callback callback) const;
    void logout(Callback callback) const;
    bool isLoggedIn() const { return call<bool>("isLoggedIn"); }
    std::string getAccessToken() const { return call<std::string>("getAccessToken"); }

protected:
    std::int64_t wrap(Callback callback) const;
};

enum class ShareResult { Shared, Failed, Cancelled };

class ShareProtocol : public Protocol {
public:
    /// Takes a ShareResult, on the main thread.
    using Callback = Replies::Callback;

    void share(const StringMap& info, Callback callback) const;
};

/// The device and the app on it. It is not loaded by name: it finds its own peer.
class PlatformProtocol : public Protocol {
public:
    static constexpr const char* Name = "Platform";

    PlatformProtocol();

    bool isConnected(const std::string& host) const { return call<bool>("isConnected", {host}); }
    /// Pixels to a density-independent pixel.
    float getMainScreenScale() const;
    std::string getVersionCode() const { return call<std::string>("getVersionCode"); }
    std::string getCertificateFingerprint() const;
    void sendFeedback(const std::string& text) const { call("sendFeedback", {text}); }
    void finishActivity() const { call("finishActivity"); }
};

} // namespace plugins
