/*
 * Works out how many middle pieces fit a height and rebuilds the background from them. The base
 * piece is made once and kept, while the middle pieces are thrown away and made again on each call
 * of sc.
 */
#include "game/meta/shop/mianbsz.h"

#include "engine/Engine.h"

namespace {
// Rounds up to a small piece once more than half of one is left over.
constexpr int kSmallRoundUp = 35;
// Up to this height the base piece alone serves.
constexpr int kBaseOnlyUpTo = 784;
}  // namespace

// For 1000 units, 250 lie above the base: one big piece, 50 left over. No small piece fits, but 50
// is more than 35, so one is added, and the height becomes 750 + 200 + 70 = 1020. The early return
// also keeps heights under 750 from giving negative counts.
mianbsz::Pieces mianbsz::PiecesFor(int height) {
    Pieces p;
    if (height <= kBaseOnlyUpTo) return p;
    const int above = height - kBaseHeight;
    p.big = above / kBigHeight;
    const int rest = above % kBigHeight;
    p.small = rest / kSmallHeight + (rest % kSmallHeight > kSmallRoundUp ? 1 : 0);
    return p;
}

void mianbsz::sc() {
    if (!ban) {
        ban = engine::Handle<engine::GameObject>(engine().Instantiate(baseTemplate, &gameObject(), true));
        ban->SetAsFirstSibling();
        ban->rectTransform().anchoredPosition.y = 0;
    }
    const Pieces pieces = PiecesFor(int(rectTransform().size().y));
    for (auto& old : garr) engine::Destroy(old.get());
    garr.clear();
    // Each piece starts where the last one ended, going down: a first big piece at -430 puts the
    // next at -630.
    float y = kFirstPieceY;
    auto add = [&](const std::string& tpl, int height) {
        engine::GameObject* piece = engine().Instantiate(tpl, ban.get(), true);
        piece->rectTransform().anchoredPosition.y = y;
        garr.emplace_back(piece);
        y -= float(height);
    };
    for (int i = 0; i < pieces.big; ++i) add(bigTemplate, kBigHeight);
    for (int i = 0; i < pieces.small; ++i) add(smallTemplate, kSmallHeight);
    // The panel takes the height the pieces add up to, not the one it had: 1000 becomes 1020, and
    // 784 becomes 750.
    const float height = float(pieces.height());
    rectTransform().setSize({rectTransform().size().x, height});
    ban->rectTransform().setSize({ban->rectTransform().size().x, height});
}
