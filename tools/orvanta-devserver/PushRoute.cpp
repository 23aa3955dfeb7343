/*
 * Serves the promotion configuration and the packs from one folder. The last path segment picks
 * the file: one fixed name leads to the configuration, others must pass isPackageName before they
 * become part of a path.
 */
#include "PushRoute.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "DevServer.h"

namespace {
// Accepts letters, digits, dots and underscores, so "com.app_1" passes, while ".x", "a..b" and
// "a-b" do not.
bool isPackageName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
    return true;
}

void serveFile(const std::filesystem::path& file, const char* type, httplib::Response& res) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        res.status = 404;
        res.set_content("no " + file.filename().string(), "text/plain");
        return;
    }
    std::ostringstream body;
    body << in.rdbuf();
    res.set_content(body.str(), type);
}
}  // namespace

void addPushRoutes(httplib::Server& server, DevServer& devServer) {
    server.Get(R"(/WordServer/CrossPromote_Quil9R/([^/]+))",
               [&devServer](const httplib::Request& req, httplib::Response& res) {
                   const std::string name = req.matches[1].str();
                   const auto& dir = devServer.options().pushDir;
                   // Must come before the name check, which "PushConfig" would pass, sending it to
                   // the PushAsset folder.
                   if (name == "PushConfig")
                       return serveFile(dir / "Config" / "PushConfig.json", "application/json", res);
                   if (!isPackageName(name)) {
                       res.status = 400;
                       res.set_content("not a package id", "text/plain");
                       return;
                   }
                   serveFile(dir / "PushAsset" / name, "application/octet-stream", res);
               });
}
