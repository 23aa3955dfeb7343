#pragma once
// The phone calls the game needs, on the platform stand-ins: the network country, store pages,
// a screen capture and the support mail with an attachment.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::utils {

class AndroidUtils {
public:
    // The store app; when it is missing, store pages open as web pages instead.
    static constexpr std::string_view kStorePackage = "com.android.vending";
    // Setting: the web address of a store page, to which the package id is appended.
    static constexpr std::string_view kStoreWebPageSetting = "store.webPage";

    // The network country code; "null" when there is none. Logged at debug level.
    static std::string GetISOCountryCode();

    // The store page of a package: in the store app when it is installed, else on the web.
    static bool OpenStorePage(std::string_view package);

    static constexpr int kJpegQuality = 75;
    // Writes the last frame as a JPEG file of that name into the data folder and returns its
    // path. A name that is not a plain file name is refused (empty path).
    static std::filesystem::path ScreenCapture(std::string_view name);

    // Hands a mail with the file attached to the mail program. Stops when the file is missing;
    // a failure to hand it over is ignored.
    static void ShareImageByEmail(const std::filesystem::path& path,
                                  const std::vector<std::string>& recipients, std::string_view title,
                                  std::string_view text);
};

}  // namespace quelt::utils
