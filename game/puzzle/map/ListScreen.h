#pragma once
// What the four list screens share: the scene's overlay handed to ShareClass, the coin counter
// hidden when the list starts and shown again while `speobj` is not, the back button and the
// back key, the scroll view's content and viewport, and the template of one page or part that
// the list copies into its content.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ListScreen : public engine::Component {
public:
    engine::Handle<engine::GameObject> zhepanl;
    engine::Handle<engine::GameObject> speobj;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> viewport;
    engine::Handle<engine::GameObject> mode;  // one page or part, copied for each
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Button> backBtn;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The back button and, with no popup open, the back key.
    virtual void back() = 0;

protected:
    // Fills the list once the scene has started.
    virtual void build() = 0;
    // The back key's own action; the theme lists go through back(), which plays the click.
    virtual void backKey() = 0;

    float viewportHeight() const;
    void setContentHeight(float height);
    // Scrolls the content so that `y` units of it lie above the viewport's top.
    void scrollTo(float y);
    // A copy of `mode` in the content, shown, its top at `y` from the content's top.
    engine::GameObject* place(float y);
    static void load(std::string_view scene);

private:
    engine::Subscription backClick_;
};
