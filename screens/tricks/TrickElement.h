#pragma once

#include "engine/assets/TypeDescription.h"
#include "screens/common/CatalogueElement.h"

// One trick of the tricks menu's list.
class TrickElement final : public CatalogueElement {
  public:
    static void Describe(engine::TypeDescription<TrickElement>& type) {
        type.Inherit<CatalogueElement>();
    }
};
