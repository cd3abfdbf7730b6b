#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "match/world/MySprite.h"
#include "match/world/SpeechBubble.h"

namespace vorlisk {

/// The base of whatever can hit or be hit. A hit actor is stunned for a while, then blinks and is
/// immortal for a while, and then is itself again.
class MyActor : public MySprite {
public:
    static MyActor* create(const std::string& name, MyMap* map);
    /// The actor's own defaults, which each of the sprite's initialisers includes.
    bool initMe();

    /// The body.
    virtual engine::Rect getMyRect() const;
    void setOnGround(bool onGround) override;

    /// Where the actor looks.
    NMDirect getDirect() const { return direct_; }
    void changeDirect(NMDirect direct) { direct_ = direct; }
    /// Where it walks and throws.
    NMDirect getMoveDirect() const { return moveDirect_; }
    void setMoveDirect(NMDirect direct) { moveDirect_ = direct; }

    bool isStunned() const { return stunState_ == StunState::Stunned; }
    bool isImmortal() const { return isImmortal_; }
    /// Whether the shield is up, or about to be.
    bool isBlocking() const { return isBlocking_; }
    void setBlocking(bool blocking) { isBlocking_ = blocking; }

    // What can happen to an actor

    /// Shoves it a tile that way, if there is room.
    void knockBack(NMDirect direction);
    /// Stuns it.
    virtual void shootMe();
    virtual void freezeMe() { shootMe(); }
    /// Makes it immortal for a while.
    virtual void immoralMe();
    virtual void lyingMe();
    /// Drops it to its floor. A player plays on from there; any other actor is gone.
    virtual void DieMe();
    virtual void timeOut();

    // What it shows

    virtual void runAnimation(animType /*code*/) {}
    void showParticleShield();
    /// Marks the actor as the local player's.
    void setChooseChar();
    void setSpeakable() { isSpeakable_ = true; }
    /// Only a speakable actor says anything.
    void showAutoText(const std::string& text) override;
    /// Takes the looks of the character of that name.
    void changeSkin(const std::string& skinName);
    /// Null for an actor that is drawn by its sprite frame.
    engine::SkeletonNode* getSkeleton() const { return skeleton_; }

protected:
    bool setupMe(const std::string& name, MyMap* map) override;

    /// Stands a figure on the actor's feet. The files are named without their extensions.
    void setFigure(const std::string& files, const std::string& skin);
    /// Makes the code the current one and resets the pose. False when there is nothing to play.
    bool beginAnimation(animType code);
    void playOnce(const char* name) { skeleton_->setAnimation(0, name, false); }
    void playLooping(const char* name) { skeleton_->setAnimation(0, name, true); }
    /// Reels from the last blow.
    void playHit();

    void stopStunTint();
    void moveSpeechBubble();

    NMDirect direct_ = NMDirect::None;
    NMDirect moveDirect_ = NMDirect::None;
    /// Whether the last blow came from the right of the figure as it is drawn, before mirroring.
    bool hitFromRight_ = false;
    engine::SkeletonNode* skeleton_ = nullptr;

private:
    enum class StunState { Free, Stunned };

    void startStunTint();
    void endStun();
    void endDying();
    void bobArrowFrom(float y);

    StunState stunState_ = StunState::Free;
    bool isImmortal_ = false;
    bool isBlocking_ = false;
    bool isSpeakable_ = false;
    engine::Node* shieldSprite_ = nullptr;
    engine::Node* chooseCharArrow_ = nullptr;
    /// A child of the actor's parent, so that it neither turns nor blinks with the actor.
    engine::Handle<SpeechBubble> speechBubble_;
};

} // namespace vorlisk
