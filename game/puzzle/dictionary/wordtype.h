#pragma once
// One part-of-speech block of a meaning: the part of speech over its meaning lines, numbered when
// there are several. The block takes the height of its lines once they are laid out.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "game/core/content/PartOfSpeechMeaningBean.h"

class wordtype : public engine::Component {
    ORVANTA_COMPONENT(wordtype)
public:
    engine::Handle<engine::Text> type;
    // Holds the lines in a vertical layout.
    engine::Handle<engine::GameObject> Meaning;
    // A meaning line (`Wtext`), copied for each meaning.
    engine::Handle<engine::GameObject> Wttran;
    // Left margin of a numbered list, room for the numbers.
    int leftnum = 110;

    static constexpr float kSingleLineMargin = 70;
    static constexpr float kBelowLines = 70;
    // A layout that never grows (no lines, a layout switched off) stops waiting after this.
    static constexpr int kMaxLayoutFrames = 30;

    void fields(engine::Fields& f) override {
        // "type" names the component in templates, so the label goes by another key.
        f("typeLabel", type)("Meaning", Meaning)("Wttran", Wttran)("leftnum", leftnum);
    }
    void Start() override { StartCoroutine(sethigh()); }

    // Fills the block; empty meanings are left out, and no meaning left means no line.
    void set(const quelt::model::PartOfSpeechMeaningBean& part);
    // The meaning as shown: capital first letter, no spaces around "-" and "/", and a full stop
    // after a final Latin letter.
    static std::string Textchuli(std::string_view meaning);

private:
    void addLine(const std::string& meaning, int number);
    engine::Task sethigh();
};
