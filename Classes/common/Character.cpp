/*
 * Copies a character's attributes out of its definition. The price and the weapon file may be
 * missing there, and are then 0 and empty; the other attributes have no such default.
 */
#include "common/Character.h"

#include "common/Definitions.h"

namespace vorlisk {

Character::Character(const Definition& definition)
    : id_(definition.getInt("char_id")), type_(CharacterType{definition.getInt("char_type")}),
      attackType_(AttackType{definition.getInt("attack_type")}),
      attackSpeed_(definition.getInt("attack_speed")), speed_(definition.getInt("speed")),
      defense_(definition.getInt("defense")), price_(definition.getInt("price", 0)),
      name_(definition.getText("name")), headPic_(definition.getText("pic_head")),
      spineFile_(definition.getText("spine")), weaponFile_(definition.getText("weapon_file", "")) {}

} // namespace vorlisk
