/*
 * Turns the screen or a downloaded picture into images, sprites and textures. A capture in points
 * draws the running scene into an off-screen target straight away, and the blurred variant edits
 * those pixels before they become a texture. A capture in pixels waits for the after-draw event
 * instead, with one process-wide slot for the waiting listener. Downloads go through the texture
 * cache, keyed by the URL.
 */
#include "QXImageUtils.h"

#include "QXNodeUtils.h"
#include "QXTentBlur.h"
#include "engine/core/Immortal.h"
#include "engine/io/HttpClient.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace qx {
namespace {

using engine::Image;

constexpr int HttpOk = 200;
constexpr std::string_view GifSignature = "GIF";

struct PendingCapture {
    UniqueListener listener;
};

Image* decode(const engine::HttpResponse& response) {
    // A body shorter than three bytes, or one that starts with the GIF signature, is refused
    // before any decoding.
    const bool usable = response.succeeded && response.status == HttpOk &&
                        response.body.size() >= GifSignature.size() &&
                        !response.body.starts_with(GifSignature);
    return usable ? Image::createWithData(response.body) : nullptr;
}

} // namespace

Image* captureScreenInPoints(float scale) {
    engine::Scene* scene = engine::stage().getRunningScene();
    const engine::Size window = engine::stage().getWindowSize();
    auto* target = engine::RenderTexture::create(static_cast<int>(window.width * scale),
                                                 static_cast<int>(window.height * scale));
    return scene && target && target->draw(*scene, window) ? target->readPixels() : nullptr;
}

void captureScreenInPixels(ImageCallback callback) {
    UniqueListener& listener = engine::immortal<PendingCapture>().listener;
    if (listener) {
        return;
    }
    listener = listenFor(engine::AfterDrawEvent, 0, [&listener, callback = std::move(callback)] {
        const engine::Handle<Image> image = engine::renderer().readPixels();
        // The lambda holds the image by Handle, so that it outlives this event until the queued
        // callback has run.
        engine::scheduler().runOnMainThread([callback, image] { callback(image); });
        // Comes last: it frees the slot for the next request and gives up the slot's reference to
        // the very listener that is running, so no captured value should be used after it.
        listener.reset();
    });
}

engine::Sprite* createSpriteFromImage(Image* image, const ImageCallback& process) {
    if (!image) {
        return nullptr;
    }
    if (process) {
        process(image);
    }
    return engine::Sprite::createWithTexture(engine::Texture::create(image));
}

engine::Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes) {
    // A negative radius counts as 0. The fraction is cut off below: a radius of 3 at a content
    // scale of 1.5 gives 4.5, passed on as 4.
    const float pixels =
        static_cast<float>(std::max(radius, 0)) * engine::stage().getContentScale();
    return createSpriteFromImage(captureScreenInPoints(scale), [&](Image* capture) {
        image::tentBlur1D(capture, static_cast<unsigned>(pixels),
                          static_cast<unsigned>(std::max(passes, 0)));
    });
}

void downloadImage(const std::string& url, std::function<void(engine::Texture*)> callback) {
    if (engine::Texture* cached = engine::textures().find(url)) {
        callback(cached);
        return;
    }
    engine::http().get(url,
                       [url, callback = std::move(callback)](const engine::HttpResponse& response) {
                           const Image* image = decode(response);
                           callback(image ? engine::textures().add(image, url) : nullptr);
                       });
}

} // namespace qx
