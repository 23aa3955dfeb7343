/*
 * Keeps save records in memory by id and answers each request with an encoded record. serveSave
 * checks the mode, decodes and checks the payload, then reads or changes the shared map under its
 * mutex. The answer is a copy, which some modes spoil after the lock is released, so the stored
 * record stays whole.
 */
#include "SaveRoute.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "game/meta/cloud/SaveCodec.h"

namespace {
using Record = nlohmann::ordered_json;

struct Store {
    std::mutex mutex;
    std::map<std::string, Record> records;
};

// One store for the whole process, shared by the handler threads; hold its mutex while using the
// records.
Store& store() {
    static Store s;
    return s;
}

// The type says what the request wants and is not kept in the record.
Record withoutType(Record payload) {
    payload.erase("type");
    return payload;
}

Record missingKeys(Record record) {
    record.erase("coins");
    record.erase("iap");
    int levels = 0;
    for (auto it = record.begin(); it != record.end();) {
        // The counter moves only on level keys, in record order: of level_1, level_2 and level_3,
        // level_2 goes. After an erase the iterator already points at the next key.
        if (it.key().starts_with("level_") && levels++ % 2 == 1) {
            it = record.erase(it);
        } else {
            ++it;
        }
    }
    return record;
}

Record numbersAsStrings(Record record) {
    for (auto it = record.begin(); it != record.end(); ++it)
        if (it->is_number()) *it = it->dump();
    return record;
}

void reply(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "text/plain");
}

void serveSave(DevServer& server, std::string mode, const httplib::Request& req, httplib::Response& res) {
    if (mode.empty()) mode = "none";
    static const std::string kModes[] = {"none",  "answer-then-store", "never-store", "garbage",
                                         "array", "missing-keys",      "strings",     "slow",
                                         "500"};
    if (std::find(std::begin(kModes), std::end(kModes), mode) == std::end(kModes))
        return reply(res, 400, "unknown fault mode '" + mode + "'");
    auto text = SaveCodec::Decode(req.get_param_value("info"));
    // A failed decode gives null and a failed parse a discarded value; neither is an object, so
    // both get the 400 below.
    Record payload = text ? Record::parse(*text, nullptr, false) : Record();
    if (!payload.is_object() || !payload.contains("id") || !payload["id"].is_string() ||
        !payload.contains("type") || !payload["type"].is_string())
        return reply(res, 400, "info is not an encoded save record with an id and a type");
    if (mode == "500") return reply(res, 500, "internal error");
    // Waits before taking the lock, so a slow request does not hold up others.
    if (mode == "slow") server.holdReply(server.options().slowDelay);

    const std::string id = payload["id"].get<std::string>();
    const std::string type = payload["type"].get<std::string>();
    Record answer;
    {
        std::lock_guard lock(store().mutex);
        auto& records = store().records;
        auto stored = records.find(id);
        // Only a login with a record already stored leaves it alone. If a first login stores 5
        // coins, a later login with 9 is answered 5, but any other type with 9 replaces it.
        const bool keeps = type == "login" && stored != records.end();
        if (mode == "never-store") {
            answer = stored != records.end() ? stored->second : Record::object();
        } else if (mode == "answer-then-store") {
            // Copied before the write, so an id seen for the first time is answered {}.
            answer = stored != records.end() ? stored->second : Record::object();
            if (!keeps) records[id] = withoutType(payload);
        } else {
            if (!keeps) records[id] = withoutType(payload);
            answer = records[id];
        }
    }
    // Comes after the store step, so the record is kept although the answer is unreadable.
    if (mode == "garbage") return reply(res, 200, "%%not the save encoding!");
    if (mode == "array") answer = Record::array({1, 2, 3});
    if (mode == "missing-keys") answer = missingKeys(answer);
    if (mode == "strings") answer = numbersAsStrings(answer);
    reply(res, 200, SaveCodec::Encode(answer.dump()));
}
}  // namespace

void addSaveRoutes(httplib::Server& server, DevServer& devServer) {
    server.Get("/cgi-bin/WordServer/orvanta2.py",
               [&devServer](const httplib::Request& req, httplib::Response& res) {
                   serveSave(devServer, req.get_param_value("fault"), req, res);
               });
    server.Get(R"(/fault/([A-Za-z0-9-]+)/cgi-bin/WordServer/orvanta2\.py)",
               [&devServer](const httplib::Request& req, httplib::Response& res) {
                   serveSave(devServer, req.matches[1].str(), req, res);
               });
}
