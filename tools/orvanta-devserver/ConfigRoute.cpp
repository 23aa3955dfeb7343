/*
 * Answers requests for the strategy configuration, either as it stands or spoilt in a chosen way.
 * Both routes hand a mode name to serveConfig, which finds its entry in a table of functions,
 * reads the file afresh and lets that function turn the text into a status and body. An unknown
 * mode or an unreadable file is answered before the function runs.
 */
#include "ConfigRoute.h"

#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "DevServer.h"

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kContentType = "application/json";

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The document without one of its two parts; unchanged when it is not a JSON object.
std::string withoutPart(const std::string& document, const char* part) {
    // With exceptions off, bad text gives a discarded value; a leading byte-order mark is skipped.
    // The ordered type keeps the other keys in file order, but dump drops the mark, so callers put
    // it back with withMark.
    auto json = nlohmann::ordered_json::parse(document, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return document;
    json.erase(part);
    return json.dump(2);
}

std::string withMark(std::string_view document) {
    // A file already saved with the mark must not get a second one.
    if (document.starts_with(kByteOrderMark)) return std::string(document);
    return std::string(kByteOrderMark) + std::string(document);
}

struct Reply {
    int status;
    std::string body;
};

struct Fault {
    std::string_view name;
    std::function<Reply(DevServer&, const std::string& document)> reply;
};

const std::array<Fault, 9>& faults() {
    // Built once, at the first call, and never changed, so the pointers from findFault stay valid.
    // Keep the array size equal to the entries: a spare slot would hold an empty name and an empty
    // function, which throws when called.
    static const std::array<Fault, 9> table{{
        {"none",
         [](DevServer&, const std::string& d) {
             return Reply{200, withMark(d)};
         }},
        {"slow",
         [](DevServer& server, const std::string& d) {
             server.holdReply(server.options().slowDelay);
             return Reply{200, withMark(d)};
         }},
        {"500",
         [](DevServer&, const std::string&) {
             return Reply{500, "internal error"};
         }},
        {"empty",
         [](DevServer&, const std::string&) {
             return Reply{200, ""};
         }},
        {"bom-only",
         [](DevServer&, const std::string&) {
             return Reply{200, std::string(kByteOrderMark)};
         }},
        {"not-json",
         [](DevServer&, const std::string&) {
             return Reply{200, withMark("this is not JSON {")};
         }},
        {"no-update",
         [](DevServer&, const std::string& d) {
             return Reply{200, withMark(withoutPart(d, "Update"))};
         }},
        {"no-strategies",
         [](DevServer&, const std::string& d) {
             return Reply{200, withMark(withoutPart(d, "Strategies"))};
         }},
        {"no-bom",
         [](DevServer&, const std::string& d) {
             std::string_view body = d;
             if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
             return Reply{200, std::string(body)};
         }},
    }};
    return table;
}

const Fault* findFault(std::string_view name) {
    for (const auto& fault : faults())
        if (fault.name == name) return &fault;
    return nullptr;
}

void serveConfig(DevServer& server, std::string_view mode, httplib::Response& res) {
    // Without the query parameter the mode arrives empty and counts as "none".
    const Fault* fault = findFault(mode.empty() ? "none" : mode);
    if (!fault) {
        res.status = 400;
        res.set_content("unknown fault mode '" + std::string(mode) + "'", "text/plain");
        return;
    }
    // Read for every known mode, so even "empty" and "bom-only" need a readable file.
    auto document = readFile(server.options().configFile);
    if (!document) {
        res.status = 500;
        res.set_content("cannot read " + server.options().configFile.string(), "text/plain");
        return;
    }
    Reply reply = fault->reply(server, *document);
    res.status = reply.status;
    // The status alone picks the type: the empty and non-JSON bodies still go out labelled as
    // JSON.
    res.set_content(reply.body, reply.status == 200 ? kContentType : "text/plain");
}
}  // namespace

void addConfigRoutes(httplib::Server& server, DevServer& devServer) {
    server.Get("/WordServer/newquelt.json",
               [&devServer](const httplib::Request& req, httplib::Response& res) {
                   serveConfig(devServer, req.get_param_value("fault"), res);
               });
    server.Get(R"(/fault/([A-Za-z0-9-]+)/WordServer/newquelt\.json)",
               [&devServer](const httplib::Request& req, httplib::Response& res) {
                   serveConfig(devServer, req.matches[1].str(), res);
               });
}
