#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// A handle that ends something (usually a subscription) when disposed. Copies share the same
// underlying action, which runs at most once.
class Disposable {
  public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose);

    void Dispose();
    bool IsDisposed() const { return !state_ || state_->disposed; }

    // Ends this disposable when the component's game object is destroyed.
    Disposable AddTo(Component* component) const;

    static Disposable Empty() { return Disposable(); }

  private:
    struct State {
        std::function<void()> dispose;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

// Disposes a set of disposables together.
class CompositeDisposable {
  public:
    CompositeDisposable() = default;
    ~CompositeDisposable() { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable disposable) { items_.push_back(std::move(disposable)); }
    void Dispose();

  private:
    std::vector<Disposable> items_;
};

}  // namespace engine
