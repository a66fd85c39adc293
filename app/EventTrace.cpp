#include "app/EventTrace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>

#include "core/GameEvents.h"
#include "engine/log/Log.h"

namespace frostline {
namespace {

std::string RecordName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::string scope = "GameEvents::";
    return name.starts_with(scope) ? name.substr(scope.size()) : name;
}

}  // namespace

EventTrace::EventTrace()
    : handler_(GameEvents::PublishedEvent().Add(
          [](std::type_index type) { engine::Log::Info("published " + RecordName(type)); })) {}

EventTrace::~EventTrace() {
    GameEvents::PublishedEvent().Remove(handler_);
}

}  // namespace frostline
