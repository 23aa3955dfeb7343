/*
 * Exchanges the player's progress with the save server and works out which side is ahead. A
 * sign-in or SynchronizeData gathers the store into a record, GetUserInfo sends it encoded in the
 * query of a GET, replied decodes the answer, and HandleReply compares it with the store language
 * by language before Restore writes anything. wait_ marks the one request in flight, and
 * pendingType_ keeps the strongest type asked for meanwhile. merging_ stops store changes made
 * while a reply is merged from starting syncs of their own.
 */
#include "game/meta/cloud/Myfb.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/meta/cloud/DateSavePanl.h"
#include "game/meta/cloud/FbSavepanl.h"
#include "game/meta/cloud/SaveCodec.h"
#include "game/puzzle/finish/scjinbi.h"

using quelt::model::Extensions;
using quelt::model::kLanguageCount;
using quelt::model::LevelManager;

namespace {
// A reply is a few hundred bytes; anything near this is not the save server.
constexpr size_t kMaxReplyBytes = 64 * 1024;
// The largest level field taken from a reply (completed levels + 1).
constexpr int64_t kMaxLevelField = 100000;

// Payload and ReadReply both build their keys here, so the names sent and the names read cannot
// drift apart.
std::string levelKey(int language) {
    return "level_" + std::string(Extensions::GetLevelLanguageNameForServer(language));
}

// An integer of the reply inside [lo, hi]; a missing key, text, fractions and values out of
// range read as absent.
std::optional<int> integerField(const nlohmann::json& reply, const std::string& key, int64_t lo, int64_t hi) {
    auto it = reply.find(key);
    if (it == reply.end() || !it->is_number_integer()) return std::nullopt;
    // A number above the int64_t range would turn negative in the read below (2^64 - 1 becomes
    // -1), so it is compared while still unsigned. This needs hi to be non-negative, and the final
    // cast needs both bounds to fit an int.
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(hi)) return std::nullopt;
    const int64_t value = it->get<int64_t>();
    if (value < lo || value > hi) return std::nullopt;
    return int(value);
}

// Orders the types for the single pending slot. A login ranks highest because only its reply opens
// the saved view; an empty slot ranks 0, so any of the three known types fills it.
int rank(std::string_view type) {
    if (type == "login") return 3;
    if (type == "force") return 2;
    if (type == "update") return 1;
    return 0;
}

void deleteCurrentLevelWords(int language) {
    // The current language goes through the provider LevelManager already holds, and nothing is
    // deleted if it has none. Other languages get a temporary provider.
    if (language == LevelManager::lang()) {
        if (auto provider = LevelManager::GetBonusWordProvider()) provider->DeleteLatestBonusWord();
        return;
    }
    quelt::model::BonusWordProvider(language).DeleteLatestBonusWord();
}
}  // namespace

Myfb::Myfb(engine::Engine& engine, platform::SocialLogin* social) : engine_(engine), social_(social) {
    single = this;
    if (!social_) {
        engine::Log::warning(kTag, "no social login service; the save server is out of reach");
        return;
    }
    if (social_->isInitialized()) {
        social_->activateApp();
    } else {
        // The callback captures the service pointer and not this, so it does not depend on this
        // object still existing when initialization ends.
        social_->initialize([social = social_](bool ok) {
            if (ok) social->activateApp();
        });
    }
}

Myfb::~Myfb() {
    // A newer instance may have taken over the pointer, and then it stays.
    if (single == this) single = nullptr;
    *alive_ = false;
}

bool Myfb::Fbislogin() {
    // With the switch off, a stored id counts as signed out, so syncing stops without the id being
    // deleted.
    return NewCelue::single && NewCelue::single->fbactive() && PrefKeys::facebook_id.Exists();
}

void Myfb::Login() {
    GameServices::current().ads->SetPauseType(1);
    if (!social_) return;
    // An existing social session skips the login dialog and goes straight to the save server.
    if (std::string id = social_->currentUserId(); !id.empty()) {
        PrefKeys::facebook_id.SetString(id);
        LoginMyServer(id);
        return;
    }
    // The answer can arrive after this object is destroyed; the weak pointer lets the callback
    // notice that before it touches this.
    social_->login({"public_profile", "email"},
                   [this, alive = std::weak_ptr<bool>(alive_)](const platform::LoginResult& result) {
                       if (auto a = alive.lock(); a && *a) AuthCallback(result);
                   });
}

