/*
 * Runs the settings switches and buttons, and carries out after closing what a button asked for.
 * Start reads the three stored switches and binds the buttons. Buttons that lead to another panel
 * or to the mail only note their target in backtype and start backAction; callback then reads
 * backtype and opens what follows. Rating and the privacy page act at once and leave the panel
 * open. The support mail runs as a coroutine on DelayManager, not on the panel, because the panel
 * has closed by then.
 */
#include "game/meta/settings/SettingP.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/task/Awaitables.h"
#include "game/GameServices.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/sound/BGM.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/DelayManager.h"
#include "game/core/util/PlatformContext.h"
#include "game/meta/cloud/FbSavepanl.h"
#include "game/meta/cloud/Myfb.h"
#include "game/meta/cloud/PanelTexts.h"
#include "game/meta/rewards/GiftCodePanel.h"
#include "game/meta/settings/Changelange.h"
#include "game/meta/settings/helpParent.h"
#include "game/puzzle/map/ChangeTheme.h"

namespace {
constexpr std::string_view kTag = "SettingP";
constexpr int kMailQuality = 85;

// Whatever is neither Sound nor Music gets the notification key, so a new switch needs its own
// case here or it would share that key.
const PrefKey& switchKey(SettingP::Switch which) {
    switch (which) {
        case SettingP::Sound:
            return PrefKeys::Sound;
        case SettingP::Music:
            return PrefKeys::IsBGMOn;
        default:
            return PrefKeys::IsAllowNoti;
    }
}
}  // namespace

// Returns null when two or more touches are down, so a caller has to expect no panel. The handle
// in tran is tested before use because the panel it names may be gone.
engine::GameObject* SettingP::Opentn(std::string_view name) {
    auto& eng = GameContext::engine();
    if (eng.input().touchCount() >= 2) return nullptr;
    // A panel still popping in is put at its end state first.
    if (tran) eng.tweens().killAll(&tran->rectTransform(), true);
    PlaySound::Play(SoundEffect::Click);
    return tanchuang::CreatPanelForName(name, 0, true);
}

// The strings are the names the fields are listed under, and several differ from the members, such
// as "BGMBtn" for switchBtns[Music]. Renaming a member does not call for a new string.
void SettingP::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("AskFYdf", AskFYdf)("soundBtn", switchBtns[Sound])("BGMBtn", switchBtns[Music])(
        "notifactionBtn", switchBtns[Notification])("soundIm", switchBgs[Sound])(
        "BGMImage", switchBgs[Music])("NotiImage", switchBgs[Notification])(
        "soundIconImage", switchIcons[Sound])("BGMIconImage", switchIcons[Music])(
        "NotiIconImage", switchIcons[Notification])("BtnBgSpr", BtnBgSpr)("soundIconSpr", iconSpr[Sound])(
        "BGMIconSpr", iconSpr[Music])("NotifactionIconSpr", iconSpr[Notification]);
    f("closeBtn", closeBtn)("helpBtn", helpBtn)("fbBtn", fbBtn)("themeBtn", themeBtn)("langBtn", langBtn)(
        "connectBtn", connectBtn)("giftBtn", giftBtn)("rateBtn", rateBtn)("privacyBtn", privacyBtn);
}

void SettingP::init() {
    engine::Log::debug("Settings",
                       std::string(typeName()) + " has no set-up of its own; the template opens as it is");
}

// Each panel of this family that is enabled takes over tran, whichever way it was opened. The
// virtual init() runs last, so a look's own set-up finds the base ready.
void SettingP::OnEnable() {
    tanchuang::OnEnable();
    tran = engine::Handle<SettingP>(this);
    init();
}

