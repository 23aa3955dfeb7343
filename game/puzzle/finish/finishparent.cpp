#include "game/puzzle/finish/finishparent.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/finish/FinishHooks.h"
#include "game/puzzle/finish/jindu.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/finish/suyeM.h"

using quelt::model::LevelManager;

namespace {

int levelCount() {
    auto provider = LevelManager::GetLevelProvider();
    return provider ? provider->GetTotalLevelCount() : 0;
}

}  // namespace

void finishparent::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("Treeimage", Treeimage)("levelCpanl", levelCpanl)("suyeaddP", suyeaddP)("suyenumText", suyenumText)(
        "BonusP", BonusP)("BonusaddP", BonusaddP)("BonusNumtext", BonusNumtext)("nextbtn", nextbtn)(
        "dicBtnObj", dicBtnObj)("successlizi", successlizi)("successlizi1", successlizi1)(
        "ribbonParticleRoot", ribbonParticleRoot)("Againobj", Againobj);
}

engine::GameObject* finishparent::Open() {
    return tanchuang::CreatPanelForName(ThemeManager::GetThemeString(kTemplate), 0, true);
}

void finishparent::setActive(engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void finishparent::Start() { sucaction(); }

void finishparent::sucaction() {
    FinishHooks::Get().ResetPauseType();
    const bool newest = passedNewest;
    // No chapter celebration on the last level, and none again on a replay.
    if (ShareClass::guan + 1 == levelCount() || !newest) pageFflag = false;
    suyadd = newest ? suye::LeavesOf(ShareClass::guan) : 0;
    if (Treeimage) Treeimage->setSprite(suye::Growsprite());
    if (ShareClass::zhepanl)
        if (auto* shade = ShareClass::zhepanl->GetComponent<engine::Image>()) shade->color = {0, 0, 0, 100 / 255.f};
}

engine::Task finishparent::NextBtnGroupAnim() { co_await engine::NextFrame{}; }

engine::Task finishparent::successator() {
    co_await engine::NextFrame{};
    double d = 0.8;
    setActive(levelCpanl, true);
    if (suyadd > 0) {
        if (jindu::single) jindu::single->add(suyadd);
        if (suyeM::single) suyeM::single->addsuye(suyadd, suyeaddP.get(), float(d));
        else suye::num += suyadd;
    }
    d += suyadd * 0.1 + 0.5;
    setActive(Againobj, false);
    auto& hooks = FinishHooks::Get();
    if (hooks.BonusWordsFound() > 0) {
        const int coins = hooks.BonusWordsListed();
        setActive(BonusP, true);
        if (BonusNumtext) BonusNumtext->text = "+" + std::to_string(coins);
        if (scjinbi::single) scjinbi::single->addcoin(coins, BonusaddP.get(), float(d), false, false);
        else scjinbi::bucAddcoin(coins);
    }
    co_await engine::WaitSeconds{0.3};
    PlaySound::Play(SoundEffect::Finish);
    co_await engine::WaitSeconds{d};
    hooks.CheckInterstitialAdRequest();
    StartCoroutine(NextBtnGroupAnim());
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
            if (Treeimage) engine().tweens().play(engine::tweenScaleY(Treeimage->rectTransform(), scale, 0.3));
            co_await engine::WaitSeconds{0.3};
        }
        setActive(successlizi, false);
        setActive(successlizi1, true);
        if (jindu::single) jindu::single->added();
    }
    if (pageFflag) co_await engine::WaitSeconds{Pagefinish()};
}

void finishparent::tyback() {
    if (nextShown() && !blockEsc) next();
}

void finishparent::next() {
    setActive(ribbonParticleRoot, false);
    if (!nextShown() || closing()) return;
    PlaySound::Play(SoundEffect::Click);
    setActive(dicBtnObj, false);
    if (ShareClass::guan < LevelManager::GetLatestLevel()) ++ShareClass::guan;
    if (ShareClass::guan >= levelCount()) {
        PreLoading::instance().loadScene("Start2");
        return;
    }
    setActive(successlizi, false);
    setActive(successlizi1, false);
    backAction(0);
}

void finishparent::callback() {
    setActive(ribbonParticleRoot, false);
    ShareClass::zhepanlset(false);
    if (GameScene::single) GameScene::single->sucClear();
    pageFflag = false;
    passedNewest = false;
}

void finishpanl::sucaction() { finishparent::sucaction(); }
