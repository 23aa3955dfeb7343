#pragma once
// A classic page of the pack list: its title and up to four pack cards. The page of the current
// pack, and every page before it, is shown bright; the current page's decorations light up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/map/pagelevel.h"

class pangePanl : public engine::Component {
    ORVANTA_COMPONENT(pangePanl)
public:
    engine::Handle<engine::Text> titleT;
    std::vector<engine::Handle<pagelevel>> pagel;
    std::vector<engine::Handle<engine::Image>> szx;
    std::vector<std::string> szxSp;  // the decorations' sprites on the current page

    void fields(engine::Fields& f) override;
    void setNum(int num);
};
