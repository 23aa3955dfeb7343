#pragma once
// The settings and pause panels' shared base: the three switches (sound effects "Sound", music
// "IsBGMOn", notifications "IsAllowNoti"), the buttons that lead to other panels, and what
// follows once the panel has closed (backtype): help, cloud save, skin picker, language picker,
// the support mail, the gift code.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ui/tanchuang.h"

class SettingP : public tanchuang {
    ORVANTA_COMPONENT(SettingP)
public:
    enum Back { Close = 0, Help = 1, CloudSave = 2, Skin = 3, Language = 4, Mail = 5, GiftCode = 6 };
    enum Switch { Sound = 0, Music = 1, Notification = 2 };
    static constexpr std::string_view kCaptureFile = "EmailScreenCapture.jpg";
    static constexpr std::string_view kSubject = "Support (Pallidor)";
    static constexpr std::string_view kAddressSetting = "support.address";
    static constexpr std::string_view kPrivacySetting = "support.privacyPage";

    int backtype = Close;
    bool AskFYdf = false;  // blocks the back key while set
    // The switches' states (sound effects, music, notifications), read when the panel starts.
    std::array<int, 3> states{};

    // Each switch's button, its background and icon, and their looks by state (0 off, 1 on).
    std::array<engine::Handle<engine::Button>, 3> switchBtns;
    std::array<engine::Handle<engine::Image>, 3> switchBgs, switchIcons;
    std::vector<std::string> BtnBgSpr;
    std::array<std::vector<std::string>, 3> iconSpr;
    engine::Handle<engine::Button> closeBtn, helpBtn, fbBtn, themeBtn, langBtn, connectBtn, giftBtn, rateBtn,
        privacyBtn;

    // The panel of this family opened last.
    static inline engine::Handle<SettingP> tran;

    // Opens a panel of this family by template name; nothing while two fingers touch the screen.
    static engine::GameObject* Opentn(std::string_view name);

    void fields(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;
    void tyback() override;
    void callback() override;
    // A look's own set-up when the panel opens; most looks need none.
    virtual void init();

    void guan();
    void HelpBtn();
    void FBbtn();
    void Themebtn();
    void languebtn();
    void Connect();
    void OnGiftCodeClick();
    void rate();
    void OnPrivacyPolicyClick();
    // Flips a switch, stores it, then asks for the click (so switching sound off is silent).
    void Toggle(Switch which);

    // Captures the screen, writes the support mail with it, deletes the capture and runs
    // `finishAction`, whatever failed on the way.
    static engine::Task ScreenCaptureAndSendEmail(std::function<void()> finishAction);
    // For a panel that has just closed to send the mail (this family's and the rating request's):
    // the overlay keeps blocking touches but leaves the picture, and goes once the mail is out.
    static void SendSupportMailAfterClose();
    // The mail's body lines.
    static std::string SupportMailBody();

protected:
    void closeWith(int back, bool sound = true);
    void showSwitch(Switch which);

    std::vector<engine::Subscription> clicks_;
};
