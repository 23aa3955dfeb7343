#pragma once
// One letter key of a swipe row. A press on it starts a swipe on its row; sliding takes the
// neighbouring keys (a leaf grows on each) and gives them back; a found word makes them vanish
// in a burst, a wrong one flashes them red.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

class WordLine;

class SwipeKeyBtn : public engine::Component, public engine::IPointerDownHandler {
    ORVANTA_COMPONENT(SwipeKeyBtn)
public:
    static constexpr engine::Color kWrongColor{1, 0.35f, 0.35f, 1};

    engine::Handle<WordLine> wordLine;
    std::string Key;
    int Index = 0;
    bool isUsed = false;
    // The key's face (image, letter, leaf) shrinks away when the key vanishes; its bursts, beside
    // it, stay.
    engine::Handle<engine::GameObject> Face;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> letterText;
    engine::Handle<engine::GameObject> Leaf;
    std::vector<engine::Handle<engine::ParticleSystem>> Particles;

    void fields(engine::Fields& f) override {
        f("wordLine", wordLine)("Face", Face)("image", image)("letterText", letterText)("Leaf", Leaf)(
            "Particles", Particles);
    }

    void Init(const std::string& letter, int index);
    // Takes this key into its row's swipe.
    void LineationDispose();
    // Gives it back.
    void Undo();
    // Taken: the leaf grows; not taken (a wrong word): the leaf withers and the key flashes red.
    void ChangeState(bool taken);
    void Vanish();
    int Row() const;
    int col() const { return Index; }

    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Wither();
    engine::RectTransform& face() { return Face ? Face->rectTransform() : rectTransform(); }
};
