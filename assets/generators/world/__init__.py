"""What a match is played in and with: tiles, platforms, scenery, pickups and hazards."""

SHEET = "play_packer.plist"
TILE = 20
# The world's sprites are small, and the interface's outline would swallow them.
THIN = 1.0
