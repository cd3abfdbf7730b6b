#pragma once

// The codes of the match world. Those that travel between the clients have fixed numbers.

namespace vorlisk {

enum class ObjectKind {
    Player = 0,
    Bot = 1,
    Star = 2,
    Platform = 3,
    Creature = 4,
    Bow = 5,
    /// A projectile, a pickup or a spike source: it breaks no brick, and may leave the map.
    Prop = 6,
    Bird = 7,
    Spike = 8,
    Gift = 9,
};

enum class ObjectState {
    Active = 0,
    Dying = 1,
    /// A bird on its way down.
    ShotDown = 2,
    Gone = 3,
    TimedOut = 4,
    AtGoal = 5,
    /// A player who opens a gift box. It moves and collides like an active one.
    AtGift = 6,
};

/// What an actor shows, and the action code that tells the other client so.
enum class animType {
    None = 0,
    Idle = 2,
    Run = 3,
    Jump = 4,
    Frozen = 5,
    /// For a creature, throwing a dart.
    Attack = 6,
    ThrowBall = 7,
    Hit = 8,
    Die = 9,
    AtGoal = 10,
    TimeOut = 11,
    Walk = 12,
    Fall = 13,
    Lying = 14,
};

/// On a vertical path, left stands for down and right for up.
enum class NMDirect { None = 0, Left = 1, Right = 2 };

enum class ItemType { Bonus = 2, Coin = 3, Chest = 4 };

constexpr NMDirect opposite(NMDirect direct) {
    return direct == NMDirect::Left ? NMDirect::Right : NMDirect::Left;
}

/// The direction as a factor along the x axis.
constexpr float signOf(NMDirect direct) {
    return direct == NMDirect::Left ? -1.0f : direct == NMDirect::Right ? 1.0f : 0.0f;
}

} // namespace vorlisk
