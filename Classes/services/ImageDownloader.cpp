#include "services/ImageDownloader.h"

#include "Settings.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace vorlisk {
namespace {

using engine::Image;

constexpr int StatusOk = 200;

Image* decode(const engine::HttpResponse& response) {
    const bool usable = response.succeeded && response.status == StatusOk &&
                        !response.body.empty() && !response.body.starts_with("GIF");
    return usable ? Image::createWithData(response.body) : nullptr;
}

/// An id comes from outside, and must not choose a folder.
bool isPlainName(const std::string& id) {
    const auto isPlain = [](unsigned char c) { return c != '/' && c != '\\' && !std::iscntrl(c); };
    return std::ranges::all_of(id, isPlain) && id.find("..") == std::string::npos;
}

std::string cachePath(const std::string& id) {
    return engine::files().getWritablePath() + "images/pic_" + id + ".png";
}

} // namespace

ImageDownloader* ImageDownloader::getInstance() {
    static auto* const instance = new engine::Handle(create());
    return *instance;
}

void ImageDownloader::downloadImage(const std::string& url, engine::Object* target,
                                    Completion completion) {
    downloadImageData(url, target,
                      [completion](Image* image, const std::string&) { completion(image); });
}

void ImageDownloader::downloadImageData(const std::string& url, engine::Object* target,
                                        DataCompletion completion) {
    engine::http().get(
        url, [held = engine::Handle(target), completion](const engine::HttpResponse& response) {
            Image* image = decode(response);
            completion(image, image ? engine::base64::encode(response.body) : "");
        });
}

std::string ImageDownloader::getPictureUrlForFacebokID(const std::string& id) const {
    return settings::GraphApiUrl + id + "/picture?type=square";
}

Image* ImageDownloader::getCachedImageByFacebookID(const std::string& id) const {
    const auto bytes =
        isPlainName(id) ? engine::files().readIfPresent(cachePath(id)) : std::nullopt;
    return bytes ? Image::createWithData(*bytes) : nullptr;
}

void ImageDownloader::cacheImageWithFacebookID(const Image* image, const std::string& id) const {
    if (image && isPlainName(id)) {
        image->savePng(cachePath(id), Image::Alpha::Drop);
    }
}

} // namespace vorlisk
