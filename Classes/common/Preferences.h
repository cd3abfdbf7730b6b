#pragma once

#include "QXData.h"
#include "QXPreferences.h"

#include <chrono>

namespace vorlisk {

// What the game keeps on the device. Read and written with qx::get and qx::set.
using SoundDataInfo = qx::DataInfo<0, bool>;
using MusicDataInfo = qx::DataInfo<1, bool>;
using LanguageDataInfo = qx::DataInfo<2, std::string>;
/// When the free chest was last opened, in seconds since the epoch.
using FreeChestTimeDataInfo = qx::DataInfo<3, std::chrono::seconds>;
/// Empty until the player is registered.
using LoginNameDataInfo = qx::DataInfo<4, std::string>;
using NicknameDataInfo = qx::DataInfo<5, std::string>;

/// The game's preference file: its name, its keys and their defaults.
class Preferences final : public qx::Preferences {
public:
    static Preferences& getInstance();

    /// Reads the file. Comes before the first qx::get.
    void initialize();

private:
    Preferences() = default;

    void onSaving(std::size_t dataId, const std::string& key, const std::string& value) override;
    bool onLoading(std::size_t dataId, const std::string& key, std::string& result) override;
    std::string getDefaultValue(std::size_t dataId, const std::string& key) const override;
    std::string calculateHash(const std::string& text) const override;
};

} // namespace vorlisk
