/*
 * Runs the theme look of the level-complete panel. sucaction() prepares the panel and starts the
 * chapter bar animation, which opens the reward box if the pack is complete and then hands over to
 * successator(). SetBtnState() settles userType, the index that picks this panel's buttons from
 * the parallel lists, and NextBtnGroupAnim() reveals Next in the manner of that style. A video
 * click passes through pressVideo() and the ad to reward(), which pays the coins and moves on with
 * next().
 */
#include "game/puzzle/finish/theme_finishpanl.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/config/chelue.h"
#include "game/core/content/BoxSprite.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/finish/suye.h"

namespace {

// Gives null past the end, so a list may hold fewer entries than there are styles.
template <class T>
T* entry(const std::vector<engine::Handle<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

void show(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void setButtonInteractable(engine::GameObject* object, bool interactable) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
        button->interactable = interactable;
}

std::string plus(int n) {
    return "+" + std::to_string(n);
}

constexpr int kBoxFrames = 50;
constexpr double kStyle5Seconds = 6;
constexpr double kStyle2NextDelay = 1.8;

}  // namespace

void theme_finishpanl::fields(engine::Fields& f) {
    finishparent::fields(f);
    f("zhang", zhang)("zhuan", zhuan)("chapterProgressText", chapterProgressText)(
        "chapterProgressImage", chapterProgressImage)("chapterProgressImageSprite",
                                                      chapterProgressImageSprite)(
        "boxJumpAnimationImage", boxJumpAnimationImage)("hideWhenShowBoxJump", hideWhenShowBoxJump)(
        "boxJumpAnimationCoinRoot", boxJumpAnimationCoinRoot)("boxJumpAnimationCoinImage",
                                                              boxJumpAnimationCoinImage)(
        "boxJumpAnimationCoinText", boxJumpAnimationCoinText)("btnGroupObjs", btnGroupObjs)(
        "videoButton", videoButton)("videoCoinText", videoCoinText)("chapterVideoButton", chapterVideoButton)(
        "progressLine", progressLine);
}

void theme_finishpanl::bindButtons() {
    finishparent::bindButtons();
    for (auto& button : videoButton) {
        // The handler is told which button was pressed, as the coins later fly from it.
        engine::GameObject* from = button.get();
        bindClick(button, [this, from] { OnVideoButtonClick(from); });
    }
    for (auto& button : chapterVideoButton) {
        engine::GameObject* from = button.get();
        bindClick(button, [this, from] { OnChapterVideoButtonClick(from); });
    }
}

void theme_finishpanl::sucaction() {
    auto& services = GameServices::current();
    if (PrefKeys::hsales.GetInt() == 0 && ShouldShowPushItem() && services.promotion->PushItems() > 0) {
        services.ads->SetBannerViewState(false);
        isShowPushSys = true;
    }
    setActive(zhang, false);
    // The first stage needs 2 leaves and the later ones need more, so zhuan stays off just while
    // the tree is at stage 1.
    setActive(zhuan, suye::lznum() > 2);
    finishparent::sucaction();
    rectTransform().setSize({980, 1360});
    // Comes before the animation starts, because the button lookups depend on the userType settled
    // here.
    SetBtnState();
    StartCoroutine(PlayChapterProgressAnimation());
}

engine::GameObject* theme_finishpanl::styleObject(
    const std::vector<engine::Handle<engine::GameObject>>& list) const {
    return entry(list, size_t(userType));
}

void theme_finishpanl::SetBtnState() {
    auto& services = GameServices::current();
    const bool offer = services.ads->HasRewardAd();
    // Style 0 is the fallback: used when no reward ad is ready, when InVideoStyleTest() is false,
    // and for type 6.
    if (!offer || !services.strategies->InVideoStyleTest() || userType == 6) userType = 0;
    for (int style = 0; style < kStyles; ++style) show(entry(btnGroupObjs, size_t(style)), style == userType);
    if (auto* coins = entry(videoCoinText, size_t(userType))) coins->text = plus(chelue::freecoin);
    // With an ad ready, pageFflag picks between the ordinary video button and the chapter one, so
    // the two are never offered together.
    show(styleObject(videoButton), offer && !pageFflag);
    engine::GameObject* chapter = styleObject(chapterVideoButton);
    show(chapter, offer && pageFflag);
    // For type 2 the chapter button swaps its old content for the group that names the larger sum.
    if (services.strategies->MoreXUserType() != 2 || !chapter) return;
    show(chapter->find("oldVideo_parent"), false);
    if (auto* more = chapter->find(ThemeManager::GetThemeString("TestMutiBtn"))) {
        more->SetActive(true);
        if (auto* label = more->find(ThemeManager::GetThemeString("RewardCoin")))
            if (auto* text = label->GetComponent<engine::Text>()) text->text = plus(ChapterVideoCoins());
    }
    pulse(chapter);
}

int theme_finishpanl::GetBoxJumpRewardCoin() {
    // A negative value means not rolled yet. The roll is kept, so the box label, the coins paid
    // and the sum on the video button all come from the same number.
    if (boxJumpRewardCoin < 0) boxJumpRewardCoin = BoxCoins(ShareClass::Pack, RandomRange(random, 0, 20));
    return boxJumpRewardCoin;
}

int theme_finishpanl::BoxCoinsPaid() {
    const int coins = GetBoxJumpRewardCoin();
    // Type 2 gets half the box, rounded down: a roll of 25 pays 12.
    return GameServices::current().strategies->MoreXUserType() == 2 ? coins / 2 : coins;
}

int theme_finishpanl::ChapterVideoCoins() {
    // Worked from the halved box for type 2: a roll of 25 pays 12 from the box and 36 for the
    // video. Other types get the full 25 from each.
    return BoxCoinsPaid() * (GameServices::current().strategies->MoreXUserType() == 2 ? 3 : 1);
}

engine::Task theme_finishpanl::PlayChapterProgressAnimation() {
    auto [left, right] = ReadChapter::PackProgress(ShareClass::guan);
    // The bar starts one level back so that the level just finished is seen to fill in. With
    // progress 3 of 10 it goes from 0.2 to 0.3 and the text from 2/10 to 3/10. A pack of size 0
    // keeps the bar empty instead of dividing by zero.
    const float from = right > 0 ? float(left - 1) / float(right) : 0.f;
    const float to = right > 0 ? float(left) / float(right) : 0.f;
    if (suyenumText) suyenumText->text = plus(suyadd);
    const std::string chapter = Language::LanguageService::Instance().GetStringByKey("Chapter", "Chapter");
    auto counts = [&](int done) {
        return chapter + " " + std::to_string(done) + "/" + std::to_string(right);
    };
    auto barSprite = [&](size_t which) {
        if (chapterProgressImage && which < chapterProgressImageSprite.size())
            chapterProgressImage->setSprite(std::string_view(chapterProgressImageSprite[which]));
    };
    if (chapterProgressText) chapterProgressText->text = counts(left - 1);
    if (chapterProgressImage) chapterProgressImage->fillAmount = from;
    co_await engine::WaitSeconds{0.5};
    // Sprite 1 is worn while the bar fills; sprite 0 comes back when it is done.
    barSprite(1);
    if (chapterProgressImage)
        engine().tweens().play(
            engine::tweenFillAmount(*chapterProgressImage, to, 0.4).SetEase(engine::Ease::Linear));
    co_await engine::WaitSeconds{0.4};
    if (chapterProgressText) chapterProgressText->text = counts(left);
    barSprite(0);
    if (pageFflag) {
        co_await engine::WaitSeconds{0.4};
        co_await PlayBoxJumpAnimation();
    }
    // Awaited last, so the remaining rewards begin after the box has paid.
    co_await successator();
}

engine::Task theme_finishpanl::PlayBoxJumpAnimation() {
    if (boxJumpAnimationImage) boxJumpAnimationImage->gameObject().SetActive(true);
    if (hideWhenShowBoxJump) engine().tweens().play(engine::tweenAlpha(*hideWhenShowBoxJump, 0, 0.25));
    co_await engine::WaitSeconds{0.4};
    const auto& frames = BoxSprite::boxJumpSpriteList;
    // Plays only with the full set of 50 frames. 25 of them show for one displayed frame and 25
    // for two, 75 in all, or 1.25 s at 60 frames per second.
    if (boxJumpAnimationImage && frames.size() == kBoxFrames) {
        for (size_t i = 0; i < frames.size(); ++i) {
            boxJumpAnimationImage->setSprite(frames[i]);
            // Odd frame numbers show for one displayed frame, even ones for two.
            co_await engine::NextFrame{};
            if ((i + 1) % 2 == 0) co_await engine::NextFrame{};
        }
    }
    const int coins = BoxCoinsPaid();
    if (boxJumpAnimationCoinText) boxJumpAnimationCoinText->text = plus(coins);
    co_await engine::WaitSeconds{0.1};
    if (boxJumpAnimationCoinRoot) {
        boxJumpAnimationCoinRoot->alpha = 0;
        engine().tweens().play(engine::tweenAlpha(*boxJumpAnimationCoinRoot, 1, 0.25));
        engine().tweens().play(engine::tweenAnchorPosY(boxJumpAnimationCoinRoot->rectTransform(), -18, 0.25)
                                   .SetEase(engine::Ease::OutQuad));
    }
    co_await engine::WaitSeconds{0.4};
    // Reached whether or not the images and labels exist, so a missing picture doesn't cost the
    // player the coins.
    grant(coins, boxJumpAnimationCoinImage.get(), 0);
}

engine::GameObject* theme_finishpanl::pulsedButton() const {
    return styleObject(pageFflag ? chapterVideoButton : videoButton);
}

void theme_finishpanl::pulse(engine::GameObject* button) {
    if (!button) return;
    auto& rect = button->rectTransform();
    // One pulse at a time: the more-coins group may already pulse the chapter video button.
    engine().tweens().killAll(&rect);
    // The killed pulse may have stopped at any size, so the new one starts again from 1.
    rect.localScale = {1, 1};
    // Grows and shrinks once a second without end. The target is the rect, which is what killAll()
    // goes by here and in pressVideo().
    Btnseq = engine().tweens().play(engine::Tween::Sequence()
                                        .Append(engine::tweenScale(rect, 1.16f, 0.5))
                                        .Append(engine::tweenScale(rect, 1.f, 0.5))
                                        .SetLoops(-1)
                                        .SetTarget(&rect, button->life()));
}

// Reveals the Next group according to userType. blockEsc is cleared in each style, but in style 2
// not until Next itself has come in.
engine::Task theme_finishpanl::NextBtnGroupAnim() {
    co_await engine::NextFrame{};
    auto showGroup = [this] {
        if (nextbtn) engine().tweens().play(engine::tweenAlpha(*nextbtn, 1, 0.2));
    };
    engine::GameObject* nextObject = styleObject(nextBtnObjs);
    switch (userType) {
        case 1:
        case 4:
            showGroup();
            blockEsc = false;
            pulse(pulsedButton());
            break;
        case 2: {
            // Style 2 shows the video button first and holds Next back for 1.8 s. Next is made
            // transparent and deaf to clicks, as an invisible button could otherwise still be
            // pressed.
            auto* group = nextObject ? nextObject->GetComponent<engine::CanvasGroup>() : nullptr;
            engine::Handle<engine::CanvasGroup> late(group);
            if (group) {
                group->alpha = 0;
                group->interactable = group->blocksRaycasts = false;
            }
            showGroup();
            pulse(pulsedButton());
            co_await engine::WaitSeconds{kStyle2NextDelay};
            // Held by handle because the button may be destroyed during the wait.
            if (late) {
                engine::Handle<theme_finishpanl> self(this);
                engine().tweens().play(engine::tweenAlpha(*late, 1, 0.2).OnComplete([late, self] {
                    if (late) late->interactable = late->blocksRaycasts = true;
                    if (self) self->blockEsc = false;
                }));
            } else {
                // With no group to fade in, there is nothing left to wait for.
                blockEsc = false;
            }
            break;
        }
        case 3:
            if (nextObject) {
                // Next goes to one end of its siblings or the other; the flag is flipped
                // afterwards, so the following run picks the opposite end.
                if (type3_flag)
                    nextObject->SetAsLastSibling();
                else
                    nextObject->SetAsFirstSibling();
            }
            type3_flag = !type3_flag;
            showGroup();
            blockEsc = false;
            break;
        case 5:
            showGroup();
            blockEsc = false;
            // Runs on its own, so this task ends without waiting for the 6 second countdown.
            StartCoroutine(HideStyle5Videos());
            break;
        default:
            showGroup();
            blockEsc = false;
            break;
    }
}

engine::Task theme_finishpanl::HideStyle5Videos() {
    if (auto* other = entry(progressLine, pageFflag ? 0 : 1)) other->gameObject().SetActive(false);
    if (auto* line = entry(progressLine, pageFflag ? 1 : 0)) {
        line->gameObject().SetActive(true);
        line->fillAmount = 1;
        countdown_ = engine().tweens().play(
            engine::tweenFillAmount(*line, 0, kStyle5Seconds).SetEase(engine::Ease::Linear));
    }
    co_await engine::WaitSeconds{kStyle5Seconds};
    // Once a video button has been pressed, the buttons are left in place while the ad and its
    // reward run.
    if (isAdBtnClick) co_return;
    show(entry(videoButton, 5), false);
    show(entry(chapterVideoButton, 5), false);
}

void theme_finishpanl::pressVideo(engine::GameObject* pressed) {
    setButtonInteractable(styleObject(videoButton), false);
    setButtonInteractable(styleObject(chapterVideoButton), false);
    // The endless pulse has to be stopped before the tween back to size 1: left running it would
    // fight over the scale, and killing it later would take the new tween with it.
    for (auto* button : {styleObject(videoButton), styleObject(chapterVideoButton)})
        if (button) engine().tweens().killAll(&button->rectTransform());
    Btnseq = {};
    if (pressed) engine().tweens().play(engine::tweenScale(pressed->rectTransform(), 1.f, 0.4));
    isAdBtnClick = true;
}

void theme_finishpanl::OnVideoButtonClick(engine::GameObject* from) {
    // Accepts a click only when the Next group is fully opaque, the panel isn't closing and no
    // video has been pressed; pressVideo() sets that last flag.
    if (!nextShown() || closing() || isAdBtnClick) return;
    pressVideo(from);
    // Jumps the style 5 line to its end instead of letting it drain on behind the ad.
    countdown_.Complete();
    // The ad may finish after the panel or the button has gone. Without the panel no reward is
    // paid; without the button source.get() passes null.
    engine::Handle<theme_finishpanl> self(this);
    engine::Handle<engine::GameObject> source(from);
    GameServices::current().ads->TryShowRewardAd([self, source] {
        if (self) self->reward(chelue::freecoin, source.get());
    });
}

void theme_finishpanl::OnChapterVideoButtonClick(engine::GameObject* from) {
    if (!nextShown() || closing() || isAdBtnClick) return;
    pressVideo(from);
    // Handles again, for the same late callback. The amount is worked out when the ad ends and
    // matches the button's label, as the box roll is cached.
    engine::Handle<theme_finishpanl> self(this);
    engine::Handle<engine::GameObject> source(from);
    GameServices::current().ads->TryShowRewardAd([self, source] {
        if (self) self->reward(self->ChapterVideoCoins(), source.get());
    });
}

void theme_finishpanl::reward(int coins, engine::GameObject* from) {
    if (closing()) return;
    // Next is shut off while the coins fly, since NextAfterReward() will call next() itself.
    if (nextbtn) nextbtn->interactable = false;
    // In style 2 the ad can end while Next is still held back or fading in. The fade is killed and
    // Next put in its final state, so it doesn't appear late.
    if (userType == 2)
        if (auto* next = styleObject(nextBtnObjs)) {
            next->SetActive(true);
            if (auto* group = next->GetComponent<engine::CanvasGroup>()) {
                engine().tweens().killAll(group);
                group->alpha = 1;
                group->interactable = group->blocksRaycasts = true;
            }
            blockEsc = false;
        }
    grant(coins, from, 0);
    StartCoroutine(NextAfterReward(coins));
}

engine::Task theme_finishpanl::NextAfterReward(int coins) {
    // Gives the coins time to fly: a reward of 25 waits 1.4 s.
    co_await engine::WaitSeconds{scjinbi::GetFlyCoinUsingTime(coins)};
    next();
}

// Stamps zhang onto the panel, shrinking it from 1.5 to full size, and returns how long that takes
// in seconds so a caller can wait for it; 0 when there is no zhang.
float theme_finishpanl::Pagefinish() {
    if (!zhang) return 0;
    // The sprite for the current language is set before the object is shown, so an old one doesn't
    // flash up.
    if (auto* stamp = zhang->GetComponent<engine::Image>())
        stamp->setSprite(
            MySprite::GetLanguesprite("game-pagefinish-" + std::to_string(ShareClass::languenow)));
    zhang->SetActive(true);
    auto& rect = zhang->rectTransform();
    rect.localScale = {1.5f, 1.5f};
    engine().tweens().play(engine::tweenScale(rect, 1.f, 0.4).SetEase(engine::Ease::OutBack));
    return 0.4f;
}
