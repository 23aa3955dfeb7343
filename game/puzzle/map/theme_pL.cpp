/*
 * Draws one theme pack cell and opens that pack's level list. init picks one of three looks by
 * comparing the pack with ShareClass::Pack, and selectPage repeats the comparison before it stores
 * the pack and loads the scene.
 */
#include "game/puzzle/map/theme_pL.h"

#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/map/ListTexts.h"

namespace {
// Either argument may be null; the image then keeps its present sprite.
void show(engine::Image* image, const engine::SpritePtr& sprite) {
    if (image && sprite) image->setSprite(sprite);
}
}  // namespace

void theme_pL::fields(engine::Fields& f) {
    f("page", page)("title", title)("guige", guige)("guanka", guanka)("ztai", ztai)("finish", finish)(
        "guank", guank)("sheng", sheng)("gbtn", gbtn);
    ztspr.field(f, "ztspr");
    gkspr.field(f, "gkspr");
    shengspr.field(f, "shengspr");
}

void theme_pL::init(int pack) {
    page = pack;
    const int current = ShareClass::Pack;
    auto& res = engine().resources();
    if (title) title->text = ListTexts::PackTitle(pack);
    if (guige) guige->text = ListTexts::LetterMax(pack);
    if (pack == current) {
        show(ztai.get(), ztspr.get(res));
        // Counts from the pack's first level: first 40, size 20 and newest 47 give "7/20".
        auto [first, size] = ReadChapter::packValue(pack);
        if (guanka) guanka->text = engine::format("{0}/{1}", ListTexts::Newest() - first, size);
    } else if (pack < current) {
        // A passed pack trades its status image for the finish image, which is switched on even
        // when no stamp is loaded.
        if (ztai) ztai->gameObject().SetActive(false);
        if (finish) {
            finish->gameObject().SetActive(true);
            show(finish.get(), finspr);
        }
    } else {
        show(guank.get(), gkspr.get(res));
        show(sheng.get(), shengspr.get(res));
        if (title) title->color = kLockedTitle;
        if (guige) guige->color = kLockedGuige;
    }
    if (!gbtn) return;
    // Later packs are subscribed as well but cannot be pressed, and selectPage turns them away
    // too.
    gbtn->interactable = pack <= current;
    click_ = engine::Subscription(gbtn->onClick, [this] { selectPage(); });
}

void theme_pL::selectPage() {
    if (page > ShareClass::Pack) return;
    PlaySound::Play(SoundEffect::Click);
    ShareClass::Pack = page;
    PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::Guan2));
}
