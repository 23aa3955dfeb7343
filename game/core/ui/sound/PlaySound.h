#pragma once
// One-shot sound effects by number, switched by the preference "Sound". One persistent instance;
// a copy that a later scene brings removes itself.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

enum class SoundEffect {
    Click = 0,
    KeyTouch = 1,
    Coin = 2,
    Finish = 3,
    WordPlaced = 4,
    Right = 5,
    Swap = 6,
    Wrong = 7,
    Deselect = 8,
    Select = 9,
};

class PlaySound : public engine::Component {
    ORVANTA_COMPONENT(PlaySound)
public:
    // Effect clips by sound number (resource paths, "sounds/0").
    std::vector<std::string> soundtype;

    static inline engine::Handle<PlaySound> Psound;

    void fields(engine::Fields& f) override { f("soundtype", soundtype); }
    void Start() override;
    void OnDestroy() override;

    // Clip `type` once, over whatever plays, when "Sound" is 1.
    void playsound(int type);
    void playsound(SoundEffect effect) { playsound(int(effect)); }
    // The live instance's playsound; nothing when there is none.
    static void Play(SoundEffect effect);
};
