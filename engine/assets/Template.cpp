/*
 * Defines Template's constructor and destructor where ObjectTree is complete, so unique_ptr can
 * delete it.
 */
#include "engine/assets/Template.h"

#include "engine/assets/ObjectTree.h"

namespace engine {

Template::Template(std::unique_ptr<const ObjectTree> tree) : tree_(std::move(tree)) {}

Template::~Template() = default;

}  // namespace engine
