#pragma once
// The mini-game chooser "MiniGameSelect", opened from the theme home: one entry per game, locked
// until the player's progress reaches its unlock level; a chosen game loads behind the curtain.
// Letter swap and the two linking games are offered in English only.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ui/tanchuang.h"
#include "game/minigames/MiniGameSelectItem.h"

class MiniGameSelect : public tanchuang {
    ORVANTA_COMPONENT(MiniGameSelect)
public:
    static constexpr std::array<std::string_view, 5> Scenes{"Swipe", "LetterSwap", "MoleAttack", "Ligature",
                                                            "Ligature"};
    static constexpr std::array<engine::Vec2, 6> PosArray{
        {{-200, -230}, {200, -230}, {-200, -690}, {200, -690}, {-200, -1150}, {200, -1150}}};
    static constexpr size_t kSynonymsEntry = 3, kAntonymEntry = 4;

    std::vector<engine::Handle<MiniGameSelectItem>> SelectItems;
    std::vector<engine::Handle<engine::GameObject>> ItemRt;
    engine::Handle<engine::GameObject> Content, ViewRt;
    engine::Handle<engine::ScrollRect> scrRect;
    engine::Handle<engine::Button> CloseBtn;
    int SceneIndex = -1;

    static engine::GameObject* Open();
    // The level that unlocks an entry's game: its entry in the configuration's list; nullopt
    // (logged) when the list is missing or too short.
    static std::optional<int> UnlockLevel(int index);
    // Locked while the unlock level is beyond the level after the completed ones.
    static bool IsLocked(int unlockLevel, int completedLevels) { return unlockLevel > completedLevels + 1; }

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void tyback() override { Close(); }
    void callback() override;

    void OnGameBtnClick(int index);
    void SynonymsOrAntonym(bool isSynonyms);
    void Close();

private:
    engine::Task EnableScroll();
    void LayOutForEnglish();

    std::vector<engine::Subscription> clicks_;
    bool chosen_ = false;
};
