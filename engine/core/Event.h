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

    Id add(Handler handler) {
        std::lock_guard lock(mutex_);
        Id id = ++lastId_;
        auto next = std::make_shared<List>(*handlers_);
        next->push_back({id, std::make_shared<Handler>(std::move(handler))});
        handlers_ = std::move(next);
        return id;
    }

    void remove(Id id) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>();
        for (auto& entry : *handlers_)
            if (entry.id != id) next->push_back(entry);
        handlers_ = std::move(next);
    }

    void clear() {
        std::lock_guard lock(mutex_);
        handlers_ = std::make_shared<List>();
    }

    size_t size() const {
        std::lock_guard lock(mutex_);
        return handlers_->size();
    }

    void operator()(Args... args) const { raise(args...); }
    void raise(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (auto& entry : *snapshot) (*entry.handler)(args...);
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_ = std::make_shared<List>();
    Id lastId_ = 0;
};

// Removes its handler when it goes out of scope; a component keeps these as members.
class Subscription {
public:
    Subscription() = default;
    template <class... Args>
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : cancel_([&event, id = event.add(std::move(handler))] { event.remove(id); }) {}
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