void Myfb::AuthCallback(const platform::LoginResult& result) {
    std::string id = result.status == platform::LoginStatus::Success ? result.userId : std::string();
    // A cancelled or failed login still counts as signed in when the service reports a current
    // user.
    if (id.empty() && social_) id = social_->currentUserId();
    if (id.empty()) {
        engine::Log::info(kTag, "the social login did not succeed" +
                                    (result.error.empty() ? std::string() : ": " + result.error));
        FbSavepanl::open(2);
        return;
    }
    PrefKeys::facebook_id.SetString(id);
    LoginMyServer(id);
}

void Myfb::Logout() {
    if (social_) social_->logout();
    PrefKeys::facebook_id.Delete();
}

void Myfb::LoginMyServer(const std::string& userId) {
    GetUserInfo(userId, GetCurrentUserInfo(), "login");
}

void Myfb::SynchronizeData(std::string_view type) {
    // During a merge the store is only half updated, and sending it would upload a mixed record.
    if (merging_ || !Fbislogin()) return;
    std::string id = social_ ? social_->currentUserId() : std::string();
    if (id.empty()) {
        engine::Log::info(kTag, "signed in without a social session; nothing is synced");
        return;
    }
    GetUserInfo(id, GetCurrentUserInfo(), std::string(type));
}

Myfb::UserInfo Myfb::GetCurrentUserInfo() {
    UserInfo info;
    info.Coins = PrefKeys::Totalcoin.GetInt();
    // Sent as completed levels + 1: 7 completed go out as 8 and none as 1, the lowest value
    // ReadReply accepts. HandleReply and Restore subtract the 1 again.
    for (int l = 0; l < kLanguageCount; ++l) info.levelarr[size_t(l)] = LevelManager::GetLatestLevel(l) + 1;
    info.iap = PrefKeys::hsales.GetInt();
    return info;
}

std::string Myfb::Payload(std::string_view userId, const UserInfo& info, std::string_view type) {
    // The plain nlohmann json type would sort the keys by name; the ordered one keeps them as
    // inserted below.
    nlohmann::ordered_json record;
    record["id"] = userId;
    for (int l = 0; l < kLanguageCount; ++l) record[levelKey(l)] = info.levelarr[size_t(l)];
    record["coins"] = info.Coins;
    record["iap"] = info.iap;
    record["type"] = type;
    return record.dump();
}

std::string Myfb::encrypt(std::string_view text) {
    return SaveCodec::Encode(text);
}

std::optional<std::string> Myfb::decrypt(std::string_view text) {
    return SaveCodec::Decode(text);
}

void Myfb::GetUserInfo(const std::string& userId, const UserInfo& info, std::string type) {
    if (Busy()) {
        // Only the type is remembered, not the record, which is read from the store again when its
        // turn comes and so includes later changes. If "update", "force" and "update" arrive
        // during one request, a single "force" follows.
        if (rank(type) > rank(pendingType_)) pendingType_ = type;
        return;
    }
    std::string host = engine_.settings().getString(kHostSetting);
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) {
        engine::Log::warning(kTag, "no content server is set; the save is not sent");
        return;
    }
    inFlightType_ = std::move(type);
    // The payload reads inFlightType_ because type has just been moved from.
    request_ = engine_.http().get(host + std::string(kPath) + encrypt(Payload(userId, info, inFlightType_)),
                                  kMaxReplyBytes);
    wait_ =
        kvUtil::HttpWaitUtil::DoHttpRequest(engine_, request_, [this](bool success) { replied(success); });
}

void Myfb::replied(bool success) {
    // The body is copied before request_ is released. Both members are cleared before the reply is
    // handled, so that Busy() is false by then and a sync started during the handling is sent, not
    // queued.
    const std::string body = success && request_ ? request_->body() : std::string();
    const std::string type = std::exchange(inFlightType_, {});
    request_.reset();
    wait_.reset();
    if (!success) engine::Log::info(kTag, "the save server did not answer the " + type + " sync");
    if (!body.empty()) {
        if (auto text = decrypt(body)) {
            HandleReply(type, *text);
        } else {
            engine::Log::warning(kTag, "the save server's reply is not in its encoding; ignored");
        }
    }
    // If handling the reply started a new request, the pending type waits for that one's answer. A
    // failed request is not repeated by itself, but a pending type still goes out after it.
    if (pendingType_.empty() || Busy()) return;
    const std::string next = std::exchange(pendingType_, {});
    if (next == "login") {
        if (std::string id = social_ ? social_->currentUserId() : std::string(); !id.empty())
            LoginMyServer(id);
    } else {
        SynchronizeData(next);
    }
}

