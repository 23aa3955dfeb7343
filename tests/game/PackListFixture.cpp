/*
 * Runs the real list scenes in a headless app against small generated level data. The constructor
 * resets the game's statics, lays empty scenes over the home and board scenes, starts the app and
 * records each scene load; the destructor undoes this in reverse. A test calls useLevels before
 * open, because the lists read the level data while they start, and then taps, goes back or
 * measures through the helpers.
 */
#include "tests/game/PackListFixture.h"

#include <fstream>

#include "engine/input/Input.h"
#include "game/core/content/ContentServices.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "tests/support/ContentFixture.h"

namespace list_testing {

using quelt::model::LevelManager;

namespace {

// These statics outlive a fixture, so a pack, language or cached level list of one test would
// reach the next one in the same process. The reset therefore runs before the app is built and
// again after it is gone.
void resetStatics() {
    ShareClass::languenow = 0;
    ShareClass::guan = -1;
    ShareClass::Pack = 0;
    ShareClass::Theme = 1;
    ShareClass::zhepanl.reset();
    ShareClass::redPointEvent.clear();
    tanchuang::nowList.clear();
    ThemeManager::themeIndex = 0;
    ReadChapter::packname.clear();
    ReadChapter::pagename.clear();
    LevelManager::Reset();
    MySprite::Reset();
}

}  // namespace

ListFixture::ListFixture() {
    resetStatics();
    std::filesystem::create_directories(assets / "scenes");
    for (const char* name : {"Start", "Start_New", "Start2", "Start2_New", "Game", "Game2", "Game2_New"})
        std::ofstream(assets / "scenes" / (std::string(name) + ".json")) << R"({"objects": []})";
    testing_support::HeadlessOptions options;
    const std::filesystem::path shipped = ORVANTA_ASSETS_DIR;
    // The temporary folder comes first, so its empty scenes are found before the shipped ones of
    // the same name. Other assets fall through to the shipped folders.
    options.assetRoots = {assets.path(), shipped, shipped / "generated"};
    app = std::make_unique<testing_support::HeadlessApp>(options);
    ContentServices::Install();
    loaded_ = engine::Subscription(app->engine().scenes().sceneLoaded, [this](const std::string& name) {
        loads.push_back({name, PrefKeys::Themetype.GetInt()});
    });
    app->step();
}

ListFixture::~ListFixture() {
    // The handler holds this fixture and hangs on an event owned by the app, so it is dropped
    // before the app is destroyed.
    loaded_.reset();
    app.reset();
    ContentServices::Uninstall();
    resetStatics();
}

void ListFixture::useLevels(int language, int count, int latest) {
    // Each level has the same wheel, since the lists need the number of levels and not their
    // content. language must be a valid index into kLanguages and count must not be negative.
    std::vector<std::string> wheels(size_t(count), "CAT"), lines(size_t(count), "x-");
    auto& res = app->engine().resources();
    using testing_support::ContentFixture;
    const std::string code(quelt::model::kLanguages[size_t(language)].code);
    res.addMemory("Language_levels",
                  ContentFixture::Archive({{code + "_levels.txt", ContentFixture::Levels(wheels).ToJson()}}));
    res.addMemory("quelt/level/" + code + "/bonus_words", ContentFixture::WordList(lines));
    res.addMemory("quelt/level/" + code + "/special_words", ContentFixture::WordList(lines));
    // The archive has to be registered before this reset, which makes the level manager drop what
    // it loaded from earlier data.
    LevelManager::Reset();
    ShareClass::languenow = language;
    LevelManager::SetLanguage(language);
    MySprite::initLangue();  // the stamps of the language, as start-up loads them
    LevelManager::SetLatestLevel(latest);
    LevelManager::GetLevelProvider()->PreLoad();
}

void ListFixture::open(const std::string& name) {
    app->engine().scenes().LoadScene(name);
    app->step(2);
}

void ListFixture::tap(engine::GameObject& object) {
    auto at = testing_support::HeadlessApp::screenCenterOf(object);
    // A failed assertion leaves this helper but not the calling test, which goes on without the
    // tap. The tap lands on the object's screen centre, so the object has to be scrolled into view
    // first.
    ASSERT_TRUE(at) << object.name() << " is not on a canvas";
    app->tap(*at);
    app->step();
}

void ListFixture::pressBack() {
    app->back();
    app->step(2);
}

engine::GameObject& ListFixture::find(const std::string& path) {
    engine::GameObject* object = app->find(path);
    // Throwing lets the other helpers use the result without a null check and still names the
    // missing path in the failed test.
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

std::vector<engine::GameObject*> ListFixture::listed() {
    // The pointers belong to the open scene and must not be used after another one is loaded.
    std::vector<engine::GameObject*> out;
    auto& content = find("Canvas/Scroll/Viewport/Content");
    for (size_t i = 0; i < content.childCount(); ++i) out.push_back(content.child(i));
    return out;
}

float ListFixture::viewport() {
    return find("Canvas/Scroll/Viewport").rectTransform().size().y;
}
float ListFixture::contentHeight() {
    return find("Canvas/Scroll/Viewport/Content").rectTransform().sizeDelta.y;
}
float ListFixture::scrolled() {
    // The value grows as the list moves towards its end.
    return find("Canvas/Scroll/Viewport/Content").rectTransform().anchoredPosition.y;
}

std::string ListFixture::scene() {
    return app->engine().scenes().activeSceneName();
}

}  // namespace list_testing
