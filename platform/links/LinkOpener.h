#pragma once
// Opens store pages and web addresses outside the game.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // The store page of an app, by package id ("com.example.game"). False when refused.
    virtual bool openStorePage(std::string_view packageId) = 0;
    // An http, https or market address. False when refused.
    virtual bool openUrl(std::string_view url) = 0;
    // Every address opened so far, oldest first.
    virtual std::vector<std::string> opened() const = 0;
};

// The address of a package's store page, or empty when the id is not a package id.
std::string storePageUrl(std::string_view packageId);
// True for an address that may leave the game: http, https or market, with no spaces or
// control characters in it.
bool isOpenableUrl(std::string_view url);

}  // namespace platform
