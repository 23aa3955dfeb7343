/*
 * Keeps the stage bar's two numbers, ynum and yznum, and draws them. shuax() reloads them from
 * suye's shared totals, while add() walks them forward one leaf at a time in a coroutine. Start()
 * ends by hiding the object; add() and jindubtn() show it again, and the countdown started by a
 * tap hides it.
 */
#include "game/puzzle/finish/jindu.h"

#include <string>

#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/finish/suye.h"

float jindu::Fill(int gathered, int needed) { return needed > 0 ? float(gathered) / float(needed) : 0.f; }

void jindu::Start() {
    single = this;
    started_ = true;
    shuax();
    if (ShareClass::Theme == 0) grop = gameObject().GetComponent<engine::CanvasGroup>();
    gameObject().SetActive(false);
}

void jindu::OnEnable() {
    // Skipped until Start() has run, which does the first refresh itself.
    if (started_) shuax();
}

void jindu::OnDestroy() {
    if (single.get() == this) single = nullptr;
}

void jindu::showCounts() {
    if (sujdText) sujdText->text = std::to_string(ynum) + "/" + std::to_string(yznum);
    if (sujdimg) sujdimg->fillAmount = Fill(ynum, yznum);
}

void jindu::shuax() {
    yznum = suye::lznum();
    ynum = suye::lnum();
    showCounts();
    // At the last stage lnum() and lznum() are both 4150, so the bar is already full and just the
    // text and colour change.
    const bool last = suye::Grownum >= suye::kStages;
    if (last) {
        if (!sujdimg) {
            if (sujdText) sujdText->text = "MAX";
        } else {
            if (sujdText) {
                sujdText->text = "Word Tree";
                sujdText->color = maxcolor;
            }
            sujdimg->color = maxcolor;
        }
    } else if (sujdimg) {
        if (sujdText) sujdText->color = normalc;
        sujdimg->color = normalc;
    }
}

// The n leaves are counted on top of ynum, so ynum must not include them yet.
void jindu::add(int n) {
    gameObject().SetActive(true);
    if (grop) grop->alpha = 1;
    addnum = ynum + n;
    // The stage after the next-to-last is the last one, whose need is its full bar.
    int next = suye::nextlznum();
    if (ynum == yznum) next = suye::lznum();
    // At stage 18 nextlznum() returns 0, so the need comes from StageNeed(19), which is 4150.
    if (next <= 0) next = suye::StageNeed(suye::Grownum + 1);
    StartCoroutine(filling(n, next));
}

engine::Task jindu::filling(int n, int nextNeed) {
    co_await engine::WaitSeconds{0.8};
    for (int i = 0; i < n; ++i) {
        ++ynum;
        // A full bar stays full until one more leaf comes. From 5/6 with three leaves and a next
        // need of 10 it shows 6/6, 1/10, 2/10.
        if (ynum > yznum) {
            yznum = nextNeed;
            ynum = 1;
        }
        showCounts();
        co_await engine::WaitSeconds{0.1};
    }
}

void jindu::jindubtn() {
    if (su) {
        auto& rect = su->rectTransform();
        engine().tweens().play(engine::Tween::Sequence()
                                   .Append(engine::tweenScaleY(rect, 1.05f, 0.1))
                                   .Append(engine::tweenScaleY(rect, 0.95f, 0.1))
                                   .Append(engine::tweenScaleY(rect, 1.f, 0.1)));
    }
    // A tap while the bar is showing just resets the seconds left; a second countdown would hide
    // the bar too early.
    t = 2;
    if (gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    if (grop) grop->alpha = 1;
    countdown_ = StartCoroutine(countdown());
}

engine::Task jindu::countdown() {
    while (t > 0) {
        co_await engine::WaitSeconds{1};
        --t;
    }
    if (grop) {
        engine::Handle<engine::CanvasGroup> group = grop;
        engine().tweens().play(engine::tweenAlpha(*grop, 0, 0.5).OnComplete([group] {
            // Back to full alpha once faded, so the bar is not left invisible for its next
            // showing.
            if (group) group->alpha = 1;
        }));
    }
    co_await engine::WaitSeconds{0.5};
    gameObject().SetActive(false);
}
