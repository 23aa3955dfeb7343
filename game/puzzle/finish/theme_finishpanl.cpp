#include "game/puzzle/finish/theme_finishpanl.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/finish/suye.h"

void theme_finishpanl::fields(engine::Fields& f) {
    finishparent::fields(f);
    f("zhang", zhang)("zhuan", zhuan)("chapterProgressText", chapterProgressText)(
        "chapterProgressImage", chapterProgressImage)("boxJumpAnimationCoinImage", boxJumpAnimationCoinImage)(
        "boxJumpAnimationCoinText", boxJumpAnimationCoinText);
}

void theme_finishpanl::sucaction() {
    setActive(zhang, false);
    setActive(zhuan, suye::lznum() > 2);
    finishparent::sucaction();
    // Only the plain Next group until the reward videos exist.
    userType = 0;
    StartCoroutine(PlayChapterProgressAnimation());
}

int theme_finishpanl::GetBoxJumpRewardCoin() {
    if (boxJumpRewardCoin < 0) boxJumpRewardCoin = BoxCoins(ShareClass::Pack, RandomRange(random, 0, 20));
    return boxJumpRewardCoin;
}

engine::Task theme_finishpanl::PlayChapterProgressAnimation() {
    auto [left, right] = ReadChapter::PackProgress(ShareClass::guan);
    const float from = right > 0 ? float(left - 1) / float(right) : 0.f;
    const float to = right > 0 ? float(left) / float(right) : 0.f;
    if (suyenumText) suyenumText->text = "+" + std::to_string(suyadd);
    auto counts = [&](int done) { return "Chapter " + std::to_string(done) + "/" + std::to_string(right); };
    if (chapterProgressText) chapterProgressText->text = counts(left - 1);
    if (chapterProgressImage) chapterProgressImage->fillAmount = from;
    co_await engine::WaitSeconds{0.5};
    if (chapterProgressImage) engine().tweens().play(engine::tweenFillAmount(*chapterProgressImage, to, 0.4));
    co_await engine::WaitSeconds{0.4};
    if (chapterProgressText) chapterProgressText->text = counts(left);
    if (pageFflag) {
        co_await engine::WaitSeconds{0.4};
        co_await PlayBoxJumpAnimation();
    }
    co_await successator();
}

engine::Task theme_finishpanl::PlayBoxJumpAnimation() {
    co_await engine::WaitSeconds{0.4};
    const int coins = GetBoxJumpRewardCoin();
    if (boxJumpAnimationCoinText) boxJumpAnimationCoinText->text = "+" + std::to_string(coins);
    co_await engine::WaitSeconds{0.5};
    if (scjinbi::single) scjinbi::single->addcoin(coins, boxJumpAnimationCoinImage.get(), 0, false, false);
    else scjinbi::bucAddcoin(coins);
}

engine::Task theme_finishpanl::NextBtnGroupAnim() {
    co_await engine::NextFrame{};
    if (nextbtn) engine().tweens().play(engine::tweenAlpha(*nextbtn, 1, 0.2));
    blockEsc = false;
}

float theme_finishpanl::Pagefinish() {
    if (!zhang) return 0;
    zhang->SetActive(true);
    auto& rect = zhang->rectTransform();
    rect.localScale = {1.5f, 1.5f};
    engine().tweens().play(engine::tweenScale(rect, 1.f, 0.4).SetEase(engine::Ease::OutBack));
    return 0.4f;
}
