#pragma once
// The background music, switched by the preference "IsBGMOn". The first BGM created plays and
// survives scene loads; later copies stay silent.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"

class BGM : public engine::Component {
    ORVANTA_COMPONENT(BGM)
public:
    // The looping music clip (a resource path).
    std::string BGMSource;

    static inline engine::Handle<BGM> Instance;

    void fields(engine::Fields& f) override { f("BGMSource", BGMSource); }
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Starts the music from the beginning when "IsBGMOn" is 1, else stops it.
    void PlayOrStop();

private:
    // The start-up scene writes the first-run defaults after this object wakes; until "IsBGMOn"
    // exists its absence says nothing, so the first decision waits for it.
    engine::Task playOnceSettled();
};
