/*
 * Builds store addresses from package ids and decides which addresses may be opened, by length,
 * characters and scheme.
 */
#include "platform/links/LinkOpener.h"

#include <algorithm>
#include <cctype>

#include "platform/common/AsciiText.h"

namespace platform {
namespace {
constexpr std::string_view kAllowedSchemes[] = {"http", "https", "market"};
constexpr size_t kMaxUrlLength = 4096;

bool isPackageChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}
}  // namespace

std::string storePageUrl(std::string_view packageId) {
    // The allowed characters need no escaping in the query, so the id can be appended as it is.
    bool valid = !packageId.empty() && packageId.front() != '.' && packageId.back() != '.' &&
                 std::all_of(packageId.begin(), packageId.end(), isPackageChar);
    return valid ? "market://details?id=" + std::string(packageId) : std::string();
}

bool isOpenableUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength) return false;
    // Printable ASCII only: a space or a control character could split or smuggle an argument.
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; })) return false;
    auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd + 3 == url.size()) return false;
    // Schemes are compared in lower case, so "HTTPS" passes as well.
    auto scheme = asciiLower(url.substr(0, schemeEnd));
    return std::find(std::begin(kAllowedSchemes), std::end(kAllowedSchemes), scheme) !=
           std::end(kAllowedSchemes);
}

}  // namespace platform
