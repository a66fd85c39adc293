#pragma once

#include <cstddef>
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

    AuthoredValue Read(const ValueType& type, const Json& json, const JsonPath& path) const;
    // A JSON object of field values, by field name.
    AuthoredFields ReadFields(const DescribedType& type, const Json& json,
                              const JsonPath& path) const;

  private:
    [[noreturn]] void FailExpected(const ValueType& type, const Json& json,
                                   const JsonPath& path) const;
    std::string Expected(const ValueType& type) const;
    // A JSON number as a float, failing when it does not fit one.
    float ReadFloat(const Json& json, const JsonPath& path) const;
    // An array of count numbers.
    std::vector<float> Numbers(const ValueType& type, const Json& json, const JsonPath& path,
                               std::size_t count) const;
    AuthoredValue ReadColor(const ValueType& type, const Json& json, const JsonPath& path) const;
    AuthoredValue ReadObjectReference(const Json& json, const JsonPath& path) const;
    AuthoredValue ReadAssetReference(const AssetReferenceType& type, const Json& json,
                                     const JsonPath& path) const;

    ReadContext& context_;
};

}  // namespace engine
