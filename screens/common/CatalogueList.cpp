/*
 * Matches the children of a menu's container to a wanted number of entries. It walks the positions
 * from 0, takes the child already there or instantiates the template into a new one, and then
 * hides the children past the count. Child order is the only link between an entry and its item,
 * so the holder must contain nothing but entries and must not be reordered.
 */
#include "screens/common/CatalogueList.h"

#include <fmt/format.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "screens/common/CatalogueElement.h"

namespace {

CatalogueElement* MakeElement(engine::Transform& holder,
                              const std::shared_ptr<engine::Template>& elementTemplate, int index,
                              std::string_view who) {
    engine::GameObject* root =
        elementTemplate ? engine::Instantiate(elementTemplate, &holder) : nullptr;
    CatalogueElement* element = root ? root->GetComponent<CatalogueElement>() : nullptr;
    if (element) {
        // Named by position, so bots and scripts can press each entry by its path.
        root->SetName(fmt::format("{}{}", root->Name(), index));
    }
    if (!element) {
        engine::Log::Error(
            fmt::format("{}: the element template {} makes no list entry", who,
                        elementTemplate ? "'" + elementTemplate->Name() + "'" : "(not set)"),
            who);
        if (root) {
            // A root left behind would count as a child of the holder, and the next fill would
            // take it for an entry and stop there.
            engine::DestroyImmediate(root);
        }
    }
    return element;
}

}  // namespace

std::vector<CatalogueElement*> FillCatalogueList(
    engine::Transform& holder, const std::shared_ptr<engine::Template>& elementTemplate, int count,
    const std::function<std::function<void()>(int)>& pressAction, std::string_view who) {
    std::vector<CatalogueElement*> elements;
    for (int i = 0; i < count; ++i) {
        CatalogueElement* element = nullptr;
        // With 3 children and a count of 5, positions 0 to 2 are reused and 3 and 4 are made; with
        // a count of 2, the last loop switches child 2 off.
        if (holder.ChildCount() < i + 1) {
            element = MakeElement(holder, elementTemplate, i, who);
            if (!element) {
                break;
            }
            element->Init(pressAction(i));
        } else {
            element = holder.GetChild(i)->GetGameObject()->GetComponent<CatalogueElement>();
            if (!element) {
                engine::Log::Error(
                    fmt::format("{}: child {} of the list is not a list entry", who, i), who);
                break;
            }
        }
        element->GetGameObject()->SetActive(true);
        elements.push_back(element);
    }
    for (int i = count; i < holder.ChildCount(); ++i) {
        holder.GetChild(i)->GetGameObject()->SetActive(false);
    }
    return elements;
}
