#pragma once
// A multicast event. Handlers may be added and removed from any thread; raising runs over a
// snapshot, so a handler may remove itself (or others) while the event is being raised.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id add(Handler handler) { return state_->add(std::move(handler)); }
    void remove(Id id) { state_->remove(id); }
    void clear() { state_->clear(); }
    size_t size() const { return state_->size(); }

    void operator()(Args... args) const { raise(args...); }
    void raise(Args... args) const {
        auto snapshot = state_->snapshot();
        for (auto& entry : *snapshot) (*entry.handler)(args...);
    }

private:
    friend class Subscription;
    struct Entry {
        Id id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    // Held by the event and weakly by its subscriptions, so a subscription may outlive it.
    struct State {
        mutable std::mutex mutex;
        std::shared_ptr<const List> handlers = std::make_shared<List>();
        Id lastId = 0;

        Id add(Handler handler) {
            std::lock_guard lock(mutex);
            auto next = std::make_shared<List>(*handlers);
            next->push_back({++lastId, std::make_shared<Handler>(std::move(handler))});
            handlers = std::move(next);
            return lastId;
        }
        void remove(Id id) {
            std::lock_guard lock(mutex);
            auto next = std::make_shared<List>();
            for (auto& entry : *handlers)
                if (entry.id != id) next->push_back(entry);
            handlers = std::move(next);
        }
        void clear() {
            std::lock_guard lock(mutex);
            handlers = std::make_shared<List>();
        }
        size_t size() const {
            std::lock_guard lock(mutex);
            return handlers->size();
        }
        std::shared_ptr<const List> snapshot() const {
            std::lock_guard lock(mutex);
            return handlers;
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Removes its handler when it goes out of scope; a component keeps these as members. It is
// safe whichever of the two, the event or the subscription, goes first.
class Subscription {
public:
    Subscription() = default;
    template <class... Args>
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        std::weak_ptr<typename Event<Args...>::State> state = event.state_;
        auto id = event.add(std::move(handler));
        cancel_ = [state, id] {
            if (auto alive = state.lock()) alive->remove(id);
        };
    }
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            cancel_ = std::exchange(o.cancel_, nullptr);
        }
        return *this;
    }
    ~Subscription() { reset(); }
    void reset() {
        if (cancel_) std::exchange(cancel_, nullptr)();
    }

private:
    std::function<void()> cancel_;
};

}  // namespace engine
