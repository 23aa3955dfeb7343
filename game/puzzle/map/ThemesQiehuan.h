#pragma once
// The mode chooser "ThemeQiehuan": classic (0) or one of the two theme looks (1, 2). On the
// classic board a theme look loads the theme board; on the theme board classic loads the
// classic board and the other look re-skins the live board. The chosen mode is stored
// ("Themetype") before any scene is loaded.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ui/tanchuang.h"

class ThemesQiehuan : public tanchuang {
    ORVANTA_COMPONENT(ThemesQiehuan)
public:
    // Not serialised: a component's "type" names its class in templates.
    int type = 0;  // the mode selected
    std::vector<engine::Handle<engine::GameObject>> kuang;
    std::vector<engine::Handle<engine::Image>> zhti;
    bool isTheme = false;                                  // the chooser sits on the theme board
    std::vector<engine::Handle<engine::Button>> modeBtns;  // button i selects mode i
    engine::Handle<engine::Button> confirmBtn;             // guan, or Theme_guan on the theme board

    // Raised with the new look when the theme board is to change its look in place.
    static inline engine::Event<int> changeLook;

    static engine::GameObject* open();

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override { confirm(); }
    void callback() override;

    void slect(int t);
    // Confirm on the classic board.
    void guan();
    // Confirm on the theme board.
    void Theme_guan();

private:
    void confirm() { isTheme ? Theme_guan() : guan(); }
    void store() const;

    std::vector<engine::Subscription> clicks_;
    bool leaving_ = false;
};
