/*
 * Keeps the drawn segments in step with KeyParent::keys. change() compares the path's length with
 * the number of segments in Nsl and adds or hides one at the end; hidden segments wait in bsl
 * until getsline() hands them out again. Start() registers the object in keyBtn::line.
 */
#include "game/puzzle/board/lines.h"

#include "engine/Engine.h"
#include "game/puzzle/board/KeyParent.h"

void lines::fields(engine::Fields& f) {
    f("xline", xline)("sline", sline);
}

void lines::Start() {
    keyBtn::line = this;
}

void lines::OnDestroy() {
    if (keyBtn::line.get() == this) keyBtn::line.reset();
}

void lines::change() {
    // Dead keys go first, because the code below dereferences path entries without testing them.
    std::erase_if(KeyParent::keys, [](const auto& h) { return !h; });
    const auto& path = KeyParent::keys;
    size_t n = path.size();
    if (n == 0) return;
    if (xline) xline->setPoint(path.back()->rectTransform().anchoredPosition);
    // A path of n keys needs n - 1 segments. Stepping back from 4 keys to 3 gives 2 < 3, so the
    // last segment goes. One call changes at most one segment, so call it for each key gained or
    // lost.
    if (n - 1 < Nsl.size()) {
        hideLast();
        return;
    }
    if (n < 2) return;
    if (::sline* segment = getsline()) {
        segment->setPosition(path[n - 2]->rectTransform().anchoredPosition,
                             path[n - 1]->rectTransform().anchoredPosition);
        Nsl.emplace_back(segment);
    }
}

void lines::hideLast() {
    if (Nsl.empty()) return;
    auto last = Nsl.back();
    Nsl.pop_back();
    if (!last) return;
    last->gameObject().SetActive(false);
    bsl.push_back(last);
}

void lines::clear() {
    while (!Nsl.empty()) hideLast();
    if (xline) {
        xline->gameObject().SetActive(false);
        xline->havep = false;
    }
}

::sline* lines::getsline() {
    while (!bsl.empty()) {
        auto idle = bsl.back();
        bsl.pop_back();
        if (idle) return idle.get();
    }
    if (!sline) return nullptr;
    engine::GameObject* made = engine().Instantiate(*sline, &gameObject());
    auto* segment = made ? made->GetComponent<::sline>() : nullptr;
    if (!segment) return nullptr;
    // Behind the live segment and the keys.
    made->SetAsFirstSibling();
    made->rectTransform().localScale = {1, 1};
    return segment;
}
