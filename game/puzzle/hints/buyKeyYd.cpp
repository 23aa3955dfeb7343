/*
 * Runs the booster's guide in two steps. startYd asks isYd whether it is due and opens the popup;
 * Start raises the wheel and the booster button above it. btnbuy performs the free use, and
 * secondStep then puts those back and raises the first key to explain its count. guanbi and
 * OnDestroy both return whatever is still raised.
 */
#include "game/puzzle/hints/buyKeyYd.h"

#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/valueKeyarry.h"

namespace {
constexpr const char* kGuideLevel = "buykeyyd4_6";
constexpr int kBoosterLevel = 16;
}  // namespace

void buyKeyYd::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("shou", shou)("freeobj", freeobj)("content", content)("thisbtn", thisbtn);
}

// The first call only stores a level: 16 when asked at level 10, 25 when asked at level 20. The
// first call at or past that level returns true and stores -1, which makes later calls false.
// Asking therefore uses the guide up.
bool buyKeyYd::isYd() {
    auto& prefs = GameContext::prefs();
    if (prefs.HasKey(kGuideLevel)) {
        const int v = prefs.GetInt(kGuideLevel, -1);
        if (v < 0 || ShareClass::guan < v) return false;
        prefs.SetInt(kGuideLevel, -1);
        return true;
    }
    prefs.SetInt(kGuideLevel, ShareClass::guan < kBoosterLevel ? kBoosterLevel : ShareClass::guan + 5);
    return false;
}

void buyKeyYd::startYd() {
    flag = isYd();
    if (flag && !SkinnedLoads::Open(PanelOpen::buyKeyYd)) flag = false;
}

void buyKeyYd::Start() {
    single = this;
    flag = true;
    GameScene* board = GameScene::single.get();
    if (thisbtn) {
        engine::Handle<buyKeyYd> self(this);
        thisbtn->onClick.add([self] {
            if (self) self->guanbi();
        });
    }
    if (valueKeyarry::single) lift_.lift(valueKeyarry::single->keyPanl.get(), gameObject());
    engine::GameObject* booster = board && board->buykeyBtn ? board->buykeyBtn.get() : nullptr;
    // coin_ remembers the hidden price so that secondStep can show it again.
    if (booster) {
        coin_ = booster->find("Price");
        if (coin_) coin_->SetActive(false);
        lift_.lift(booster, gameObject());
        // The guide runs once the booster is unlocked, and makes its first use free.
        booster->SetActive(true);
        if (auto* button = booster->GetComponent<engine::Button>()) button->interactable = true;
        if (freeobj) {
            freeobj->setParent(booster);
            freeobj->rectTransform().setLocalPosition({0, 0});
            freeobj->SetActive(true);
        }
    }
    if (shou) hand_ = GuideLift::handPulse(*shou);
    if (content) content->text = Language::LanguageService::Instance().GetStringByKey("KeyFrequencyYd0", "");
}

// Runs once per popup. The hand's scale is reset because killing the pulse can leave it at any
// size.
void buyKeyYd::btnbuy() {
    if (bought_) return;
    bought_ = true;
    hand_.Kill();
    if (shou) shou->rectTransform().localScale = {1, 1};
    flag = false;
    engine().prefs().SetInt("buykeynumlevel4_6", ShareClass::guan);
    if (content && content->gameObject().parent()) content->gameObject().parent()->SetActive(false);
    if (GameScene* board = GameScene::single.get()) {
        board->buykeySet(true);
        board->buykeyAction();
    }
    StartCoroutine(secondStep());
}

engine::Task buyKeyYd::secondStep() {
    co_await engine::WaitSeconds{0.5};
    // The free label was moved under the booster in Start; it returns to the popup before the
    // booster goes back to its place.
    if (freeobj) {
        freeobj->setParent(&gameObject());
        freeobj->SetActive(false);
    }
    co_await engine::WaitSeconds{0.4};
    lift_.restore();
    if (coin_) coin_->SetActive(true);
    if (content && content->gameObject().parent()) content->gameObject().parent()->SetActive(true);
    GameScene* board = GameScene::single.get();
    // Without keys the explanation is skipped, but the close button below is still enabled.
    if (board && !board->keylist.empty()) {
        KeyParent* key = board->keylist.front();
        // A separate lift, because lift_ has just been restored and the key stays raised until the
        // popup closes.
        keyLift_.lift(&key->gameObject(), gameObject());
        key->yingactive(true);
        if (content)
            content->text =
                engine::format(Language::LanguageService::Instance().GetStringByKey("KeyFrequencyYd1", ""),
                               key->tvalue(), key->NuminG());
    }
    if (thisbtn) thisbtn->interactable = true;
}

// Back is ignored until the close button can be pressed, which secondStep allows 0.9 s after the
// booster is used.
void buyKeyYd::tyback() {
    if (thisbtn && thisbtn->interactable) guanbi();
}

void buyKeyYd::guanbi() {
    if (closed_) return;
    closed_ = true;
    PlaySound::Play(SoundEffect::Click);
    if (GameScene* board = GameScene::single.get(); board && !board->keylist.empty())
        board->keylist.front()->yingactive(false);
    keyLift_.restore();
    lift_.restore();
    gameObject().SetActive(false);
    ShareClass::zhepanlset(false);
}

// Covers a popup destroyed without guanbi. After a normal close the lifts are restored a second
// time, so restore has to accept repeated calls.
void buyKeyYd::OnDestroy() {
    if (single.get() == this) single.reset();
    flag = false;
    keyLift_.restore();
    lift_.restore();
}
