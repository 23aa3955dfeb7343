/*
 * Tracks which of the level's bonus words are found and lists them in a panel. A level start goes
 * through init or initDaily into restore, which resets everything and re-adds the stored words;
 * containtype then judges each word and records new ones. List entries are pooled: dangq holds the
 * shown ones, yubei the hidden spares. dianji opens and closes the panel, and Evaluepanl calls it
 * for taps outside.
 */
#include "game/puzzle/board/Epanl.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/CaseMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"

using quelt::model::LevelManager;

namespace {
// Compares exactly, so the words on both sides must already be upper case.
bool listed(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}
}  // namespace

void Epanl::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("valuePanl", valuePanl)("Gridtran", Gridtran)("Etextp", Etextp)("Ewordnum", Ewordnum)("ebtn", ebtn)(
        "dijbtn", dijbtn);
}

void Epanl::Awake() {
    single = this;
}

void Epanl::bindButton() {
    // Every level start comes through here; the flag keeps a second handler from being added,
    // which would run dianji twice a click.
    if (!ebtn || subscribed_) return;
    if (auto* button = ebtn->GetComponent<engine::Button>()) {
        engine::Handle<Epanl> self = this;
        clickSub_ = button->onClick.add([self] {
            if (self) self->dianji(true);
        });
        subscribed_ = true;
    }
}

void Epanl::OnDestroy() {
    // The button is a separate object that may outlive the panel, so its handler is taken off
    // here.
    if (subscribed_ && ebtn)
        if (auto* button = ebtn->GetComponent<engine::Button>()) button->onClick.remove(clickSub_);
    subscribed_ = false;
    // Another panel may have registered since; only the panel's own registration is dropped.
    if (single.get() == this) single.reset();
}

void Epanl::init(int level, bool newest) {
    daily_ = false;
    if (ebtn) ebtn->SetActive(newest);
    if (!newest) {
        // A level that is not the newest gets empty lists, so containtype answers 0 for any word.
        restore(-1, {});
        return;
    }
    const auto& found = LevelManager::GetBonusWordProvider()->ReadLatestBonusWordsFound();
    restore(level, found.Words());
}

void Epanl::initDaily(int level) {
    daily_ = true;
    if (ebtn) ebtn->SetActive(true);
    const auto& found = LevelManager::GetBonusWordProvider()->ReadLatestDailyBonusWordsFound();
    restore(level, found.Words());
}

void Epanl::restore(int level, const std::vector<std::string>& found) {
    single = this;
    clearflag = false;
    bindButton();
    Ewnum = 0;
    // The total is static and add raises it, so it must be zeroed before the stored words are
    // added again.
    Etextps::total = 0;
    clear();
    Ew.clear();
    EwF.clear();
    if (level < 0) return;
    if (const auto* bean = LevelManager::GetLevelProvider()->GetLevel(level))
        for (const auto& w : bean->bonusWords) Ew.push_back(engine::toUpperPerCodePoint(w));
    // Stored words that are not in this level, or are repeated, are dropped: with TEA and ATE in
    // the level, a stored TEA, TEA, EAT restores TEA alone and Ewnum is 1.
    for (const auto& w : found)
        if (listed(Ew, w) && !listed(EwF, w)) {
            EwF.push_back(w);
            ++Ewnum;
            add(w);
        }
    if (Gridtran) Gridtran->rectTransform().anchoredPosition.y = 0;
}

// The list of found words decides between 1 and 2: the first "tea" is stored as TEA and gives 1,
// the next gives 2 and changes nothing.
int Epanl::containtype(const std::string& word) {
    std::string upper = engine::toUpperPerCodePoint(word);
    if (!listed(Ew, upper)) return 0;
    if (listed(EwF, upper)) return 2;
    ystr = upper;
    add(upper);
    EwF.push_back(upper);
    ++Ewnum;
    // Daily finds are stored apart from normal ones, matching the list each start reads back.
    if (daily_)
        LevelManager::GetBonusWordProvider()->AddDailyBonusWord(upper);
    else
        LevelManager::GetBonusWordProvider()->AddBonusWord(upper);
    return 1;
}

