#pragma once

#include <memory>

#include "engine/assets/DescribedType.h"

namespace engine {

class Asset;

// A config asset type the asset reader can create by name.
class AssetType final : public DescribedType {
  public:
    using CreateFunction = std::shared_ptr<Asset> (*)();
    // The asset as a pointer to its exact type, which the field accessors expect.
    using OwnerFunction = void* (*)(Asset* asset);

    AssetType(std::string name, std::type_index type, CreateFunction create, OwnerFunction owner)
        : DescribedType(std::move(name), type), create_(create), owner_(owner) {}

    std::shared_ptr<Asset> Create() const { return create_(); }
    void* FieldOwner(Asset* asset) const { return owner_(asset); }

  private:
    CreateFunction create_;
    OwnerFunction owner_;
};

}  // namespace engine
