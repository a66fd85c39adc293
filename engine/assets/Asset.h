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

}  // namespace engine