void SettingP::Start() {
    for (int i = 0; i < 3; ++i) {
        const auto which = Switch(i);
        // Only a stored 1 counts as on. Every other value becomes 0, which keeps the state usable
        // as an index into the sprite pairs.
        states[size_t(i)] = switchKey(which).GetInt() == 1 ? 1 : 0;
        showSwitch(which);
        // The switch is captured by value, so each button keeps its own after the loop has moved
        // on.
        PanelTexts::Bind(clicks_, switchBtns[size_t(i)], [this, which] { Toggle(which); });
    }
    PanelTexts::Bind(clicks_, closeBtn, [this] { guan(); });
    PanelTexts::Bind(clicks_, helpBtn, [this] { HelpBtn(); });
    PanelTexts::Bind(clicks_, fbBtn, [this] { FBbtn(); });
    PanelTexts::Bind(clicks_, themeBtn, [this] { Themebtn(); });
    PanelTexts::Bind(clicks_, langBtn, [this] { languebtn(); });
    PanelTexts::Bind(clicks_, connectBtn, [this] { Connect(); });
    PanelTexts::Bind(clicks_, giftBtn, [this] { OnGiftCodeClick(); });
    PanelTexts::Bind(clicks_, rateBtn, [this] { rate(); });
    PanelTexts::Bind(clicks_, privacyBtn, [this] { OnPrivacyPolicyClick(); });
}

// Background and icon are handled apart: a missing image or a sprite list too short for the state
// leaves that part unchanged. The backgrounds share one list, while each switch has its own icons.
void SettingP::showSwitch(Switch which) {
    const int s = states[size_t(which)];
    if (auto& bg = switchBgs[size_t(which)]; bg && size_t(s) < BtnBgSpr.size())
        bg->setSprite(BtnBgSpr[size_t(s)]);
    const auto& sprites = iconSpr[size_t(which)];
    if (auto& icon = switchIcons[size_t(which)]; icon && size_t(s) < sprites.size())
        icon->setSprite(sprites[size_t(s)]);
}

void SettingP::Toggle(Switch which) {
    int& s = states[size_t(which)];
    s = s == 1 ? 0 : 1;
    showSwitch(which);
    switchKey(which).SetInt(s);
    PlaySound::Play(SoundEffect::Click);
    // PlayOrStop is passed no state, so it comes after the new value has been stored.
    if (which == Music && BGM::Instance) BGM::Instance->PlayOrStop();
}

// The first close wins: once the panel is closing, later taps change neither backtype nor make a
// sound. The target must be set before backAction(), since callback() picks the next step from it.
void SettingP::closeWith(int back, bool sound) {
    if (closing()) return;
    if (sound) PlaySound::Play(SoundEffect::Click);
    backtype = back;
    backAction();
}

void SettingP::guan() {
    closeWith(Close);
}
void SettingP::HelpBtn() {
    closeWith(Help);
}
void SettingP::FBbtn() {
    closeWith(CloudSave);
}
void SettingP::languebtn() {
    closeWith(Language);
}
void SettingP::Connect() {
    closeWith(Mail);
}
void SettingP::OnGiftCodeClick() {
    closeWith(GiftCode);
}

void SettingP::Themebtn() {
    // closeWith makes the same test, but without this one a tap during closing would still be
    // logged and clear the red dot.
    if (closing()) return;
    closeWith(Skin);
    ThemeManager::LogTapThemeButton();
    // That the key exists is the mark, not its value. The first tap writes it and then announces
    // the change, so listeners that check the key find it; later taps skip both.
    if (!PrefKeys::IsDiableRedpoint_Orvanta2.Exists()) {
        PrefKeys::IsDiableRedpoint_Orvanta2.SetInt(1);
        ShareClass::RedPointEvent();
    }
}

void SettingP::rate() {
    PlaySound::Play(SoundEffect::Click);
    ShareClass::rate();
}

void SettingP::OnPrivacyPolicyClick() {
    const std::string page = engine().settings().getString(kPrivacySetting);
    auto* links = PlatformContext::links();
    if (page.empty() || !links) {
        engine::Log::warning(kTag, "no privacy page is set; nothing opens");
        return;
    }
    links->openUrl(page);
}

// The back key takes the close button's path, click sound included.
void SettingP::tyback() {
    if (!AskFYdf) guan();
}

