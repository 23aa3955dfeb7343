#pragma once
// A scrollbar that shows while the list moves and fades out when it rests; with nothing to
// scroll it removes itself.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"

class myScrollbar : public engine::Component {
    ORVANTA_COMPONENT(myScrollbar)
public:
    void Start() override;
    // The scrollbar moved: show it at once.
    void onValueChange();

private:
    engine::Task watching();

    engine::Handle<engine::Scrollbar> bar_;
    engine::Handle<engine::CanvasGroup> group_;
    float last_ = 0;
    engine::TweenHandle fade_;
    engine::Subscription changed_;
};
