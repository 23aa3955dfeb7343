/*
 * Fills one classic pack card and opens that pack's level list on a tap. init compares the pack
 * with ShareClass::Pack to choose the current, earlier or later look, and hooks up the button only
 * for the first two. A tap runs selectPage, which writes the pack back to ShareClass::Pack before
 * the level list loads.
 */
#include "game/puzzle/map/pagelevel.h"

#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/map/ListTexts.h"

namespace {
constexpr float kShineFrom = -513;
constexpr double kShineSeconds = 2;
constexpr double kShineEvery = 3;
}  // namespace

void pagelevel::fields(engine::Fields& f) {
    f("page", page)("title", title)("imtitle", imtitle)("guige", guige)("kuang", kuang)("finishim", finishim)(
        "Tf", Tf)("saog", saog);
    k.field(f, "k");
    gou.field(f, "gou");
}

void pagelevel::init(int pack) {
    page = pack;
    const int current = ShareClass::Pack;
    if (title) title->text = ListTexts::PackTitle(pack);
    if (imtitle) {
        // Picture names count from 1, so pack 0 looks for "gqtp1"; a picture that is not loaded
        // leaves the template's image.
        const std::string picture = "gqtp" + std::to_string(pack + 1);
        if (MySprite::ScenSpritedir.contains(picture)) imtitle->setSprite(MySprite::GetScenSprite(picture));
    }
    if (guige) guige->text = ListTexts::LetterMax(pack);
    if (pack == current) {
        if (kuang && k.get(engine().resources())) kuang->setSprite(k.get(engine().resources()));
        if (guige) guige->color = kCurrentGuige;
        if (finishim) finishim->gameObject().SetActive(false);
        // Progress is the newest level's distance from the pack's first level: with first 40, size
        // 20 and newest 47 the card reads 7/20.
        auto [first, size] = ReadChapter::packValue(pack);
        if (Tf)
            Tf->text = engine::format("<color=#ffd500>{0}</color>/{1}", ListTexts::Newest() - first, size);
        StartCoroutine(shine());
    } else if (pack < current && finishim) {
        finishim->gameObject().SetActive(true);
        if (gou.get(engine().resources())) finishim->setSprite(gou.get(engine().resources()));
    }
    if (pack > current) return;  // later packs keep the card template's dim, locked look
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) {
        group->alpha = 1;
        group->interactable = true;
    }
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->interactable = true;
        click_ = engine::Subscription(button->onClick, [this] { selectPage(); });
    }
}

// Runs as a coroutine without an end, started only for the current pack, and finishes at once when
// the card has no shine object.
engine::Task pagelevel::shine() {
    if (!saog) co_return;
    saog->SetActive(true);
    auto& rect = saog->rectTransform();
    for (;;) {
        // Every pass starts again from the left edge and keeps the height the layout gave it.
        rect.setLocalPosition({kShineFrom, rect.localPosition().y});
        engine().tweens().play(engine::tweenLocalX(rect, -kShineFrom, kShineSeconds));
        // The tween is not awaited, so the 3 seconds include the 2-second sweep and leave a
        // 1-second rest.
        co_await engine::WaitSeconds{kShineEvery};
    }
}

void pagelevel::selectPage() {
    // Checked against the pack at the time of the tap, which may differ from the one init saw.
    if (page > ShareClass::Pack) return;
    PlaySound::Play(SoundEffect::Click);
    ShareClass::Pack = page;
    PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::Guan));
}
