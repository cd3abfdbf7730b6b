#pragma once

#include "engine/skeleton/AttachmentLoader.h"

namespace engine {

/// Reads skeleton files (docs/skeletons.md).
class SkeletonReader {
public:
    /// The loader must outlive the reader; the data needs neither afterwards.
    explicit SkeletonReader(const AttachmentLoader& loader) : loader_(loader) {}

    /// How many points one unit of the file becomes.
    void setScale(float scale) { scale_ = scale; }

    /// Null, with one logged error, when the file is missing or malformed. A loader without an
    /// atlas gives null too, but no second error.
    SkeletonData* read(const std::string& file) const;

private:
    const AttachmentLoader& loader_;
    float scale_ = 1;
};

} // namespace engine
