#pragma once
// The progress backup on the save server, for players signed in with a social account. After a
// sign-in, a win or a coin change the whole save record goes up; the server answers with what it
// holds, and the reply decides: nothing, a restore (the server is ahead), an upload (the device
// is ahead) or the choice panel (each is ahead in some language).
//
// One sync is in flight at a time; a change while one is out marks the state dirty and sends it
// once the reply has been handled, so a burst of coin changes is one or two requests.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/http/HttpRequest.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/util/HttpWaitUtil.h"
#include "game/meta/cloud/SaveSyncService.h"
#include "platform/social/SocialLogin.h"

class Myfb : public SaveSyncService {
public:
    static constexpr std::string_view kTag = "Myfb";
    static constexpr std::string_view kPath = "/cgi-bin/WordServer/orvanta2.py?info=";
    static constexpr std::string_view kHostSetting = "server.contentHost";
    // The server's values: 17 level fields, then coins, then iap; empty where the reply had none.
    using ServerData = std::array<std::optional<int>, quelt::model::kLanguageCount + 2>;
    static constexpr size_t kCoinsEntry = quelt::model::kLanguageCount;
    static constexpr size_t kIapEntry = kCoinsEntry + 1;

    struct UserInfo {
        int Coins = 0;
        std::array<int, quelt::model::kLanguageCount> levelarr{};  // completed levels + 1
        int iap = 0;
    };

    // What a reply led to.
    enum class Outcome { Ignored, Nothing, Saved, Restored, Uploaded, Choice };

    Myfb(engine::Engine& engine, platform::SocialLogin* social);
    ~Myfb() override;
    Myfb(const Myfb&) = delete;
    Myfb& operator=(const Myfb&) = delete;

    static inline Myfb* single = nullptr;

    // Signed in: the social login is switched on and a user id is stored.
    static bool Fbislogin();
    void Login();
    void Logout();
    void SynchronizeData(std::string_view type) override;
    // A sync is on its way or waiting for its reply.
    bool Busy() const { return wait_ != nullptr; }

    static UserInfo GetCurrentUserInfo();
    // The save record, compact, in the server's key order.
    static std::string Payload(std::string_view userId, const UserInfo& info, std::string_view type);
    static int GetLanguageCount() { return quelt::model::kLanguageCount; }
    static std::string encrypt(std::string_view text);
    static std::optional<std::string> decrypt(std::string_view text);

    // The decoded reply's values, range-checked; nullopt when it is not a JSON object.
    static std::optional<ServerData> ReadReply(std::string_view json);
    // Merges one reply (the decoded text) to a request of `type`.
    Outcome HandleReply(std::string_view type, std::string_view json);
    // Marks the guides a restored player has outgrown; `level` is the largest restored count.
    static void dealwithYd(int level);
    // Takes the server's levels (where present and, unless `anyDirection`, ahead), coins and ad
    // removal into the store, deleting each restored language's current-level words.
    static void Restore(const ServerData& data, bool anyDirection);

private:
    void AuthCallback(const platform::LoginResult& result);
    void LoginMyServer(const std::string& userId);
    void GetUserInfo(const std::string& userId, const UserInfo& info, std::string type);
    void replied(bool success);

    engine::Engine& engine_;
    platform::SocialLogin* social_;
    std::shared_ptr<engine::HttpRequest> request_;
    std::unique_ptr<kvUtil::HttpWaitUtil> wait_;
    std::string inFlightType_;
    // The strongest type asked for while a sync was in flight.
    std::string pendingType_;
    // Set while a reply is being merged: the store changes it makes are not new progress.
    bool merging_ = false;
    // Read by the social login's answer, which may come after this service is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
