#pragma once

namespace vorlisk {

enum class GameMode { Bot = 0, Pvp = 1, Ranking = 2 };

/// How a round or a match ended for the local player.
enum class MatchResult { Lose = 0, Win = 1, Draw = 2 };

} // namespace vorlisk
