#pragma once
// The two phone calls of the promotion strip. Off the phone platform nothing is installed and no
// store page opens.
#include <string_view>

namespace PushUtil {

class AndroidUtil {
public:
    static bool IsPackageInstalled(std::string_view package);
    // The store's web page of the package. Unlike the game's own store links it leaves the ad
    // facade's return marker alone.
    static void JumpToGoolge(std::string_view package);
};

}  // namespace PushUtil
