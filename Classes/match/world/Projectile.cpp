/*
 * Gives thrown things their shared hit handling: reaches picks the players that can be hurt,
 * isBlockedBy lets a shield answer, and strike stuns and ends the flight.
 */
#include "match/world/Projectile.h"

namespace vorlisk {

bool Projectile::initProjectile(const std::string& picture, engine::Vec2 start, engine::Vec2 end,
                                MyMap* map, const Rivals& rivals) {
    if (!Enemy::initWithName(picture, start, end, map, rivals)) {
        return false;
    }
    kind_ = ObjectKind::Prop;
    mirrorByDirect();
    return true;
}

bool Projectile::reaches(const Player& player) const {
    return &player != owner_.get() && rivals_.isSimulatedHere(player) && !player.isImmortal() &&
           !player.isBlocking() && getMyRect().intersects(player.getMyRectForKill());
}

bool Projectile::isBlockedBy(Player& player) {
    const bool blocks = player.rollDefense();
    if (blocks) {
        // The roll that held has left the player blocking, so shootMe shows the shield here
        // instead of stunning.
        player.shootMe();
    }
    return blocks;
}

void Projectile::strike(Player& player, const std::string& cry) {
    // A vertical path has the same x at both ends and gives no side to push towards, so the player
    // is stunned without a knock.
    if (pathTarget_.x != pathOrigin_.x) {
        player.knockBack(pathTarget_.x > pathOrigin_.x ? NMDirect::Right : NMDirect::Left);
    }
    player.shootMe(cry);
    vanish();
}

void Projectile::vanish() {
    setVisible(false);
    state_ = ObjectState::Gone;
}

} // namespace vorlisk
