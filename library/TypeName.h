#pragma once

#include <string>
#include <typeinfo>

namespace VarnLibrary {

// The qualified C++ name of a type, e.g. "engine::TextAsset".
std::string QualifiedTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return QualifiedTypeName(typeid(T));
}

}  // namespace VarnLibrary
