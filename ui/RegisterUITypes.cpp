/*
 * Ties each UI component class to the string by which content names it. The strings are
 * independent of the C++ names, so renaming a class need not touch content, while changing a
 * string does affect content that uses it.
 */
#include "ui/RegisterUITypes.h"

#include "engine/assets/TypeRegistry.h"
#include "ui/UIControllerManager.h"
#include "ui/nav/Model.h"
#include "ui/nav/UIEventEmmiter.h"
#include "ui/nav/UINavigator.h"
#include "ui/nav/UIScreen.h"
#include "ui/nav/UIWindow.h"

void RegisterUITypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<UIControllerManager>("UIControllerManager");

    using namespace UINavSystem;
    // Qualified where the game has a type of the same name.
    registry.RegisterComponent<UINavSystem::View>("UINavSystem.View");
    registry.RegisterComponent<UINavSystem::Model>("UINavSystem.Model");
    // From here on the using directive finds the classes, and the strings carry no namespace
    // prefix.
    registry.RegisterComponent<UIElement>("UIElement");
    registry.RegisterComponent<UIAnimatedElement>("UIAnimatedElement");
    registry.RegisterComponent<UIScreen>("UIScreen");
    registry.RegisterComponent<UIWindow>("UIWindow");
    registry.RegisterComponent<UINavigator>("UINavigator");
    registry.RegisterComponent<UIEventEmmiter>("UIEventEmmiter");
}