void SettingP::SendSupportMailAfterClose() {
    engine::GameObject* overlay = ShareClass::zhepanl.get();
    if (!overlay) {
        // With no overlay there is nothing to hide or bring back, so the mail gets no finish
        // action.
        DelayManager::Instance().StartCoroutine(ScreenCaptureAndSendEmail(nullptr));
        return;
    }
    // Still blocking touches, but out of the picture the mail carries.
    overlay->rectTransform().localScale = {0, 0};
    // The coroutine goes on after this function returns, so the lambda holds a handle and tests it
    // instead of keeping the raw pointer. The scale returns to 1 before the overlay is switched
    // off, or its next use would start at zero size.
    engine::Handle<engine::GameObject> kept(overlay);
    DelayManager::Instance().StartCoroutine(ScreenCaptureAndSendEmail([kept] {
        if (!kept) return;
        kept->rectTransform().localScale = {1, 1};
        ShareClass::zhepanlset(false);
    }));
}

// For the mail the overlay stays on until the coroutine has finished. In all other cases it is
// released before the next panel opens, and a plain Close stops there.
void SettingP::callback() {
    if (backtype == Mail)
        SendSupportMailAfterClose();
    else
        ShareClass::zhepanlset(false);
    switch (backtype) {
        case Help:
            helpParent::Helpbtn();
            break;
        case CloudSave:
            FbSavepanl::open(Myfb::Fbislogin() ? -1 : 0);
            break;
        case Skin:
            ChangeTheme::Open();
            break;
        case Language:
            Changelange::openbtn();
            break;
        case GiftCode:
            GiftCodePanel::Open();
            break;
        default:
            break;
    }
}

std::string SettingP::SupportMailBody() {
    auto* device = PlatformContext::device();
    const auto size = GameContext::engine().screenSize();
    const int lang = quelt::model::LevelManager::lang();
    // Without a device service the first two value lines stay but end after the colon. The level
    // is written one higher than GetLatestLevel() gives: 41 becomes "Level:42".
    std::vector<std::string> lines{
        "Please don't delete the important info below!",
        "Android Version:" + (device ? device->osText() : std::string()),
        "Model:" + (device ? device->model() : std::string()),
        "Screen:" + std::to_string(int(size.x)) + "X" + std::to_string(int(size.y)),
        "Level:" + std::to_string(quelt::model::LevelManager::GetLatestLevel() + 1),
        "Level Language:" + std::string(quelt::model::Extensions::GetLevelLanguageName(lang)),
        "App Version:" + GameContext::engine().settings().getString("app.version", "1.0"),
        "Code:" + ShareClass::GetISOCountryCode(),
        std::string("IAP:") + (PrefKeys::CommonDataManager_PurchasedCount.GetInt() > 0 ? "1" : "0"),
    };
    // Ten line breaks come first, leaving blank space above the block for the player's own words.
    std::string body(10, '\n');
    for (size_t i = 0; i < lines.size(); ++i) body += (i ? "\n" : "") + lines[i];
    return body;
}

// Static, so it holds no panel across the wait. The finish action is taken by value and lives in
// the coroutine's own frame until it is called.
engine::Task SettingP::ScreenCaptureAndSendEmail(std::function<void()> finishAction) {
    // The frame without the panel and its dimming is drawn at the end of this one.
    co_await engine::NextFrame{};
    auto& eng = GameContext::engine();
    const std::filesystem::path capture = eng.dataDir() / std::string(kCaptureFile);
    platform::SupportMail mail;
    mail.to = eng.settings().getString(kAddressSetting);
    mail.subject = std::string(kSubject);
    mail.body = SupportMailBody();
    // The attachment is set only when the frame was read and the JPEG written, so the mail does
    // not name a picture that failed to save.
    if (auto frame = eng.renderer().readBack(); frame && engine::saveJpeg(*frame, capture, kMailQuality)) {
        mail.attachment = capture;
    } else {
        engine::Log::warning(kTag, "the screen could not be captured; the mail goes without a picture");
    }
    if (auto* mailer = PlatformContext::mail(); !mailer || !mailer->send(mail))
        engine::Log::warning(kTag, "the support mail could not be handed to the mail program");
    std::error_code ec;
    // The error_code form reports a failed delete without throwing, so the finish action below
    // still runs and the overlay does not stay up.
    std::filesystem::remove(capture, ec);
    if (finishAction) finishAction();
}
