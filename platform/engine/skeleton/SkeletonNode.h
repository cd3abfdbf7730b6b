#pragma once

#include "engine/render/Program.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <map>

namespace engine {

/// Shows a skeleton in one of its skins and plays its animations. The skeleton's origin is the
/// node's position.
///
/// Asking for a skin or an animation that is not there logs an error and changes nothing. A node
/// without data has neither, and draws nothing.
class SkeletonNode : public Node {
public:
    /// An empty node, for `initWithData` to fill later.
    static SkeletonNode* create();
    static SkeletonNode* createWithData(const SkeletonData* data);
    /// Reads the files only the first time that they are asked for at this scale. Never null: the
    /// node is empty when they cannot be read.
    static SkeletonNode* createWithFiles(const std::string& dataFile, const std::string& atlasFile,
                                         float scale);
    /// How many engine objects the files read so far keep alive: a count of live objects that
    /// leaves them out grows only through a leak.
    static std::size_t countCachedObjects();

    /// Starts afresh, at rest and without a skin. The data stays shared with whoever read it.
    bool initWithData(const SkeletonData* data);
    const SkeletonData* getData() const { return data_; }

    bool setSkin(std::string_view name);
    const std::string& getSkinName() const { return skinName_; }

    /// Plays from the start, in place of what the track was playing. An animation that does not
    /// loop keeps its last pose. Where two tracks key the same thing, the higher one holds.
    bool setAnimation(int track, std::string_view name, bool loop);
    /// Empty when the track has never been given one.
    std::string getAnimationName(int track = 0) const;
    /// In seconds at a time scale of 1; 0 for an animation that is not there.
    float getAnimationDuration(std::string_view name) const;

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Null goes back to the engine's own program.
    void setProgramState(ProgramState* state) { programState_ = state; }

    /// The upright rectangle around the pictures of the current pose, in the node's own space.
    Rect getPoseBounds() const;

    std::string getDescription() const override { return "SkeletonNode"; }
    void onEnter() override;

protected:
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    struct Track {
        std::string name;
        const SkeletonAnimation* animation = nullptr;
        bool loops = false;
        float time = 0;
    };

    void advance(float seconds);
    void updatePose() const;
    template <class Visitor>
    void forEachAttachment(Visitor visitor) const;
    const SkeletonAnimation* requireAnimation(std::string_view name) const;
    void reportMissing(const char* kind, std::string_view name) const;

    Handle<const SkeletonData> data_;
    const SkeletonData::Skin* skin_ = nullptr;
    std::string skinName_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
    Handle<ProgramState> programState_;

    // A step only moves the clocks. These are worked out for each picture, and kept for their room.
    mutable SkeletonPose pose_;
    mutable std::vector<Transform> boneToNode_;
};

} // namespace engine
