#pragma once
// The first-swipe guide of a new player's first level: the keys of one grid word show above the
// overlay, joined by lines, with a hand that swipes them; the first found word closes it.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/hints/GuideLift.h"

class KeyParent;

class huaciYd : public tanchuang {
    ORVANTA_COMPONENT(huaciYd)
public:
    engine::Handle<engine::Image> xian1, xian2;
    float length = 12;
    engine::Handle<engine::Text> t;
    engine::Handle<engine::GameObject> shou;
    static inline bool syd = false;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    static bool Open();
    void tyback() override { guan(); }
    void guan();

    // The guide word: the first grid word of exactly three letters, else the last one.
    static std::string GuideWord(const std::vector<std::string>& gridWords);
    // One distinct key for each letter of `word`, in letter order (keys in wheel order); a letter
    // without a free key is left out.
    static std::vector<KeyParent*> GuideKeys(const std::string& word, const std::vector<KeyParent*>& keys);
    // "HelpYd" for the word; a word of two letters or fewer leaves the third letter out.
    static std::string HelpText(const std::string& word);

private:
    engine::Vec2 keyCentre(const KeyParent& key) const;
    void xianwz(engine::Image& line, engine::Vec2 a, engine::Vec2 b) const;
    GuideLift lift_;
    std::vector<engine::Handle<KeyParent>> keys_;
    engine::TweenHandle hand_;
    bool closed_ = false;
};
