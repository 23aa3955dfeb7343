/*
 * Lends out grid cells and wheel keys and takes them back. The Get methods reuse the oldest idle
 * object and clone the template when the pool has none left; the clear methods reset an object,
 * hide it and queue it at the back. A returned object must no longer be used by the caller, since
 * a later Get may hand it to someone else.
 */
#include "game/puzzle/board/valueKeyarry.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/ValueParent.h"

namespace {
template <class T>
T* takeFirst(std::vector<engine::Handle<T>>& pool) {
    while (!pool.empty()) {
        // The entry is erased whether or not it is still alive, so handles of destroyed objects
        // drop out of the pool on the way.
        T* item = pool.front().get();
        pool.erase(pool.begin());
        if (item) return item;
    }
    return nullptr;
}

template <class T>
bool pooled(const std::vector<engine::Handle<T>>& pool, T* item) {
    return std::any_of(pool.begin(), pool.end(), [&](const auto& h) { return h.get() == item; });
}

template <class T>
T* cloneUnder(engine::Engine& eng, engine::GameObject* tpl, engine::GameObject* parent) {
    if (!tpl || !parent) {
        engine::Log::error("Board", "the key or cell template or its parent is missing");
        return nullptr;
    }
    engine::GameObject* copy = eng.Instantiate(*tpl, parent);
    copy->rectTransform().anchoredPosition = {0, 0};
    // A copy of an inactive template starts inactive too.
    copy->SetActive(true);
    return copy->GetComponent<T>();
}
}  // namespace

void valueKeyarry::fields(engine::Fields& f) {
    f("keyPanl", keyPanl)("valuePanl", valuePanl)("Keybtn", Keybtn)("Valuebtn_", Valuebtn_);
}

ValueParent* valueKeyarry::Getvbtn() {
    if (ValueParent* cell = takeFirst(Valuelist)) {
        // clearV() hid the cell and emptied its value, so a reused one has to be shown and
        // initialised again.
        cell->gameObject().SetActive(true);
        cell->Init();
        return cell;
    }
    return cloneUnder<ValueParent>(engine(), Valuebtn_.get(), valuePanl.get());
}

void valueKeyarry::clearV(ValueParent* cell) {
    // Returning a cell twice must not queue it twice, or two later calls would get the same
    // object.
    if (!cell || pooled(Valuelist, cell)) return;
    cell->gameObject().SetActive(false);
    if (cell->xingpanl) cell->xingpanl->SetActive(false);
    cell->setValue("", 0);
    Valuelist.emplace_back(cell);
}

KeyParent* valueKeyarry::Getkbtn() {
    if (KeyParent* key = takeFirst(keylist)) {
        key->keySetForbuy(false);
        return key;
    }
    return cloneUnder<KeyParent>(engine(), Keybtn.get(), keyPanl.get());
}

void valueKeyarry::clearK(KeyParent* key) {
    if (!key || pooled(keylist, key)) return;
    key->hasvalue = false;
    key->isKeyLoadAnimation = true;
    key->gameObject().SetActive(false);
    key->rectTransform().localRotation = 0;
    keylist.emplace_back(key);
}
