#pragma once

#include "engine/scene/Object.h"

namespace engine {

class ResourceCache;

// Base of everything the resources folder serves: config assets, templates, text assets.
// An asset's name is its file name without folders and extension; an unloaded asset reads
// dead through IsAlive, as destroyed objects do.
class Asset : public Object {
  public:
    ~Asset() override;

  protected:
    Asset() = default;

  private:
    friend class ResourceCache;
    void MarkUnloaded() { MarkDestroyed(); }
};

// Whether the asset is a T or derives from one: the type test of loads that want a T.
template <class T>
bool IsAssetOf(const Asset& asset) {
    // Cast from a pointer variable: casting &asset itself would make the test for T = Asset a
    // null check of a reference's address, which the compiler warns about.
    const Asset* pointer = &asset;
    return dynamic_cast<const T*>(pointer) != nullptr;
}

}  // namespace engine
