#pragma once
// The classic home, scene "Start": the word tree, Play into the classic board (held loaded in the
// background, activated at once, no curtain), the settings, the home popup chain and the back key.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Startcontrol : public engine::Component {
    ORVANTA_COMPONENT(Startcontrol)
public:
    engine::Handle<engine::GameObject> zhepanl;
    engine::Handle<engine::Image> su, suying;
    engine::Handle<engine::GameObject> suMax;
    engine::Handle<engine::GameObject> lizi;
    engine::Handle<engine::Button> playBtn, settingBtn;

    std::shared_ptr<engine::AsyncOperation> async;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void play();
    void setbtn();
    void ShareClass_changeEvent() { drawTree(); }
    void zhenpset(bool shown);
    void Discount_backevent();
    // Loads the board in the background, held; the home's popups are preloaded once it is in.
    engine::Task Preload();

private:
    void drawTree();

    bool passedOn_ = false;
    engine::Subscription changed_, discountClosed_, overlay_;
};
