#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Something a subscription can end: a stream's observer entry, a scheduled action, a frame hook.
class Connection {
  public:
    virtual ~Connection() = default;
    virtual void Disconnect() = 0;
    virtual bool Connected() const = 0;
};

// The one handle to a live subscription. It is move-only and ends its connection when disposed,
// reassigned or destroyed, so a subscription lives exactly as long as whatever holds it: a
// member, a local, or the component or object it is tied to with AddTo.
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    // Ends a connection that its source owns; a connection already gone is left alone.
    explicit Subscription(std::weak_ptr<Connection> connection) : linked_(std::move(connection)) {}
    // Owns the connection, so it lives as long as this handle.
    explicit Subscription(std::shared_ptr<Connection> connection)
        : owned_(std::move(connection)), linked_(owned_) {}
    // Runs the action once, when the subscription ends.
    explicit Subscription(std::function<void()> onDispose);

    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose();
    bool IsDisposed() const;

    // Hands the subscription to an owner (a Component, or a GameObject for the explicit
    // object form), which ends it when the owner is retired.
    template <class Owner>
    void AddTo(Owner* owner) && {
        if (owner) {
            owner->Own(std::move(*this));
        }
    }

  private:
    std::shared_ptr<Connection> owned_;
    std::weak_ptr<Connection> linked_;
};

}  // namespace engine
