/*
 * Reads and replaces one file of player data, with two flags that carry over between calls. `read`
 * sets `unreadable_` when the content can't be loaded or parsed, and the next `write` then moves
 * the old file out of the way before putting a new one in its place. `failing_` spans a run of
 * failed writes, so that only its start is reported.
 */
#include "engine/io/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"

#include <filesystem>
#include <utility>

namespace engine {

// The path is settled here, so the writable path has to be chosen before this object is made.
SaveFile::SaveFile(const std::string& name) : path_(files().getWritablePath() + name) {}

void SaveFile::read(const Parser& parse) {
    // A file that can't even be looked at is not missing: it may be there again by the next write.
    std::error_code ignored;
    if (std::filesystem::status(path_, ignored).type() == std::filesystem::file_type::not_found) {
        unreadable_ = false;
        return;
    }
    const auto content = files().read(path_);
    unreadable_ = !content || (!content->empty() && !parse(*content));
}

bool SaveFile::write(std::string_view content) {
    // If the old file can't be moved, nothing is written and `unreadable_` stays set, so the next
    // call tries the move again.
    std::error_code failure = unreadable_ ? setAside() : std::error_code();
    if (!failure) {
        failure = files().tryWrite(path_, content);
    }
    const bool wasFailing = std::exchange(failing_, static_cast<bool>(failure));
    if (failing_ && !wasFailing) {
        log::error("Cannot save %s: %s. Will keep trying.", path_, failure.message());
        const SaveFailure told{std::filesystem::path(path_).parent_path(), failure.message()};
        events().dispatchCustomEvent(SaveFailedEvent, &told);
    }
    return !failing_;
}

std::error_code SaveFile::setAside() {
    std::string keptPath = path_ + ".unreadable";
    // `rename` would replace an earlier kept copy, so the names .unreadable, .unreadable2,
    // .unreadable3 and so on are tried until one is free.
    for (int copy = 2; files().exists(keptPath); ++copy) {
        keptPath = format("%s.unreadable%d", path_, copy);
    }
    std::error_code failure;
    std::filesystem::rename(path_, keptPath, failure);
    if (!failure) {
        log::warning("%s could not be read, and is kept as %s", path_, keptPath);
    } else if (failure != std::errc::no_such_file_or_directory) {
        return failure;
    }
    // Also reached when the file has vanished since it was read: there is nothing left to keep,
    // and the write may go ahead.
    unreadable_ = false;
    return {};
}

} // namespace engine
