/*
 * Locates the project's folders and gives tests a scratch folder of their own.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

fs::path sourceFolder() {
    return SOURCE_FOLDER;
}

fs::path buildFolder() {
    return BUILD_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the final name over the six X's, so it needs a buffer that it may change.
    std::string pattern = fs::temp_directory_path() / "vorlisk-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code doesn't throw for file system errors, which a destructor
    // must not let out.
    fs::remove_all(path_, ignored);
}

fs::path TemporaryFolder::write(const std::string& name, const std::string& content) const {
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the content is on file before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace test
