#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// The content of a .txt file in the resources folder.
class TextAsset final : public Asset {
  public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace engine
