#pragma once

/// What a character's levels are worth in a match. A level outside a table takes the nearest entry.
namespace vorlisk {

float getSpeedSkill(int level);
/// The chance to block a hit, in percent.
int getDefense(int level);
/// The seconds between two attacks.
float getAttSpeed(int level);

} // namespace vorlisk
