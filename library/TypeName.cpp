/*
 * Demangles a type's runtime name through the C++ ABI, keeping the raw name on failure.
 */
#include "library/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace VarnLibrary {

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so free must release the buffer.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace VarnLibrary
