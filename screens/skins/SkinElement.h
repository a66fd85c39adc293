#pragma once

#include "engine/assets/TypeDescription.h"
#include "screens/common/CatalogueElement.h"

// One skin of the skins menu's list.
class SkinElement final : public CatalogueElement {
  public:
    static void Describe(engine::TypeDescription<SkinElement>& type) {
        type.Inherit<CatalogueElement>();
    }
};
