#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace engine {

struct ObjectTree;

// An authored object tree, loaded from the resources folder and built into live objects by
// Instantiate. Read-only once loaded, so one template serves any number of instances.
class Template final : public Asset {
  public:
    explicit Template(std::unique_ptr<const ObjectTree> tree);
    ~Template() override;

    const ObjectTree& Tree() const { return *tree_; }

  private:
    std::unique_ptr<const ObjectTree> tree_;
};

}  // namespace engine
