/*
 * Copies an achievement out of its definition, with the requirements and rewards as two lists of
 * numbers.
 */
#include "common/Achievement.h"

#include "common/Definitions.h"

namespace vorlisk {

Achievement::Achievement(const Definition& definition)
    : type_(AchievementType{definition.getInt("type")}), name_(definition.getText("name")),
      requirements_(definition.getInts("max")), rewards_(definition.getInts("awards")) {}

} // namespace vorlisk
