#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Receives the address of a field's value so the asset reader can fill it in.
class FieldWriter {
  public:
    virtual void Write(void* value) = 0;

  protected:
    ~FieldWriter() = default;
};

// Gives the asset reader write access to one field of an owner (a component, asset or struct,
// passed as a pointer to its exact described type).
class FieldAccessor {
  public:
    virtual ~FieldAccessor() = default;
    virtual void Update(void* owner, FieldWriter& writer) const = 0;
};

// A field bound to a data member: written in place.
template <class Owner, class Value>
class MemberAccessor final : public FieldAccessor {
  public:
    explicit MemberAccessor(Value Owner::*member) : member_(member) {}

    void Update(void* owner, FieldWriter& writer) const override {
        writer.Write(&(static_cast<Owner*>(owner)->*member_));
    }

  private:
    Value Owner::*member_;
};

// A field bound to a getter and a setter: read, updated in a copy, then set, so a setter sees a
// whole value and a struct keeps the members the content leaves out.
template <class Owner, class Value, class Getter, class Setter>
class PropertyAccessor final : public FieldAccessor {
  public:
    PropertyAccessor(Getter getter, Setter setter)
        : getter_(std::move(getter)), setter_(std::move(setter)) {}

    void Update(void* owner, FieldWriter& writer) const override {
        Owner& object = *static_cast<Owner*>(owner);
        Value value = std::invoke(getter_, object);
        writer.Write(&value);
        std::invoke(setter_, object, std::move(value));
    }

  private:
    Getter getter_;
    Setter setter_;
};

// A field described by a base class, reached from a derived owner.
template <class Derived, class Base>
class UpcastAccessor final : public FieldAccessor {
  public:
    explicit UpcastAccessor(std::shared_ptr<const FieldAccessor> base) : base_(std::move(base)) {}

    void Update(void* owner, FieldWriter& writer) const override {
        base_->Update(static_cast<Base*>(static_cast<Derived*>(owner)), writer);
    }

  private:
    std::shared_ptr<const FieldAccessor> base_;
};

}  // namespace engine
