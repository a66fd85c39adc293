#pragma once

#include "engine/assets/Template.h"
#include "library/ResourcesItem.h"

// The player skater template of one skin, loaded by name on first use. The template's root
// carries the Player component.
class DynamicPlayer : public VarnLibrary::ResourcesItem<engine::Template> {};
