#pragma once
// The entrance of a window: the title unfolds, the close button pops up, the listed parts pulse
// in turn and the music parts wobble.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

class WindowsAnim : public engine::Component {
    ORVANTA_COMPONENT(WindowsAnim)
public:
    engine::Handle<engine::GameObject> title, titleContent, closeBtn, closeBtn_New;
    std::vector<engine::Handle<engine::GameObject>> animObj, MusicObj;

    void fields(engine::Fields& f) override {
        f("title", title)("titleContent", titleContent)("closeBtn", closeBtn)("closeBtn_New", closeBtn_New)(
            "animObj", animObj)("MusicObj", MusicObj);
    }
    void Awake() override;
    void Start() override;
};
