/*
 * Shows the languages, lets the player select one and applies the choice on closing. Start marks
 * the current language, pops in up to five buttons around it and scrolls its row into view. slect
 * only moves the mark and selected; guan compares selected with the language in force and switches
 * just when they differ, so trying several and returning to the first changes nothing.
 */
#include "game/meta/settings/Changelange.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/DelayManager.h"
#include "game/meta/cloud/PanelTexts.h"
#include "game/puzzle/dictionary/VocabularyCtrl.h"

engine::GameObject* Changelange::openbtn() {
    return SkinnedLoads::Open(PanelOpen::changelangue);
}

// Two buttons before c and two after, where the list allows: 7 gives 5, so 5 to 9 pop in. From 14
// on the start stays at 12.
int Changelange::FirstPopIn(int c) {
    if (c >= 14) return 12;
    if (c < 2) return 0;
    return c - 2;
}

float Changelange::GridPosition(int c, float cellHeight, float spacing, int columns, float range) {
    const int row = c / std::max(columns, 1);
    // The outer max keeps the upper bound at 0 or more when range is negative, as std::clamp needs
    // its low bound not above the high one. With cell 100, spacing 10, 2 columns and enough range,
    // language 9 is in row 4 and gives 220; rows 0 to 2 give 0.
    return std::clamp((cellHeight + spacing) * float(row - 2), 0.f,
                      std::max(0.f, std::min(kMaxScroll, range)));
}

void Changelange::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("kuang", kuang)("langIm", langIm)("btnspr", btnspr)("langBtns", langBtns)("closeBtn", closeBtn)(
        "Grid", Grid)("gridLayoutGroup", gridLayoutGroup)("scrRect", scrRect);
}

void Changelange::Start() {
    const int c = ShareClass::languageNow();
    selected = c;
    for (size_t i = 0; i < kuang.size(); ++i) mark(int(i), int(i) == c);
    for (size_t i = 0; i < langBtns.size(); ++i)
        PanelTexts::Bind(clicks_, langBtns[i], [this, i] { slect(int(i)); });
    PanelTexts::Bind(clicks_, closeBtn, [this] { guan(); });

    const int first = FirstPopIn(c);
    for (int i = 0; i < 5 && first + i < int(langBtns.size()); ++i) {
        if (!langBtns[size_t(first + i)]) continue;
        auto& t = langBtns[size_t(first + i)]->rectTransform();
        // Hidden by its scale until the delay ends: the fifth button starts at 0.3 s and finishes
        // at 0.7 s.
        t.localScale = {0, 0};
        engine().tweens().play(engine::tweenScale(t, engine::Vec2{1, 1}, 0.4)
                                   .SetEase(engine::Ease::OutBack)
                                   .SetDelay(0.1 + 0.05 * i)
                                   .SetTarget(&t, t.gameObject().life()));
    }
    if (Grid && gridLayoutGroup) {
        const auto& layout = *gridLayoutGroup;
        const int columns = layout.constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount
                                ? layout.constraintCount
                                : 1;
        // Rounds up: 17 buttons in 2 columns make 9 rows. The next step drops the spacing after
        // the last row.
        const int rows = (int(langBtns.size()) + columns - 1) / std::max(columns, 1);
        const float content = float(rows) * (layout.cellSize.y + layout.spacing.y) - layout.spacing.y;
        const float view = scrRect && scrRect->viewport ? scrRect->viewport->rectTransform().rect().height
                                                        : Grid->rectTransform().rect().height;
        Grid->rectTransform().anchoredPosition.y =
            GridPosition(c, layout.cellSize.y, layout.spacing.y, columns, content - view);
    }
    if (scrRect) {
        scrRect->setEnabled(false);
        engine::Handle<engine::ScrollRect> scroll = scrRect;
        // Captures a handle and not this, since the panel may be gone after 0.3 s.
        DelayManager::DelayCallBack(0.3f, [scroll] {
            if (scroll) scroll->setEnabled(true);
        });
    }
}

void Changelange::mark(int language, bool on) {
    // A negative index becomes a huge size_t, so one comparison rejects both ends.
    if (size_t(language) < kuang.size() && kuang[size_t(language)]) kuang[size_t(language)]->SetActive(on);
    if (size_t(language) < langIm.size() && langIm[size_t(language)] && btnspr.size() >= 2)
        langIm[size_t(language)]->setSprite(btnspr[on ? 1 : 0]);
}

void Changelange::slect(int language) {
    PlaySound::Play(SoundEffect::Click);
    if (language == selected || !quelt::model::IsLanguageIndex(language)) return;
    mark(selected, false);
    mark(language, true);
    selected = language;
}

void Changelange::guan() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    if (selected != ShareClass::languageNow()) {
        quelt::model::LevelManager::SetLanguage(selected);
        PrefKeys::language.SetInt(selected);
        ShareClass::languageNow(selected);
        // The collected words of the old language go with it.
        VocabularyCtrl::ListClear();
    }
    backAction();
}

void Changelange::callback() {
    ShareClass::zhepanlset(false);
}
