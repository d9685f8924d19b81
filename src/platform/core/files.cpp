/*
 * Looks up and reads assets below one shared root, which is the current directory until it is set.
 * The root is joined at each call, so a change affects later calls.
 */
#include "platform/core/files.h"

#include "platform/core/errors.h"

#include <fstream>

namespace Kavren {

namespace {
std::filesystem::path s_Root = ".";
}

void SetAssetRoot(std::filesystem::path root) {
    s_Root = std::move(root);
}

const std::filesystem::path& AssetRoot() {
    return s_Root;
}

bool AssetExists(const std::string& path) {
    // With an error code, a failed lookup gives false instead of an exception.
    std::error_code error;
    return std::filesystem::is_regular_file(s_Root / path, error);
}

std::string ReadAsset(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(s_Root / path, error);
    if (error)
        throw AssetError(path, error.message());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream file(s_Root / path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw AssetError(path, "cannot be read");
    return bytes;
}

} // namespace Kavren
