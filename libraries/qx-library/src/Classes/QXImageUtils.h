#pragma once

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>

namespace qx {

using ImageCallback = std::function<void(engine::Image* image)>;

/// Draws the running scene, at once, into a picture with `scale` pixels to a point. Null when there
/// is nothing to draw, or nothing to draw with.
engine::Image* captureScreenInPoints(float scale);

/// Hands the next drawn frame to the callback, on the step after it. While one request waits for
/// its frame, another is dropped.
void captureScreenInPixels(ImageCallback callback);

/// A sprite of the image, after `process` has changed that in place. Null for null.
engine::Sprite* createSpriteFromImage(engine::Image* image, const ImageCallback& process = nullptr);

/// The radius is in points.
engine::Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes);

/// Fetches a PNG or JPEG picture, and keeps its texture under the address. The callback gets null
/// on any failure, and is called before this returns when the texture is there already.
void downloadImage(const std::string& url, std::function<void(engine::Texture* texture)> callback);

} // namespace qx