void Epanl::add(const std::string& word) {
    Etextps* entry = nullptr;
    // Spares whose object is gone are thrown away until a live one turns up; only then is a new
    // entry made.
    while (!entry && !yubei.empty()) {
        entry = yubei.back().get();
        yubei.pop_back();
    }
    if (entry) {
        entry->gameObject().SetActive(true);
    } else if (Etextp && Gridtran) {
        if (auto* made = engine().Instantiate(*Etextp, Gridtran.get())) {
            made->SetActive(true);
            made->rectTransform().localScale = {1, 1};
            entry = made->GetComponent<Etextps>();
        }
    }
    // Without a usable entry neither the total nor the label changes, as both count list entries.
    if (!entry) return;
    if (entry->text) entry->text->text = word;
    // A reused entry may still show its badge from earlier.
    if (entry->jibText) entry->jibText->SetActive(false);
    ++Etextps::total;
    dangq.push_back(entry);
    showCount();
}

void Epanl::showCount() {
    if (Ewordnum) Ewordnum->text = dangq.empty() ? std::string() : std::to_string(dangq.size());
}

// Hides the entries and keeps them for reuse. The word lists and counters stay as they are;
// restore resets those itself.
void Epanl::clear() {
    for (auto& entry : dangq)
        if (entry) {
            entry->gameObject().SetActive(false);
            yubei.push_back(entry);
        }
    dangq.clear();
    if (Ewordnum) Ewordnum->text.clear();
}

void Epanl::dianji(bool open) {
    if (engine().input().touchCount() >= 2) return;
    PlaySound::Play(SoundEffect::Click);
    // Finishes a running animation first, so an earlier close cannot hide the panel after it is
    // opened again.
    anim_.Complete();
    ShareClass::Epanlf = open;
    if (!valuePanl) {
        gameObject().SetActive(open);
        return;
    }
    auto& body = valuePanl->rectTransform();
    if (open) {
        gameObject().SetActive(true);
        // The button's top part moves into the panel so it stays above the overlay.
        if (dijbtn) dijbtn->setParent(&gameObject(), true);
        body.localScale = {0, 0};
        anim_ = engine().tweens().play(engine::tweenScale(body, 1.f, 0.3).SetEase(engine::Ease::OutBack));
        return;
    }
    // Goes back to the button before the panel is hidden, otherwise this part would disappear with
    // it.
    if (dijbtn && ebtn) dijbtn->setParent(ebtn.get(), true);
    engine::Handle<Epanl> self = this;
    // The object stays active until the shrinking ends; the handle covers a panel destroyed
    // meanwhile.
    anim_ = engine().tweens().play(engine::tweenScale(body, 0.f, 0.3).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    }));
}

void Evaluepanl::OnEnable() {
    pressed_ = false;
    openedFrame_ = engine().time().frameCount;
}

void Evaluepanl::Update() {
    if (!e || !e->valuePanl || !e->gameObject().activeInHierarchy()) return;
    auto& input = engine().input();
    auto* canvas = e->gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    auto over = [&] {
        return e->valuePanl->rectTransform().worldRect().contains(
            canvas->screenToCanvas(input.mousePosition()));
    };
    if (input.GetMouseButtonDown(0) && engine().time().frameCount != openedFrame_) {
        // Remembers whether the press was on the panel, so a drag that starts inside and ends
        // outside leaves it open.
        flag = over();
        pressed_ = true;
    }
    // A release without a counted press belongs to the tap that opened the panel and is ignored.
    if (!input.GetMouseButtonUp(0) || !pressed_) return;
    pressed_ = false;
    if (!flag && !over()) e->dianji(false);
}
