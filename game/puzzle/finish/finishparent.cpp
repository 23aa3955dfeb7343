/*
 * Runs the level-complete panel from its first fill to the move to the next level. Start binds the
 * buttons and calls sucaction, which settles the chapter flag, the leaves due and the title;
 * finishpanl extends both steps. successator hands out leaves and coins in timed steps and plays
 * the tree's growth, and next() picks the level to go to. pageFflag, passedNewest and bonusWords
 * are static and describe the level just passed, so they must be set before the panel starts;
 * callback clears the two flags.
 */
#include "game/puzzle/finish/finishparent.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/jindu.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/finish/suyeM.h"

using quelt::model::LevelManager;

namespace {

// Without a provider the count is 0, which next() takes as having run out of levels.
int levelCount() {
    auto provider = LevelManager::GetLevelProvider();
    return provider ? provider->GetTotalLevelCount() : 0;
}

std::string languageSprite(const char* prefix) {
    return prefix + std::to_string(ShareClass::languenow);
}

}  // namespace

void finishparent::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("Treeimage", Treeimage)("levelCpanl", levelCpanl)("suyeaddP", suyeaddP)("suyenumText", suyenumText)(
        "BonusP", BonusP)("BonusaddP", BonusaddP)("BonusNumtext", BonusNumtext)("nextbtn", nextbtn)(
        "dicBtnObj", dicBtnObj)("successlizi", successlizi)("successlizi1", successlizi1)(
        "ribbonParticleRoot", ribbonParticleRoot)("Againobj", Againobj)("title", title)("titlebj", titlebj)(
        "titlebjSpr", titlebjSpr)("nextBtnObjs", nextBtnObjs)("luckBtnObj", luckBtnObj);
}

engine::GameObject* finishparent::Open() {
    return tanchuang::CreatPanelForName(ThemeManager::GetThemeString(kTemplate), 0, true);
}

void finishparent::setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// With a wallet present the coins go through it, with a source object and a delay; otherwise they
// are added directly, so the reward isn't lost.
void finishparent::grant(int coins, engine::GameObject* from, float delay) {
    if (scjinbi::single)
        scjinbi::single->addcoin(coins, from, delay, false, false);
    else
        scjinbi::bucAddcoin(coins);
}

// The found count only decides whether anything is paid; the amount is the listed count. With 2
// found and 5 listed, the panel shows and grants 5.
void finishparent::payBonusWords(float delay) {
    if (bonusWords.found <= 0) return;
    const int coins = bonusWords.listed;
    setActive(BonusP, true);
    if (BonusNumtext) BonusNumtext->text = "+" + std::to_string(coins);
    grant(coins, BonusaddP.get(), delay);
}

int finishparent::newestLevel() {
    return LevelManager::GetLatestLevel();
}

void finishparent::bindClick(const engine::Handle<engine::GameObject>& object, std::function<void()> action) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The button is part of the panel and goes with it, so the subscription needs no removal.
    engine::Handle<finishparent> self(this);
    // The actions capture a raw panel pointer, so the handle is tested before one runs.
    button->onClick.add([self, action = std::move(action)] {
        if (self) action();
    });
}

void finishparent::bindButtons() {
    for (auto& object : nextBtnObjs) bindClick(object, [this] { next(); });
    bindClick(luckBtnObj, [this] { luckopen(); });
    bindClick(dicBtnObj, [this] { ShowFinishDictinary(); });
    if (Treeimage)
        bindClick(engine::Handle<engine::GameObject>(&Treeimage->gameObject()), [] {
            if (jindu::single) jindu::single->jindubtn();
        });
}

void finishparent::hideParticles() {
    setActive(successlizi, false);
    setActive(successlizi1, false);
}

void finishparent::Start() {
    // Keeps the style within 0 to 6, whatever the installed hook returns.
    userType = std::clamp(GameServices::current().strategies->VideoStyleUserType(), 0, 6);
    bindButtons();
    sucaction();
}

void finishparent::sucaction() {
    GameServices::current().ads->ResetPauseType();
    const bool newest = passedNewest;
    // No chapter celebration on the last level, and none again on a replay.
    if (ShareClass::guan + 1 == levelCount() || !newest) pageFflag = false;
    // A replay earns no leaves, which also makes successator skip its leaf step.
    suyadd = newest ? suye::LeavesOf(ShareClass::guan) : 0;
    if (Treeimage) Treeimage->setSprite(suye::Growsprite());
    if (ShareClass::zhepanl)
        if (auto* shade = ShareClass::zhepanl->GetComponent<engine::Image>())
            shade->color = {0, 0, 0, 100 / 255.f};
    // Read only after the flag has been settled above, so the title and its backing agree.
    const bool chapter = pageFflag;
    if (title)
        title->setSprite(
            MySprite::GetLanguesprite(languageSprite(chapter ? "game-finishtitle1-" : "game-finishtitle0-")));
    const size_t backing = chapter ? 1 : 0;
    if (titlebj && backing < titlebjSpr.size()) titlebj->setSprite(std::string_view(titlebjSpr[backing]));
    pagechange = false;
}

engine::Task finishparent::NextBtnGroupAnim() {
    co_await engine::NextFrame{};
}

