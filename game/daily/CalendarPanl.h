#pragma once
// The month grid of the calendar screen: a cell per day of the shown month under the weekday
// of its first day, today's number circled, a star on every solved day.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Graphic.h"

class dayItem;

class CalendarPanl : public engine::Component {
    ORVANTA_COMPONENT(CalendarPanl)
public:
    engine::Handle<engine::GameObject> dayItemTemplate;
    std::vector<engine::Color> textC;  // past, today, future
    engine::Handle<engine::GameObject> yuan;
    engine::Handle<engine::GameObject> Content;
    std::vector<engine::Handle<dayItem>> dayarr;

    void fields(engine::Fields& f) override {
        f("dayItem", dayItemTemplate)("textC", textC)("yuan", yuan)("Content", Content);
    }

    void init(float ratio);

    // Rows the grid needs for a month of `days` days whose first day falls on `first` (Sunday 0).
    static int Rows(int days, int first) { return (days + first + 6) / 7; }
    // Today sits in the sixth row, below what the panel shows, so the grid moves up a row.
    static bool ShiftsUp(int days, int first, bool currentMonth, int today) {
        return Rows(days, first) == 6 && currentMonth && first + today - 1 > 34;
    }

private:
    dayItem* cell(size_t index);
};
