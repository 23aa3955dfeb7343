#pragma once
// Synonym and antonym linking ("Ligature", English): each turn splits 3 or 4 word pairs over two
// columns of cards. A line dragged from a card to its partner in the other column links them
// with a rope and scores 10; a wrong partner costs a heart and ends the turn. The turn's timer
// runs 12 seconds, 2 less every 6 turns, never below 4.
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/minigames/Entry.h"
#include "game/minigames/LigatureGuide.h"
#include "game/minigames/MiniGameCtrl.h"
#include "game/minigames/RepeatRope.h"
#include "game/minigames/WordPair.h"

struct EntryContent {
    std::string str;
    int Index = 0;
};

class LigatureControl : public MiniGameCtrl {
    ORVANTA_COMPONENT(LigatureControl)
public:
    static constexpr float kLineThickness = 14;
    static constexpr double kInitedAfter = 0.3, kNextTurnAfter = 0.3, kMistakeSeconds = 0.5;
    // Turns from this one on deal 3 or 4 pairs; the earlier ones 3.
    static constexpr int kFourPairsFrom = 9;
    // Draws for one pair before the game gives up on its pairs.
    static constexpr int kDrawTries = 50;
    static constexpr engine::Vec2 kCardSize{400, 150};
    static constexpr float kColumnX = 250;

    static inline engine::Handle<LigatureControl> Instance;
    // The variant, chosen in the mini-game chooser before the scene loads.
    static inline bool isSynonyms = true;
    static inline bool Press = false;
    static inline bool CloseIO = false;
    static inline engine::Handle<Entry> SecondEntry;
    static Entry* FirstEntry() { return firstEntry_.get(); }
    // Shows the drag line from the card's hole (or hides it for none).
    static void SetFirstEntry(Entry* entry);
    // Forgets the selection of any scene (a scene's start and end, and the reset list).
    static void ForgetSelection();

    engine::Handle<engine::Text> Tip;
    engine::Handle<engine::GameObject> EntryRoot, Line, Cross, GamePanel;
    std::vector<engine::Handle<Entry>> LeftEntryList, RightEntryList;
    std::vector<engine::Handle<RepeatRope>> RopeList;
    engine::Handle<LigatureGuide> GuideView;

    int TergetCount = 3, CompleteCount = 0;
    bool threeWord = true;
    std::set<std::string> DeWeight;
    std::vector<EntryContent> entryContent;

    void fields(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::string BestScoreKey() const override;
    double TurnSeconds() const override { return TurnSecondsFor(level); }
    static double TurnSecondsFor(int turn) { return std::clamp(12 - 2 * (turn / 6), 4, 12); }
    static std::string Instruction(bool synonyms);
    // Lines and ropes: from `from`, rotated towards `to`, as long as the distance between them.
    static void Stretch(engine::RectTransform& rect, engine::Vec2 from, engine::Vec2 to, float height);
    // Lays out pair (l, r) number `i` of a turn into `content`: left words first, right words
    // after. The tutorial keeps file order with pair 0 on the lowest left and top right card.
    static void Insert(std::vector<EntryContent>& content, const WordPair& pair, int i, bool guide,
                       std::mt19937& random);

    void ReStart() override;
    void WordInit();
    void Inited();
    void Judge();
    void Correct();
    void Mistake();
    void LockEntry(bool state);
    void ClearSelect();
    void Play();
    void Pause();
    Entry* GetLeftFirstEntry() const;
    Entry* GetRightFirstEntry() const;
    std::mt19937& random() { return random_; }

protected:
    bool PausesDuringGuide() const override { return false; }
    std::string ScoreLabel(int value) const override { return UiScoreLabel(value); }
    std::string BestLabel(int value) const override { return UiBestLabel(value); }
    void OnHeartLost() override { WordInit(); }
    void OnOverlay(bool shown) override;

private:
    engine::Task InitedLater();
    engine::Task NextTurnLater(double seconds, bool gameOverInstead);
    void PlaceCards(float spacing);
    void DrawLine();
    void EndGuide();

    static inline engine::Handle<Entry> firstEntry_;
    std::mt19937 random_{std::random_device{}()};
    bool popupOpen_ = false;
};