// The variable d is the delay before the coins, and is stretched to let the leaves finish first.
engine::Task finishparent::successator() {
    co_await engine::NextFrame{};
    double d = 0.8;
    setActive(levelCpanl, true);
    if (suyadd > 0) {
        if (jindu::single) jindu::single->add(suyadd);
        // With no leaf counter present, the leaves go straight into the shared count.
        if (suyeM::single)
            suyeM::single->addsuye(suyadd, suyeaddP.get(), float(d));
        else
            suye::num += suyadd;
    }
    // Three leaves give 0.8 + 0.3 + 0.5 = 1.6 s.
    d += suyadd * 0.1 + 0.5;
    setActive(Againobj, false);
    payBonusWords(float(d));
    co_await engine::WaitSeconds{0.3};
    PlaySound::Play(SoundEffect::Finish);
    co_await engine::WaitSeconds{d};
    GameServices::current().ads->CheckInterstitialAdRequest();
    StartCoroutine(NextBtnGroupAnim());
    // The tree has reached a new stage: the old picture fades for 2 s, is swapped while invisible,
    // fades back in 0.3 s, then stretches in three steps of 0.3 s, about 3.2 s in all.
    if (suye::Growchange()) {
        setActive(successlizi, true);
        setActive(successlizi1, false);
        if (Treeimage) engine().tweens().play(engine::tweenAlpha(*Treeimage, 0, 2));
        co_await engine::WaitSeconds{2};
        if (Treeimage) {
            Treeimage->setSprite(suye::Growsprite());
            engine().tweens().play(engine::tweenAlpha(*Treeimage, 1, 0.3));
        }
        co_await engine::WaitSeconds{0.3};
        for (float scale : {1.1f, 0.9f, 1.f}) {
            if (Treeimage)
                engine().tweens().play(engine::tweenScaleY(Treeimage->rectTransform(), scale, 0.3));
            co_await engine::WaitSeconds{0.3};
        }
        setActive(successlizi, false);
        setActive(successlizi1, true);
        if (jindu::single) jindu::single->added();
    }
    // A finished chapter adds its own step, and the sequence waits for as long as Pagefinish
    // returns.
    if (pageFflag) co_await engine::WaitSeconds{Pagefinish()};
}

// The back key does the same as Next, but only while Next shows and blockEsc is off.
void finishparent::tyback() {
    if (nextShown() && !blockEsc) next();
}

void finishparent::next() {
    setActive(ribbonParticleRoot, false);
    // A second tap while the panel is closing stops here, so the level can't advance twice.
    if (!nextShown() || closing()) return;
    PlaySound::Play(SoundEffect::Click);
    setActive(dicBtnObj, false);
    // Promotion tiles are taken away once, and the banner returns only while hsales is 0.
    if (isShowPushSys) {
        GameServices::current().promotion->PullItems();
        if (PrefKeys::hsales.GetInt() == 0) GameServices::current().ads->SetBannerViewState(true);
        isShowPushSys = false;
    }
    // Never moves beyond the newest level: with newest 12, level 8 leads to 9, while 12 stays 12.
    if (ShareClass::guan < newestLevel()) ++ShareClass::guan;
    // Level indexes start at 0, so an index equal to the count is past the last level.
    if (ShareClass::guan >= levelCount()) {
        PreLoading::instance().loadScene("Start2");
        return;
    }
    hideParticles();
    backAction(0);
}

void finishparent::luckopen() {
    if (!nextShown() || closing()) return;
    hideParticles();
    GameServices::current().rewards->OpenLuckyWheel();
}

void finishparent::ShowFinishDictinary() {
    // Unlike next(), this doesn't wait for the Next button to show.
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    if (scjinbi::single) scjinbi::single->AddCoinSkipAnim(0);
    setActive(ribbonParticleRoot, false);
    hideParticles();
    GameServices::current().dictionary->OpenLevelDictionary();
}

// Tiles get rarer with progress: at each newest level up to 10, then every third up to 100, then
// every fifth. So 12 shows them, 13 doesn't, and 105 does.
bool finishparent::ShouldShowPushItem() {
    const int latest = newestLevel();
    if (latest <= 10) return true;
    if (latest <= 100) return latest % 3 == 0;
    return latest % 5 == 0;
}

void finishparent::callback() {
    setActive(ribbonParticleRoot, false);
    ShareClass::zhepanlset(false);
    closed.raise();
    GameServices::current().afterFinishChain.run();
    // Cleared last, so the closed event's listeners and the chain can still read both flags.
    pageFflag = false;
    passedNewest = false;
}

void finishpanl::fields(engine::Fields& f) {
    finishparent::fields(f);
    f("rect", rect)("spinBtnObj", spinBtnObj);
}

void finishpanl::bindButtons() {
    finishparent::bindButtons();
    bindClick(spinBtnObj, [this] { OpenSpin(); });
}

void finishpanl::OpenSpin() {
    // The button's own visibility is the guard: it is hidden before the spin opens, so another tap
    // does nothing.
    if (!spinBtnObj || !spinBtnObj->activeSelf() || closing()) return;
    PlaySound::Play(SoundEffect::Click);
    // One spin a pack.
    spinBtnObj->SetActive(false);
    GameServices::current().rewards->OpenCoinSpin();
}

// The base version must run first, because it may clear pageFflag, which decides below whether the
// spin button shows.
void finishpanl::sucaction() {
    finishparent::sucaction();
    // The classic look plays no reward sequence, yet its bonus words are paid like the theme's,
    // and Next shows from the start, so the back key may leave at once.
    payBonusWords(0);
    setActive(spinBtnObj, pageFflag);
    blockEsc = false;
    if (rect) rect->rectTransform().anchoredPosition = {0, -675};
    rectTransform().setSize({915, 1280});
}
