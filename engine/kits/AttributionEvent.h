#pragma once

#include <string>
#include <utility>

#include "engine/kits/EventParameters.h"

namespace engine {

// An event of the attribution service, named by its token, with text callback parameters.
class AttributionEvent {
  public:
    explicit AttributionEvent(std::string token) : token_(std::move(token)) {}

    void AddCallbackParameter(std::string name, std::string value) {
        callbackParameters_.Set(std::move(name), std::move(value));
    }

    const std::string& Token() const { return token_; }
    const EventParameters& CallbackParameters() const { return callbackParameters_; }

  private:
    std::string token_;
    EventParameters callbackParameters_;
};

}  // namespace engine
