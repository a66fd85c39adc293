#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/rx/Subject.h"

namespace engine {

// A per-type publish/subscribe registry: one subject per message type. Disposing the broker
// ends every stream it handed out.
class MessageBroker {
  public:
    MessageBroker() = default;
    ~MessageBroker() { Dispose(); }
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    template <class T>
    void Publish(const T& message) {
        if (disposed_) {
            return;
        }
        auto found = subjects_.find(typeid(T));
        if (found != subjects_.end()) {
            static_cast<SubjectHolder<T>*>(found->second.get())->subject.OnNext(message);
        }
    }

    template <class T>
    Observable<T> Receive() {
        if (disposed_) {
            return Observable<T>();
        }
        auto& slot = subjects_[typeid(T)];
        if (!slot) {
            slot = std::make_unique<SubjectHolder<T>>();
        }
        return static_cast<SubjectHolder<T>*>(slot.get())->subject.AsObservable();
    }

    void Dispose() {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        for (auto& [type, holder] : subjects_) {
            holder->Dispose();
        }
        subjects_.clear();
    }
    bool IsDisposed() const { return disposed_; }

    // The current world's default broker: it goes with its world, so no subscription
    // outlives the world it was made in.
    static MessageBroker& Default() { return World::Current().Service<MessageBroker>(); }

  private:
    struct Holder {
        virtual ~Holder() = default;
        virtual void Dispose() = 0;
    };
    template <class T>
    struct SubjectHolder final : Holder {
        Subject<T> subject;
        void Dispose() override { subject.Dispose(); }
    };

    std::unordered_map<std::type_index, std::unique_ptr<Holder>> subjects_;
    bool disposed_ = false;
};

}  // namespace engine
