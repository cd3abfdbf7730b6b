/*
 * Stands in for the platform's plugins with small peers, picked by plugin name. Each acts on the
 * method names it knows and otherwise leaves the caller's zero in place. Ads report to the
 * plugin's listener around a placeholder video, while logins and shares are answered by handle, as
 * failures. Analytics hits end in the log, and the device's peer draws on the stage and the
 * settings.
 */
#include "plugins/desktop/DesktopPeers.h"

#include "Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "plugins/Protocols.h"
#include "plugins/desktop/PlaceholderVideo.h"

#include <thread>

namespace plugins {
namespace {

// One load pays for one show: loadRewardedAd sets the flag at once, hasRewardedAd reads it, and
// showRewardedAd clears it and does nothing without it.
class AdsPeer : public Peer {
public:
    explicit AdsPeer(std::string name) : name_(std::move(name)) {}

    void call(const std::string& method, const Parameters&, Result& result) override {
        if (method == "loadRewardedAd") {
            loaded_ = true;
        } else if (method == "hasRewardedAd") {
            result = loaded_;
        } else if (method == "showRewardedAd" && loaded_) {
            showVideo();
        }
    }

private:
    /// From another thread, as an ad network does, so the game meets the same conditions here.
    static void report(const std::string& name, AdsResult result) {
        // Joined at once, so the captured references stay valid and the reports arrive in order.
        std::thread([&] { replies().report(name, static_cast<int>(result)); }).join();
    }

    void showVideo() {
        loaded_ = false;
        report(name_, AdsResult::VideoOpened);
        // The name is copied because the peer may be gone by the time the video closes.
        PlaceholderVideo::show([name = name_](bool watched) {
            // The reward comes before the closing: a full video reports 72, 75, 74 and a skipped
            // one 72, 74.
            if (watched) {
                report(name, AdsResult::VideoRewarded);
            }
            report(name, AdsResult::VideoClosed);
        });
    }

    std::string name_;
    bool loaded_ = false;
};

class AnalyticsPeer : public Peer {
public:
    void call(const std::string& method, const Parameters& parameters, Result&) override {
        if (method == "setParameter") {
            tracker_[std::get<std::string>(parameters.at(0))] =
                std::get<std::string>(parameters.at(1));
        } else if (method == "sendHit") {
            StringMap hit = std::get<StringMap>(parameters.at(0));
            // insert() keeps the keys that are already there, so the hit's own values win over the
            // tracker's.
            hit.insert(tracker_.begin(), tracker_.end());
            std::string line;
            for (const auto& [key, value] : hit) {
                line += key + '=' + value;
            }
            engine::log::debug("Analytics hit: %s", line);
        }
    }

private:
    StringMap tracker_;
};

/// Serves as both the user and the share plugin.
class LoggedOutPeer : public Peer {
public:
    void call(const std::string& method, const Parameters& parameters, Result&) override {
        // Every method that owes an answer takes the callback's handle last.
        const auto* handle =
            parameters.empty() ? nullptr : std::get_if<std::int64_t>(&parameters.back());
        if (handle) {
            const auto code = method == "logout" ? UserResult::LoggedOut : UserResult::LoginFailed;
            replies().answer(*handle, static_cast<int>(code), {}, "Not available on the desktop");
        }
    }

    // One code answers both plugins: 1 is LoginFailed to the one and Failed to the other.
    static_assert(static_cast<int>(UserResult::LoginFailed) ==
                  static_cast<int>(ShareResult::Failed));
};

class PlatformPeer : public Peer {
public:
    void call(const std::string& method, const Parameters&, Result& result) override {
        engine::Stage& stage = engine::stage();
        if (method == "getMainScreenScale" && stage.getView()) {
            // A frame 1920 wide over a window of 960 gives 2. Without a view the zero stays, and
            // PlatformProtocol turns it into 1.
            result = stage.getView()->getFrameSize().width / stage.getWindowSize().width;
        } else if (method == "getVersionCode") {
            result = settings::Version;
        } else if (method == "finishActivity") {
            stage.end();
        }
    }
};

} // namespace

// Names match exactly; any other gives null, and loadPlugin() then gives null too.
std::unique_ptr<Peer> makeDesktopPeer(const std::string& name) {
    if (name == "AdsAdmob") {
        return std::make_unique<AdsPeer>(name);
    }
    if (name == "AnalyticsGoogle") {
        return std::make_unique<AnalyticsPeer>();
    }
    if (name == "UserFacebook" || name == "ShareFacebook") {
        return std::make_unique<LoggedOutPeer>();
    }
    return name == PlatformProtocol::Name ? std::make_unique<PlatformPeer>() : nullptr;
}

} // namespace plugins
