#pragma once
// The cloud-save panel in its four views: sign-out (-1), the sign-in offer (0), saved (1) and
// failed (2). Its button signs in (offer and failure), its sign-out button signs out.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class FbSavepanl : public tanchuang {
    ORVANTA_COMPONENT(FbSavepanl)
public:
    static inline int type = 0;
    int backtype = 0;  // 0 nothing, 1 sign in, 2 re-place the social button
    engine::Handle<engine::Text> title, SaveContent, savebtnText;
    engine::Handle<engine::GameObject> saveobj, sinOutobj;
    engine::Handle<engine::Button> saveBtn, quitBtn, closeBtn;

    // Opens the panel of the current skin in view `t`.
    static engine::GameObject* open(int t);

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override { guanbtn(); }
    void callback() override;

    void Savebtn();
    void quitFb();
    void guanbtn();

private:
    void popPanl();
    void close();
    std::vector<engine::Subscription> clicks_;
};
