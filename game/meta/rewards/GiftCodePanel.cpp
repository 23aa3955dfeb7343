/*
 * Takes a gift code, asks the content server about it and closes with an outcome. Confirm starts
 * the request, HttpGet delivers its result to reply, and reply either keeps the panel open for
 * another try or stores the coins and closes. NetWorkReachable, Getcoin and CoinNum carry the
 * outcome to callback, which runs after the close and opens the next panel. wait_ holds the
 * request in progress, and dropping it gives the request up.
 */
#include "game/meta/rewards/GiftCodePanel.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/config/ConfigUpdater.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/PlatformContext.h"
#include "game/meta/rewards/GiftCodeReply.h"
#include "game/meta/rewards/GiftCoinPanel.h"
#include "game/meta/rewards/NetworkDisconnect.h"

namespace {
constexpr std::string_view kTag = "GiftCode";
}

engine::GameObject* GiftCodePanel::Open() {
    return SkinnedLoads::Open(PanelOpen::GiftCodePanel);
}

void GiftCodePanel::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("CodeInputField", CodeInputField)("codeWordText", codeWordText)("confirmBtn", confirmBtn)("closeBtn",
                                                                                                closeBtn);
}

void GiftCodePanel::Start() {
    // Starts from the outcome that opens nothing, so a panel closed without an answer leads
    // nowhere.
    CoinNum = 0;
    Getcoin = false;
    NetWorkReachable = true;
    if (CodeInputField) {
        CodeInputField->ActivateInputField();
        // Any edit removes the error text, so it does not stand beside a code that has not been
        // checked.
        subscriptions_.emplace_back(CodeInputField->onValueChanged,
                                    [this](const std::string&) { hideCodeWrong(); });
    }
    if (confirmBtn) subscriptions_.emplace_back(confirmBtn->onClick, [this] { Confirm(); });
    if (closeBtn) subscriptions_.emplace_back(closeBtn->onClick, [this] { guan(); });
}

void GiftCodePanel::setInputEnabled(bool on) {
    if (CodeInputField) CodeInputField->interactable = on;
    if (confirmBtn) confirmBtn->interactable = on;
}

void GiftCodePanel::Confirm() {
    // One request at a time: a second tap while an answer is awaited does nothing.
    if (closing() || waiting()) return;
    PlaySound::Play(SoundEffect::Click);
    auto* device = PlatformContext::device();
    if (device && !device->isOnline()) {
        // Only marks the reason and closes; the network panel opens from callback, once this one
        // is out of the way.
        NetWorkReachable = false;
        backAction();
        return;
    }
    const std::string code = CodeInputField ? CodeInputField->text() : std::string();
    const std::string url =
        GiftCodeReply::Url(engine().settings().getString(ConfigUpdater::kHostSetting), code);
    // Checked before the input is locked, so this return leaves the panel usable.
    if (url.empty()) {
        engine::Log::error(kTag, "no content server is set; the code cannot be checked");
        return;
    }
    setInputEnabled(false);
    // The answer can come after the panel is gone; the handle then tests false and the answer is
    // dropped.
    engine::Handle<GiftCodePanel> self(this);
    HttpGet(url, [self](MyServerHttpResponse response) {
        if (self) self->reply(response);
    });
}

void GiftCodePanel::HttpGet(const std::string& url, std::function<void(MyServerHttpResponse)> handler) {
    auto request = engine().http().get(url);
    // The closure keeps a copy of request so that the body can still be read when the wait ends. A
    // failure is delivered with an empty text.
    wait_ = kvUtil::HttpWaitUtil::DoHttpRequest(engine(), request, [this, request, handler](bool success) {
        // Dropping the wait destroys this closure: take what is needed first.
        MyServerHttpResponse response{success, success ? request->body() : std::string()};
        auto deliver = handler;
        // Cleared before the delivery, so the handler runs with no wait left over and a new
        // request can follow.
        wait_.reset();
        deliver(response);
    });
}

void GiftCodePanel::reply(const MyServerHttpResponse& response) {
    // Unlocked before the result is looked at, so a failed request and a wrong code both leave the
    // player able to try again.
    setInputEnabled(true);
    if (closing()) return;
    if (!response.Sucess) {
        engine::Log::warning(kTag, "the gift-code request failed or timed out");
        return;
    }
    auto coins = GiftCodeReply::Coins(response.Text);
    // No value means the reply held no coins for this code; the panel stays open with the error
    // text.
    if (!coins) {
        showCodeWrong(0);
        return;
    }
    // Must be set before backAction, since callback reads both values to open the coin panel.
    Getcoin = true;
    CoinNum = *coins;
    backAction();
}

void GiftCodePanel::showCodeWrong(int) {
    if (codeWordText)
        codeWordText->text = Language::LanguageService::Instance().GetStringByKey("Wrong Code", "Code Error");
}

void GiftCodePanel::hideCodeWrong() {
    if (codeWordText && !codeWordText->text.empty()) codeWordText->text.clear();
}

void GiftCodePanel::guan() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    // Makes callback open no coin panel when the player closes this one.
    Getcoin = false;
    // A reply still on its way is of no use any more.
    wait_.reset();
    backAction();
}

void GiftCodePanel::callback() {
    ShareClass::zhepanlset(false);
    gameObject().SetActive(false);
    // The offline case comes first. Otherwise coins must have been granted and be above 0, so an
    // answer of 0 coins closes the panel without a reward.
    if (!NetWorkReachable)
        NetworkDisconnect::Open();
    else if (Getcoin && CoinNum > 0)
        GiftCoinPanel::Open(CoinNum);
}

void GiftCodePanel::OnDestroy() {
    // The click handlers and the wait's closure hold this panel's plain pointer, so both are
    // dropped before it goes.
    subscriptions_.clear();
    wait_.reset();
}
