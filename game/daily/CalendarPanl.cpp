/*
 * Lays out the month in DailySave::Current as a grid of seven columns and grows the panel in.
 * Cells are made from the template on first need, kept in dayarr at day minus one, and reused or
 * hidden on later calls. DailySave must therefore hold the month before init runs. Its
 * _CurrentMonth supplies the stars, which come last because cell() clears them.
 */
#include "game/daily/CalendarPanl.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/daily/DailySave.h"
#include "game/daily/dayItem.h"

namespace {
constexpr double kGrowSeconds = 0.4;
constexpr float kRowOffset = 10;
constexpr engine::Vec2 kCircleOffset{7, -15};
}  // namespace

// Null means that the template, its parent or the dayItem component is missing; init then stops
// laying out cells.
dayItem* CalendarPanl::cell(size_t index) {
    if (index < dayarr.size() && dayarr[index]) {
        dayarr[index]->gameObject().SetActive(true);
        dayarr[index]->showStars(0);
        return dayarr[index].get();
    }
    if (!dayItemTemplate || !Content) return nullptr;
    engine::GameObject* made = engine().Instantiate(*dayItemTemplate, Content.get());
    made->SetActive(true);
    made->rectTransform().localScale = {1, 1};
    auto* item = made->GetComponent<dayItem>();
    if (!item) return nullptr;
    if (item->dayNum) item->dayNum->text = std::to_string(index + 1);
    item->showStars(0);
    if (dayarr.size() <= index) dayarr.resize(index + 1);
    dayarr[index] = item;
    return item;
}

void CalendarPanl::init(float ratio) {
    auto& rect = rectTransform();
    // The width alone starts at 0, so the panel unfolds sideways; OutBack overshoots the ratio
    // briefly before settling.
    rect.localScale = {0, ratio};
    engine().tweens().play(
        engine::tweenScale(rect, ratio, kGrowSeconds).SetEase(engine::Ease::OutBack).SetTarget(this, life()));

    const point month = DailySave::Current;
    const int days = DailySave::DaysInMonth(month.x, month.y);
    const int first = DailySave::FirstWeekday(month.x, month.y);
    const engine::Vec2 step =
        dayItemTemplate ? dayItemTemplate->rectTransform().size() : engine::Vec2{120, 120};
    if (yuan) yuan->SetActive(false);
    for (int i = 0; i < days; ++i) {
        dayItem* item = cell(size_t(i));
        if (!item) break;
        // With first = 3 and a step of 120 by 120, day 10 (i = 9) gives 12: column 5, row 1, so x
        // is 600 and y is -120 + 10 = -110.
        const engine::Vec2 at{step.x * float((first + i) % 7), -step.y * float((first + i) / 7) + kRowOffset};
        item->rectTransform().anchoredPosition = at;
        const int order = DailySave::CompareNew(i + 1);
        // An order of -1, 0 or 1 becomes index 0, 1 or 2 in textC, hence the check for three
        // colours.
        if (item->dayNum && textC.size() >= 3) item->dayNum->color = textC[size_t(order + 1)];
        if (order == 0 && yuan) {
            yuan->SetActive(true);
            yuan->rectTransform().anchoredPosition = at + kCircleOffset;
        }
    }
    // After a 31-day month, a 28-day one leaves three cells over that would still show.
    for (size_t i = size_t(days); i < dayarr.size(); ++i)
        if (dayarr[i]) dayarr[i]->gameObject().SetActive(false);

    if (Content) {
        auto& container = Content->rectTransform();
        container.sizeDelta.y = step.y * float(Rows(days, first));
        // With 31 days and first = 6 the grid has six rows; on the 30th, 6 + 30 - 1 = 35 exceeds
        // 34 and the content moves up by one step.
        const bool current = DailySave::Current == DailySave::now;
        container.anchoredPosition = ShiftsUp(days, first, current, DailySave::GetNowDay())
                                         ? engine::Vec2{0, step.y}
                                         : engine::Vec2{0, 0};
    }
    if (!DailySave::_CurrentMonth) return;
    for (const DayBean& day : DailySave::_CurrentMonth->Days)
        if (day.xing > 0 && day.Day >= 1 && size_t(day.Day) <= dayarr.size() && dayarr[size_t(day.Day - 1)])
            dayarr[size_t(day.Day - 1)]->showStars(std::min(day.xing, 3));
}
