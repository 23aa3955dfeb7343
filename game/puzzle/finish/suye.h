#pragma once
// Leaves and the word tree: every passed level earns leaves, and the running total grows the tree
// through 19 stages. Nothing is stored: the total always follows from the levels completed. The
// component is a leaf counter that shows the total.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class suye : public engine::Component {
    ORVANTA_COMPONENT(suye)
public:
    static constexpr int kStages = 19;
    static constexpr int kLastStageLeaves = 4150;
    static constexpr const char* kTreeSprites = "Sprite/shu";
    // The leaf total at which each stage begins (entry s - 1 begins stage s).
    static constexpr std::array<int, kStages> levelnum{0,   2,   8,    18,   41,   80,   139,  235,  355,  595,
                                                       1005, 1605, 2375, 3495, 4775, 6515, 8785, 11785, 15935};

    static inline int num = -1;
    static inline int Grownum = 0;
    static inline engine::Handle<suye> single;

    engine::Handle<engine::Text> suyenum;

    void fields(engine::Fields& f) override { f("suyenum", suyenum); }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Refresh();
    static int Grow();
    static bool Growchange();
    static engine::SpritePtr Growsprite();
    static int lznum();
    static int lnum();
    static int nextlznum();

    // Leaves that the level with this index earns.
    static int LeavesOf(int level);
    // Leaves of the levels 0..completed - 1.
    static int TotalFor(int completed);
    static int StageFor(int leaves);
    // Leaves stage s needs; the last stage counts as full at kLastStageLeaves.
    static int StageNeed(int stage);
    // "shu0N" below stage 10, "shuN" from it.
    static std::string SpriteName(int stage);

protected:
    void showNum(int value);

private:
    engine::Subscription changed_;
};
