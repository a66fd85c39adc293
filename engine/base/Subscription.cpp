/*
 * Ends subscriptions through one path: a handle keeps a weak link to its Connection, and disposing
 * locks that link and disconnects it. A plain action is wrapped in a connection that the handle
 * owns.
 */
#include "engine/base/Subscription.h"

namespace engine {
namespace {

class ActionConnection final : public Connection {
  public:
    explicit ActionConnection(std::function<void()> action) : action_(std::move(action)) {}

    void Disconnect() override {
        // Moved out first: the action may release what holds this connection.
        if (auto action = std::exchange(action_, nullptr)) {
            action();
        }
    }
    bool Connected() const override { return static_cast<bool>(action_); }

  private:
    std::function<void()> action_;
};

}  // namespace

// The cast picks the owning constructor; a shared_ptr to the derived class would convert equally
// well to the shared and weak forms and be ambiguous.
Subscription::Subscription(std::function<void()> onDispose)
    : Subscription(
          std::shared_ptr<Connection>(std::make_shared<ActionConnection>(std::move(onDispose)))) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        owned_ = std::move(other.owned_);
        linked_ = std::move(other.linked_);
    }
    return *this;
}

void Subscription::Dispose() {
    // Cleared before disconnecting: the connection's action may destroy this handle's owner.
    std::shared_ptr<Connection> owned = std::move(owned_);
    std::weak_ptr<Connection> linked = std::move(linked_);
    if (auto connection = linked.lock()) {
        connection->Disconnect();
    }
}

// Also true for an empty handle and for a connection that its source has destroyed.
bool Subscription::IsDisposed() const {
    auto connection = linked_.lock();
    return !connection || !connection->Connected();
}

}  // namespace engine
