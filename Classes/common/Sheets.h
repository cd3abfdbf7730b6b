#pragma once

/// The game's sprite sheets. Once loaded, a sheet stays for as long as the game runs.
namespace vorlisk {

inline constexpr const char* InterfaceSheet = "ui_packer.plist";

inline constexpr const char* ChestSheets[] = {
    "anim_chest_close.plist",    "anim_chestlux_close.plist", "anim_chestwin_close.plist",
    "anim_chest_open_one.plist", "anim_chest_open_two.plist", "anim_chestlux_open.plist",
    "anim_chestwin_open.plist",  "golds_packer.plist",
};

inline constexpr const char* MatchSheets[] = {
    "play_packer.plist",   "pvpbattle_packer.plist", "anim_coin.plist",
    "leader_packer.plist", "setting_packer.plist",   "select_char_packer.plist",
};

} // namespace vorlisk
