// Skin files: a base plus the values they change, resolved when a scene or template loads.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/SkinOverride.h"
#include "engine/scene/Scene.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WaitForWork.h"

namespace {

using nlohmann::json;

// The two children called Twin are there for the ambiguous path, and Play has no components for
// the case that overrides one it lacks. The second root, Audio, lets a case show that a path can
// start at any root.
const char* kBaseScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "match": 0.5}], "children": [
    {"name": "Background", "components": [{"type": "Image", "color": "#ffffffff", "raycastTarget": false}]},
    {"name": "Play", "rect": {"pos": [0, 10]}, "children": [{"name": "Label"}]},
    {"name": "Twin"}, {"name": "Twin"}
  ]},
  {"name": "Audio"}
]})";

// The child refers to another template. The cases only change or compare that reference as text,
// so the template it names need not be registered.
const char* kBaseTemplate =
    R"({"name": "panel", "children": [{"name": "Ok", "template": "templates/Green"}]})";

// One skin document and what it should resolve to. Comparing only the part under the pointer keeps
// most expectations short, while a case that must prove nothing else changed points at a larger
// part.
struct Case {
    const char* what;
    const char* skin;
    // A JSON pointer into the resolved document and the value expected there; no value when the
    // file must fail to load.
    const char* pointer;
    const char* expected;
};

// Registers the bases in the engine's memory resources, while the skin under test is passed
// directly as parsed JSON. The parameter decides which of two outcomes the single test body
// checks.
class SkinOverrideTest : public ::testing::TestWithParam<Case>, protected testing_support::BareEngine {
protected:
    void SetUp() override {
        eng->resources().addMemory("scenes/Base.json", kBaseScene);
        eng->resources().addMemory("templates/panel.json", kBaseTemplate);
        // Itself a skin, which renames its root. A skin built on it must therefore begin its paths
        // with the new name, and that works only if this base is resolved first.
        eng->resources().addMemory("templates/panelSkin.json", R"({"base": "templates/panel", "overrides": [
            {"path": "panel", "set": {"name": "panelSkin"}}]})");
        // Names itself as its base, so following bases without a check would never end.
        eng->resources().addMemory("templates/loop.json", R"({"base": "templates/loop"})");
    }
    // Bases are fetched through the callback, here from the engine's resources. The label "test
    // skin" is what the failure cases look for in the log.
    std::optional<json> resolve(const json& doc) {
        return engine::SkinOverride::resolve(
            doc, "test skin", [this](std::string_view p) { return eng->resources().loadJson(p); });
    }
};

TEST_P(SkinOverrideTest, ResolvesOrFailsLoudly) {
    const Case& c = GetParam();
    testing_support::LogCapture logs;
    auto resolved = resolve(json::parse(c.skin));
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(resolved);
        EXPECT_TRUE(logs.has(engine::LogLevel::Error, "Skin", "test skin")) << c.what;
        // A failed resolve has no document, so the checks below would have nothing to read.
        return;
    }
    ASSERT_TRUE(resolved) << c.what;
    // Objects are compared by content, so the order of keys in the expected text does not matter.
    EXPECT_EQ(resolved->at(json::json_pointer(c.pointer)), json::parse(c.expected)) << c.what;
    // Success must be silent: even a warning fails the case.
    EXPECT_TRUE(logs.lines().empty()) << c.what;
}

