#pragma once
// One mole of the misspelled-word game: it sinks, takes its word and rises; a tap strikes it
// with the hammer and tells the game whether its word was the misspelled one. Taps wait while a
// hit is resolved and until the next moles have risen.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

class MoleAttackControl;

enum class MoleState { Normal = 0, Laugh = 1, Cry = 2 };

class MoleCtrl : public engine::Component {
    ORVANTA_COMPONENT(MoleCtrl)
public:
    static constexpr float kSunk = -550, kRisen = -45, kBobTo = -270;

    std::string Word;
    engine::Handle<engine::Text> WordText;
    bool isWrong = false;
    engine::Handle<engine::Image> MoleImg, Result;
    engine::Handle<engine::GameObject> MoleRt, MoleMaskRt, Hammer;
    engine::Handle<engine::Text> AddScoreText;
    engine::Handle<engine::Button> Btn;
    // Bursts where the hammer lands.
    std::vector<engine::Handle<engine::ParticleSystem>> AttackEffect;
    engine::Handle<MoleAttackControl> MAC;

    static inline bool isSelected = false;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(std::string word, bool wrong);
    void Hide();
    void OnMoleBtnClick();
    void HammerAnim();
    void HammerAnimForGuide();
    void PauseFloat() { bob_.Pause(); }
    void PlayFloat();
    bool Risen() const { return risen_; }
    static std::string SpriteOf(MoleState state);

private:
    void SetState(MoleState state);

    engine::TweenHandle bob_;
    engine::Vec2 maskHome_, scoreHome_;
    engine::Subscription click_;
    bool risen_ = false;
};
