#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class CatalogueElement;

namespace engine {
class Template;
class Transform;
}  // namespace engine

// Gives a menu's list container one switched-on entry per item, for items 0 to count - 1: entry i
// is the holder's child i, made from elementTemplate (named after it and its position, and given
// pressAction(i)) only when the holder has fewer children, so entries are reused and keep their
// first press action. Surplus
// children are switched off, not destroyed. Returns the entries in item order; fewer, with an
// error from `who`, when the template makes no element.
std::vector<CatalogueElement*> FillCatalogueList(
    engine::Transform& holder, const std::shared_ptr<engine::Template>& elementTemplate, int count,
    const std::function<std::function<void()>(int)>& pressAction, std::string_view who);