std::optional<Myfb::ServerData> Myfb::ReadReply(std::string_view json) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    auto reply = nlohmann::json::parse(json, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) return std::nullopt;
    ServerData data;
    for (int l = 0; l < kLanguageCount; ++l)
        data[size_t(l)] = integerField(reply, levelKey(l), 1, kMaxLevelField);
    data[kCoinsEntry] = integerField(reply, "coins", 0, std::numeric_limits<int>::max());
    data[kIapEntry] = integerField(reply, "iap", 0, std::numeric_limits<int>::max());
    return data;
}

Myfb::Outcome Myfb::HandleReply(std::string_view type, std::string_view json) {
    auto data = ReadReply(json);
    if (!data) {
        engine::Log::warning(kTag, "the save server's reply is not a JSON object; ignored");
        return Outcome::Ignored;
    }
    // One language is enough to set either flag. With 5 and 2 completed on the server against 4
    // and 3 here, the first sets serverAhead and the second deviceAhead, which leads to the choice
    // panel. Coins take no part, and languages missing from the reply are skipped.
    bool deviceAhead = false, serverAhead = false;
    int level = 0;
    for (int l = 0; l < kLanguageCount; ++l) {
        if (!(*data)[size_t(l)]) continue;
        const int server = *(*data)[size_t(l)] - 1;
        const int local = LevelManager::GetLatestLevel(l);
        level = std::max(level, server);
        deviceAhead = deviceAhead || server < local;
        serverAhead = serverAhead || server > local;
    }
    const bool login = type == "login";
    if (deviceAhead && serverAhead) {
        DateSavePanl::Open(*data);
        return Outcome::Choice;
    }
    if (serverAhead) {
        merging_ = true;
        Restore(*data, false);
        dealwithYd(level);
        merging_ = false;
        if (login) FbSavepanl::open(1);
        return Outcome::Restored;
    }
    if (deviceAhead) {
        // After an upload the server simply has not stored it yet; the next change sends it again.
        if (!login) return Outcome::Nothing;
        // replied() sends this as soon as the current reply is handled. Its type is not a login,
        // so a reply that still shows the device ahead ends in Nothing and does not queue another
        // upload.
        pendingType_ = "update";
        FbSavepanl::open(1);
        return Outcome::Uploaded;
    }
    if (login) FbSavepanl::open(1);
    return login ? Outcome::Saved : Outcome::Nothing;
}

void Myfb::Restore(const ServerData& data, bool anyDirection) {
    for (int l = 0; l < kLanguageCount; ++l) {
        if (!data[size_t(l)]) continue;
        const int server = *data[size_t(l)] - 1;
        const int local = LevelManager::GetLatestLevel(l);
        // Equal levels are skipped in both modes, which keeps the words of a level in progress.
        if (server == local || (!anyDirection && server < local)) continue;
        LevelManager::SetLatestLevel(l, server);
        deleteCurrentLevelWords(l);
    }
    // A merge keeps the higher balance and a player's choice takes the server's. With 50 on the
    // server and 80 here, a merge leaves 80 and a choice sets 50.
    if (const auto& coins = data[kCoinsEntry];
        coins && (anyDirection || *coins > PrefKeys::Totalcoin.GetInt())) {
        PrefKeys::Totalcoin.SetInt(*coins);
    }
    // A bought ad removal stays bought, whatever an older record says.
    if (const auto& iap = data[kIapEntry]; iap && *iap > 0) {
        PrefKeys::hsales.SetInt(*iap);
        GameServices::current().ads->SetBannerViewState(false);
        ShareClass::RightIconEvent();
    }
    scjinbi::bucAddcoin(0);
    ShareClass::loginGx();
}

void Myfb::dealwithYd(int level) {
    // The thresholds add up and nothing is ever reset: level 18 sets huaciyd and buykeyyd4_6, 25
    // also sets hintyd, and 30 adds mulhintLV.
    if (level <= 1) return;
    PrefKeys::huaciyd.SetInt(1);
    if (level > 20) {
        PrefKeys::hintyd.SetInt(1);
        if (level >= 30) PrefKeys::mulhintLV.SetInt(1);
    }
    if (level > 16) PrefKeys::buykeyyd4_6.SetInt(-1);
}
