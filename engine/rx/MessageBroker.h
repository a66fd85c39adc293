#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/DenseTypeIndex.h"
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

    // A handler may dispose or destroy the broker during the delivery: nothing here touches
    // the broker after the subject has delivered.
    template <class T>
    void Publish(const T& message) {
        const std::size_t index = DenseTypeIndex<MessageBroker>::Of<T>();
        if (index < subjects_.size() && subjects_[index]) {
            static_cast<SubjectHolder<T>*>(subjects_[index].get())->subject.OnNext(message);
        }
    }

    template <class T>
    Observable<T> Receive() {
        if (disposed_) {
            return Observable<T>();
        }
        const std::size_t index = DenseTypeIndex<MessageBroker>::Of<T>();
        if (index >= subjects_.size()) {
            subjects_.resize(index + 1);
        }
        auto& slot = subjects_[index];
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
        // Moved out first: ending a stream can run code that reaches this broker again.
        auto subjects = std::move(subjects_);
        subjects_.clear();
        for (auto& holder : subjects) {
            if (holder) {
                holder->Dispose();
            }
        }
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

    std::vector<std::unique_ptr<Holder>> subjects_;
    bool disposed_ = false;
};

}  // namespace engine
