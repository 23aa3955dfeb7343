/*
 * Shows one app icon out of those not installed and flips to the next at intervals. Start reads
 * the stored install flags, hides the object if all four are set, and otherwise picks the first
 * missing app. Cycle then drives ChangeIcon, which picks the next index and runs Flip. The flags,
 * sprites and package names share one index order, which must stay aligned.
 */
#include "game/promo/RecommendIconShow.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"

void RecommendIconShow::fields(engine::Fields& f) {
    f("iconList", iconList)("recommendIconImage", recommendIconImage)("starParticle", starParticle);
}

void RecommendIconShow::Start() {
    auto& prefs = engine().prefs();
    for (std::size_t i = 0; i < isInstalledArrs.size(); ++i) {
        isInstalledArrs[i] = prefs.GetInt(ShareClass::isAppsInstalledArr[i]) == 1;
        // Until the loop below reuses it as an index, iconIndex counts the missing apps: flags
        // {1,0,1,0} take it from 4 to 2.
        if (isInstalledArrs[i]) --iconIndex;
    }
    if (iconIndex == 0) {
        gameObject().SetActive(false);
        return;
    }
    if (auto* button = gameObject().GetComponent<engine::Button>())
        click_ = engine::Subscription(button->onClick, [this] { OnRecommendBtnClick(); });
    if (iconIndex >= 2) StartCoroutine(Cycle());
    // Ends inside the array because the zero count has already returned: {1,0,1,0} stops at 1.
    for (iconIndex = 0; isInstalledArrs[std::size_t(iconIndex)];) ++iconIndex;
    ShowSprite();
}

engine::Task RecommendIconShow::Cycle() {
    while (true) {
        co_await engine::WaitSeconds{kChangeSeconds};
        ChangeIcon();
    }
}

void RecommendIconShow::ChangeIcon() {
    if (iconIndex < 0 || iconIndex > 3) return;
    // Needs at least one missing app to end. With {1,0,1,0}, index 1 skips 2 and gives 3, then
    // skips 0 and gives 1.
    do iconIndex = (iconIndex + 1) % 4;
    while (isInstalledArrs[std::size_t(iconIndex)]);
    StartCoroutine(Flip());
}

engine::Task RecommendIconShow::Flip() {
    SparkleScale(0.01f);
    if (recommendIconImage)
        engine().tweens().play(engine::tweenScale(recommendIconImage->rectTransform(), 0.f, kFlipSeconds));
    co_await engine::WaitSeconds{kFlipSeconds};
    // The sprite changes while the image is scaled to nothing, so the swap is not seen.
    ShowSprite();
    if (recommendIconImage)
        engine().tweens().play(engine::tweenScale(recommendIconImage->rectTransform(), 1.f, kFlipSeconds));
    co_await engine::WaitSeconds{kFlipSeconds};
    SparkleScale(1);
}

void RecommendIconShow::ShowSprite() {
    // A sprite list shorter than the four apps leaves the current picture in place.
    if (!recommendIconImage || iconIndex < 0 || std::size_t(iconIndex) >= iconList.size()) return;
    recommendIconImage->setSprite(std::string_view(iconList[std::size_t(iconIndex)]));
}

void RecommendIconShow::SparkleScale(float scale) {
    if (starParticle) starParticle->rectTransform().localScale = {scale, scale};
}

void RecommendIconShow::OnRecommendBtnClick() {
    PlaySound::Play(SoundEffect::Click);
    if (iconIndex < 0 || iconIndex > 3) return;
    ShareClass::JumpToGoolge(kPackages[std::size_t(iconIndex)]);
}
