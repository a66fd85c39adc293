#include "core/GameEvents.h"

#include <algorithm>
#include <memory>

namespace {

struct BusState {
    std::unique_ptr<engine::MessageBroker> broker;
    std::vector<std::type_index> notifiers;
    MulticastEvent<std::type_index> publishedEvent;
};

BusState& Bus() {
    thread_local BusState state;
    return state;
}

}  // namespace

void GameEvents::Init() {
    Bus().notifiers.clear();
    Dispose();
    Bus().broker = std::make_unique<engine::MessageBroker>();
}

void GameEvents::Dispose() {
    if (auto broker = std::move(Bus().broker)) {
        broker->Dispose();
    }
}

engine::MessageBroker* GameEvents::Broker() {
    return Bus().broker.get();
}

const std::vector<std::type_index>& GameEvents::Notifiers() {
    return Bus().notifiers;
}

MulticastEvent<std::type_index>& GameEvents::PublishedEvent() {
    return Bus().publishedEvent;
}

void GameEvents::AddNotifier(std::type_index type) {
    auto& notifiers = Bus().notifiers;
    if (std::find(notifiers.begin(), notifiers.end(), type) == notifiers.end()) {
        notifiers.push_back(type);
    }
}
