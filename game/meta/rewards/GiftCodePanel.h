#pragma once
// The gift-code panel "GiftCodePanel": sends the typed code to the content server and reads its
// plain-text answer. An accepted code closes it into the gift panel; a wrong one shows "Wrong Code"
// in the panel. Confirm is off while a request is under way, and an answer that comes after the
// panel is gone is dropped with the request.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/HttpWaitUtil.h"

class GiftCodePanel : public tanchuang {
    ORVANTA_COMPONENT(GiftCodePanel)
public:
    struct MyServerHttpResponse {
        bool Sucess = false;
        std::string Text;
    };

    engine::Handle<engine::InputField> CodeInputField;
    engine::Handle<engine::Text> codeWordText;
    engine::Handle<engine::Button> confirmBtn, closeBtn;
    int CoinNum = 0;
    bool Getcoin = false;
    bool NetWorkReachable = true;

    // The settings panel's gift-code entry.
    static engine::GameObject* Open();

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void tyback() override { guan(); }
    void callback() override;

    void Confirm();
    void guan();
    void hideCodeWrong();
    void showCodeWrong(int type);
    void HttpGet(const std::string& url, std::function<void(MyServerHttpResponse)> handler);
    bool waiting() const { return wait_ != nullptr; }

private:
    void reply(const MyServerHttpResponse& response);
    void setInputEnabled(bool on);

    std::unique_ptr<kvUtil::HttpWaitUtil> wait_;
    std::vector<engine::Subscription> subscriptions_;
};
