#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldInfo.h"

namespace engine {

// A C++ type described to the asset reader: its authored name and its fields.
class DescribedType {
  public:
    DescribedType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
    virtual ~DescribedType() = default;
    DescribedType(const DescribedType&) = delete;
    DescribedType& operator=(const DescribedType&) = delete;

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    // Throws std::logic_error for a second field of the same name: a description bug.
    void AddField(FieldInfo field);

  private:
    std::string name_;
    std::type_index type_;
    std::vector<FieldInfo> fields_;
};

}  // namespace engine
