#pragma once

#include <string>

namespace vorlisk {

class Definition;

/// How a character is meant to be gained, which the screens mark with a badge.
enum class CharacterType {
    Gold = 0,
    Invite = 1,
    WinnerChest = 2,
    LuxuryChest = 3,
    Video = 4,
    SecondInvite = 5,
};

enum class AttackType { Strike = 0, Throw = 1 };

/// A playable character, as its definition file gives it.
class Character {
public:
    explicit Character(const Definition& definition);

    int getId() const { return id_; }
    CharacterType getType() const { return type_; }
    AttackType getAttackType() const { return attackType_; }
    /// The three levels, which Stats.h turns into what they are worth.
    int getAttackSpeed() const { return attackSpeed_; }
    int getSpeed() const { return speed_; }
    int getDefense() const { return defense_; }
    int getPrice() const { return price_; }
    const std::string& getName() const { return name_; }
    const std::string& getHeadPic() const { return headPic_; }
    const std::string& getSpineFile() const { return spineFile_; }
    /// The picture of the thrown weapon; empty for a character who strikes.
    const std::string& getWeaponFile() const { return weaponFile_; }

private:
    int id_;
    CharacterType type_;
    AttackType attackType_;
    int attackSpeed_;
    int speed_;
    int defense_;
    int price_;
    std::string name_;
    std::string headPic_;
    std::string spineFile_;
    std::string weaponFile_;
};

} // namespace vorlisk
