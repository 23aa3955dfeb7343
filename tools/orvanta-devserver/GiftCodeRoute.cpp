/*
 * Looks up the requested code in a JSON object read afresh from the file and sends its text back.
 * An unreadable file becomes a 500, while an unknown code is an ordinary reply.
 */
#include "GiftCodeRoute.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "DevServer.h"

namespace {
constexpr const char* kContentType = "text/plain; charset=utf-8";

// The reply for `code`; nullopt when the codes file cannot be read.
std::optional<std::string> replyFor(const std::filesystem::path& file, const std::string& code) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    auto codes = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value, which is no object either, so bad JSON ends like a
    // missing file.
    if (!codes.is_object()) return std::nullopt;
    auto found = codes.find(code);
    // A number or object stored under the code counts as unknown: {"A": 5} answers "error" for A.
    if (found == codes.end() || !found->is_string()) return std::string("error");
    return found->get<std::string>();
}
}  // namespace

void addGiftCodeRoutes(httplib::Server& server, DevServer& devServer) {
    server.Get("/cgi-bin/WordServer/giftcode.py",
               [&devServer](const httplib::Request& req, httplib::Response& res) {
                   const auto& file = devServer.options().giftCodesFile;
                   auto reply = replyFor(file, req.get_param_value("code"));
                   if (!reply) {
                       res.status = 500;
                       res.set_content("cannot read the gift codes " + file.string(), "text/plain");
                       return;
                   }
                   res.set_content(*reply, kContentType);
               });
}
