#pragma once

namespace vorlisk {

/// The bot's scripted moves. A level's guidance tiles name them by these numbers.
enum class mctsMove {
    Idle = 0,
    Left = 1,
    Right = 2,
    Jump = 3,
    /// A few steps that end in a jump.
    RunUpLeft = 4,
    /// A jump straight up, steered once it is under way.
    JumpLeft = 5,
    JumpRight = 6,
    /// A jump that is steered from the start.
    LeapLeft = 7,
    RunUpRight = 8,
    LeapRight = 9,
    /// One or the other, at random.
    JumpOrLeft = 10,
    JumpOrRight = 11,
    /// The last script again.
    Repeat = 12,
    LongJumpLeft = 13,
    LongJumpRight = 14,
    LongLeapLeft = 15,
    LongLeapRight = 16,
};

/// The keys that a script holds for one tick.
enum class actMove { None, Jump, Right, JumpRight, Left, JumpLeft };

constexpr bool holdsJump(actMove keys) {
    return keys == actMove::Jump || keys == actMove::JumpLeft || keys == actMove::JumpRight;
}

constexpr bool holdsLeft(actMove keys) {
    return keys == actMove::Left || keys == actMove::JumpLeft;
}

constexpr bool holdsRight(actMove keys) {
    return keys == actMove::Right || keys == actMove::JumpRight;
}

} // namespace vorlisk
