/*
 * Shows the player the server's coins and levels and carries out the choice between them and the
 * device's progress. Opening stores the reply in a static member, and Start reads it from there to
 * build two text columns whose lines pair up by position. One button writes that same data into
 * the store through Myfb::Restore, while the other leaves the store alone and asks the sync
 * service to force the device's record up. Both end in backAction, and callback does the hiding.
 */
#include "game/meta/cloud/DateSavePanl.h"

#include "engine/text/Format.h"
#include "game/GameServices.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/cloud/PanelTexts.h"

// The index is the language number, in the same order as the level fields of the reply, with
// English at 0. The tables below must keep that order too; a missing entry would still compile and
// leave an empty text at the end.
const std::array<std::string_view, quelt::model::kLanguageCount> DateSavePanl::contry{
    "English", "Deutsch", "Français", "Italiano", "Español", "Nederlands", "Dansk", "Português", "Polski",
    "Svenska", "Magyar",  "Čeština",  "Norge",    "Finland", "Russian",    "Thai",  "Japanese"};
const std::array<std::string_view, quelt::model::kLanguageCount> DateSavePanl::level{
    "Level {0}",  "Ebene {0}", "Niveau {0}",  "Livello {0}", "Nivel {0}", "Niveau {0}",
    "Niveau {0}", "Nível {0}", "Poziom {0}",  "Nivån {0}",   "Szint {0}", "Úroveň {0}",
    "Nivå {0}",   "Taso {0}",  "уровень {0}", "ชั้น {0}",      "レベル {0}"};
const std::array<std::string_view, quelt::model::kLanguageCount> DateSavePanl::coin{
    "Coins", "Münzen", "Monnaie", "Monete", "Monedas", "Munten", "Mønter", "Moedas", "Monety",
    "Mynt",  "Érmék",  "Mince",   "Mynter", "Kolikot", "монет",  "เหรียญ",  "コイン"};

engine::GameObject* DateSavePanl::Open(const Myfb::ServerData& serverData) {
    // This test comes before the assignment, so a second reply cannot replace the data that an
    // open panel shows and download() would restore.
    if (tanchuang::getfotName("DateSavePanl")) return nullptr;
    data = serverData;
    ShareClass::fbbtnPosition();
    return SkinnedLoads::Open(PanelOpen::DateSavePanl);
}

void DateSavePanl::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("title", title)("content", content)("content1", content1)("downloadBtn", downloadBtn)("submitBtn",
                                                                                            submitBtn);
}

void DateSavePanl::Start() {
    PanelTexts::Bind(clicks_, downloadBtn, [this] { download(); });
    PanelTexts::Bind(clicks_, submitBtn, [this] { Submit(); });
    const int lang = ShareClass::languageNow();
    PanelTexts::Set(title, PanelTexts::Text("Data Save"));
    // The coin label follows the current language, whereas each level line below uses the wording
    // of the language it reports on.
    std::string labels(coin[size_t(lang)]);
    // A reply without coins shows the balance a choice of the server's data would keep.
    std::string values = std::to_string(data[Myfb::kCoinsEntry].value_or(PrefKeys::Totalcoin.GetInt()));
    for (int l = 0; l < quelt::model::kLanguageCount; ++l) {
        const auto& entry = data[size_t(l)];
        // A field holds completed levels + 1, so 1 means nothing completed and gets no line. An
        // entry of 8 for language 0 adds "English" on the left and "Level 8" on the right, and
        // download() would store 7 completed levels. Both strings grow together, which keeps the
        // rows aligned.
        if (!entry || *entry <= 1) continue;
        labels += "\n" + std::string(contry[size_t(l)]);
        values += "\n" + engine::format(level[size_t(l)], *entry);
    }
    PanelTexts::Set(content, labels);
    PanelTexts::Set(content1, values);
}

void DateSavePanl::download() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    // These flags are written whatever the restored levels are; Myfb::dealwithYd sets four of them
    // by level instead.
    PrefKeys::huaciyd.SetInt(1);
    PrefKeys::havedicyd.SetInt(0);
    PrefKeys::hintyd.SetInt(1);
    PrefKeys::mulhintLV.SetInt(1);
    PrefKeys::buykeyyd4_6.SetInt(-1);
    // With true, values may also go down: 5 completed levels on the server replace 9 on the
    // device.
    Myfb::Restore(data, true);
    backAction();
}

void DateSavePanl::Submit() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    GameServices::current().saveSync->SynchronizeData("force");
    backAction();
}

void DateSavePanl::callback() {
    PanelTexts::HideOverlayUnlessCovered(*this);
    gameObject().SetActive(false);
}
