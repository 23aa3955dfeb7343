#pragma once
// The classic board's swipe line: a fixed segment between each two consecutive keys of the swipe
// path and a live segment from the last key to the finger. Segments are pooled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "game/puzzle/board/Xline.h"
#include "game/puzzle/board/sline.h"

class lines : public engine::Component {
    ORVANTA_COMPONENT(lines)
public:
    engine::Handle<Xline> xline;
    engine::Handle<engine::GameObject> sline;  // the segment template
    std::vector<engine::Handle<::sline>> bsl;  // idle segments
    std::vector<engine::Handle<::sline>> Nsl;  // segments shown, in path order

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    // The swipe path changed.
    void change();
    void clear();
    ::sline* getsline();

private:
    void hideLast();
};
