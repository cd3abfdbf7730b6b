#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Image.h"

#include <functional>

namespace vorlisk {

/// Fetches pictures over HTTP, and keeps a small cache of them by Facebook user id.
///
/// A completion runs on the main thread, with a null image after any failure. The target is kept
/// alive until then.
class ImageDownloader : public engine::Object {
public:
    using Completion = std::function<void(engine::Image* image)>;
    /// Also takes the file as it was downloaded, in base64.
    using DataCompletion = std::function<void(engine::Image* image, const std::string& base64)>;

    static ImageDownloader* getInstance();
    static ImageDownloader* create() { return engine::makeInitialized<ImageDownloader>(); }

    virtual bool init() { return true; }

    void downloadImage(const std::string& url, engine::Object* target, Completion completion);
    void downloadImageData(const std::string& url, engine::Object* target,
                           DataCompletion completion);

    std::string getPictureUrlForFacebokID(const std::string& id) const;
    /// An id that is not a plain file name is never cached.
    engine::Image* getCachedImageByFacebookID(const std::string& id) const;
    void cacheImageWithFacebookID(const engine::Image* image, const std::string& id) const;
};

} // namespace vorlisk
