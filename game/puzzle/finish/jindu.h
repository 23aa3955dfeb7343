#pragma once
// The word tree's stage bar: the leaves gathered towards the next stage as "{0}/{1}" and a fill.
// It shows while leaves arrive on the level-complete panel and for 2 seconds after a tap on the tree.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Types.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class jindu : public engine::Component {
    ORVANTA_COMPONENT(jindu)
public:
    engine::Handle<engine::GameObject> su;
    engine::Handle<engine::Image> sujdimg;
    engine::Handle<engine::Text> sujdText;
    engine::Handle<engine::CanvasGroup> grop;
    int yznum = 0;
    int ynum = 0;
    int t = 5;
    int addnum = 0;
    // The bar and its count take these together; a panel gives shades its count reads in.
    engine::Color maxcolor = engine::Color::rgba8(48, 230, 230, 255);
    engine::Color normalc = engine::Color::rgba8(78, 230, 48, 255);

    static inline engine::Handle<jindu> single;

    void fields(engine::Fields& f) override {
        f("su", su)("sujdimg", sujdimg)("sujdText", sujdText)("grop", grop)("normalc", normalc)("maxcolor",
                                                                                                maxcolor);
    }
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void add(int n);
    void added() { shuax(); }
    void shuax();
    void jindubtn();

    // ynum / yznum, 0 for a stage that needs nothing.
    static float Fill(int gathered, int needed);

private:
    engine::Task filling(int n, int nextNeed);
    engine::Task countdown();
    void showCounts();

    bool started_ = false;
    engine::TaskHandle countdown_;
};
