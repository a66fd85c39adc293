#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets/AuthoredValue.h"
#include "engine/assets/JsonFile.h"

namespace engine {

class AssetReferenceType;
class DescribedType;
class ValueType;
struct ReadContext;

// Reads authored JSON values against the types their fields declare, failing with the JSON path
// and what was expected. Asset references are loaded here; object references stay unresolved
// for the object tree reader.
class ValueReader {
  public:
    explicit ValueReader(ReadContext& context) : context_(context) {}

    AuthoredValue Read(const ValueType& type, const Json& json, const std::string& path) const;
    // A JSON object of field values, by field name.
    AuthoredFields ReadFields(const DescribedType& type, const Json& json,
                              const std::string& path) const;

  private:
    [[noreturn]] void FailExpected(const ValueType& type, const Json& json,
                                   const std::string& path) const;
    std::string Expected(const ValueType& type) const;
    // An array of count numbers.
    std::vector<float> Numbers(const ValueType& type, const Json& json, const std::string& path,
                               std::size_t count) const;
    AuthoredValue ReadColor(const ValueType& type, const Json& json, const std::string& path) const;
    AuthoredValue ReadObjectReference(const Json& json, const std::string& path) const;
    AuthoredValue ReadAssetReference(const AssetReferenceType& type, const Json& json,
                                     const std::string& path) const;

    ReadContext& context_;
};

}  // namespace engine
