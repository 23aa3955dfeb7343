#pragma once
// The definition guide (English): after a found word on a level above index 8, that word's cells
// show above the overlay with a hand; a tap on one of them shows the word's meaning for free.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/hints/GuideLift.h"

class ValueParent;

class Dicyd : public tanchuang {
    ORVANTA_COMPONENT(Dicyd)
public:
    engine::Handle<engine::GameObject> shou;
    // The found word's cells and the word itself, for the free look-up.
    static inline std::vector<engine::Handle<ValueParent>> value;
    static inline std::string word;
    static inline bool dicing = false;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    // Due now (decides it once per install); blocks input invisibly until the guide opens.
    static bool isyd();
    static void Open();
    void tyback() override { guanbi(); }
    void guanbi();

private:
    void putBack();
    GuideLift lift_;
    engine::TweenHandle hand_;
    bool closed_ = false;
};
