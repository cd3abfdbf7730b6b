"""The art of the screens and dialogs, and the names of the sheets that it is packed into."""

KIT = "ui_packer.plist"
SETTINGS = "setting_packer.plist"
LEADERBOARD = "leader_packer.plist"
SELECTION = "select_char_packer.plist"
BATTLE = "pvpbattle_packer.plist"
PLAY = "play_packer.plist"
GOLDS = "golds_packer.plist"