// The first six cases resolve and the other seven must fail. Paths start at a root's name, in a
// scene as in a template, and must match exactly one object: none and two are both errors. In the
// template case the child is changed before the root is renamed, so both paths use the old root
// name. The cases are numbered because GoogleTest allows no spaces in a test name, and the
// descriptions have them.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinOverrideTest,
    ::testing::Values(
        Case{"a component field", R"({"base": "scenes/Base", "overrides": [
              {"path": "Canvas/Background", "component": "Image", "set": {"color": "#000000ff"}}]})",
             "/objects/0/children/0/components/0",
             R"({"type": "Image", "color": "#000000ff", "raycastTarget": false})"},
        Case{"an object key, the rest untouched", R"({"base": "scenes/Base", "overrides": [
              {"path": "Canvas/Play", "set": {"active": false}}]})",
             "/objects/0/children/1", R"({"name": "Play", "active": false, "rect": {"pos": [0, 10]},
                                           "children": [{"name": "Label"}]})"},
        Case{"a deep object and a second root", R"({"base": "scenes/Base", "overrides": [
              {"path": "Canvas/Play/Label", "set": {"name": "Caption"}}, {"path": "Audio", "set": {"active": false}}]})",
             "/objects",
             R"([{"name": "Canvas", "components": [{"type": "Canvas", "match": 0.5}], "children": [
                {"name": "Background", "components": [{"type": "Image", "color": "#ffffffff", "raycastTarget": false}]},
                {"name": "Play", "rect": {"pos": [0, 10]}, "children": [{"name": "Caption"}]},
                {"name": "Twin"}, {"name": "Twin"}]}, {"name": "Audio", "active": false}])"},
        Case{"a template, addressed from its root", R"({"base": "templates/panel", "overrides": [
              {"path": "panel/Ok", "set": {"template": "templates/Blue"}}, {"path": "panel", "set": {"name": "panel_New"}}]})",
             "", R"({"name": "panel_New", "children": [{"name": "Ok", "template": "templates/Blue"}]})"},
        Case{"a skin of a skin", R"({"base": "templates/panelSkin", "overrides": [
              {"path": "panelSkin/Ok", "set": {"template": "templates/Red"}}]})",
             "/children/0/template", R"("templates/Red")"},
        Case{"no overrides at all", R"({"base": "scenes/Base"})", "/objects/1", R"({"name": "Audio"})"},
        Case{"a path that names nothing", R"({"base": "scenes/Base", "overrides": [
              {"path": "Canvas/Nowhere", "set": {"active": false}}]})",
             "", ""},
        Case{"a path that names two objects", R"({"base": "scenes/Base", "overrides": [
              {"path": "Canvas/Twin", "set": {"active": false}}]})",
             "", ""},
        Case{"a component the object lacks", R"({"base": "scenes/Base", "overrides": [
              {"path": "Canvas/Play", "component": "Image", "set": {"color": "#000000ff"}}]})",
             "", ""},
        Case{"a wrong template root", R"({"base": "templates/panel", "overrides": [
              {"path": "other/Ok", "set": {"active": false}}]})",
             "", ""},
        Case{"an override without a set", R"({"base": "scenes/Base", "overrides": [{"path": "Audio"}]})", "",
             ""},
        Case{"a missing base", R"({"base": "scenes/Nowhere", "overrides": []})", "", ""},
        Case{"a base naming itself", R"({"base": "templates/loop"})", "", ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Goes through the resource and scene loaders instead of calling the resolver, to show that each
// of them applies the skin: a template load, an immediate scene load and a background one.
TEST(SkinOverrideLoad, ScenesAndTemplatesLoadResolvedOnEveryPath) {
    testing_support::BareEngine bare;
    auto& res = bare.eng->resources();
    // No components: this engine has none registered.
    res.addMemory("scenes/Base.json", R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Play", "children": [{"name": "Label"}]}]}]})");
    res.addMemory("scenes/Skin.json", R"({"base": "scenes/Base", "overrides": [
        {"path": "Canvas/Play/Label", "set": {"name": "Caption"}}]})");
    // Its path matches nothing in the base, so the skin as a whole must fail.
    res.addMemory("scenes/Broken.json", R"({"base": "scenes/Base", "overrides": [
        {"path": "Canvas/Gone", "set": {"active": false}}]})");
    res.addMemory("templates/panel.json", kBaseTemplate);
    res.addMemory("templates/panel_New.json", R"({"base": "templates/panel", "overrides": [
        {"path": "panel", "set": {"name": "panel_New"}}]})");

    auto tpl = res.loadTemplate("templates/panel_New");
    ASSERT_TRUE(tpl);
    // The base calls its root "panel", so this name can only come from the override.
    EXPECT_EQ(tpl->root.at("name"), "panel_New");

    // Loaded at once and in the background alike.
    bare.eng->scenes().LoadScene("Skin");
    bare.frame();
    // The base has a Label at this place, so finding Caption means the override was applied before
    // the objects were built.
    ASSERT_NE(bare.eng->scenes().activeScene()->find("Canvas/Play/Caption"), nullptr);
    // Replaces the skinned scene with the plain one first, so that a Caption found afterwards must
    // come from the background load.
    bare.eng->scenes().LoadScene("Base");
    bare.frame();
    auto op = bare.eng->scenes().LoadSceneAsync("Skin");
    ASSERT_TRUE(testing_support::framesUntilWorkDone(
        *bare.eng, [&] { return op->isDone(); }, [&] { bare.frame(); }));
    EXPECT_NE(bare.eng->scenes().activeScene()->find("Canvas/Play/Caption"), nullptr);

    // Started only now, so the log holds just what the broken skin causes.
    testing_support::LogCapture logs;
    bare.eng->scenes().LoadScene("Broken");
    bare.frame();
    // The failed skin leaves an empty scene, not its base without the changes.
    EXPECT_TRUE(bare.eng->scenes().activeScene()->roots().empty());
    EXPECT_TRUE(logs.has(engine::LogLevel::Error, "Skin", "Canvas/Gone"));
}

}  // namespace
