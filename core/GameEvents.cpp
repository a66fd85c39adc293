/*
 * Keeps the bus as a service of the current world, which CurrentBus looks up afresh at every call,
 * so nothing here is static state.
 */
#include "core/GameEvents.h"

#include <algorithm>

#include "engine/loop/World.h"

GameEvents::Bus& GameEvents::CurrentBus() {
    return engine::World::Current().Service<Bus>();
}

void GameEvents::Init() {
    CurrentBus().notifiers.clear();
    Dispose();
    CurrentBus().broker = std::make_unique<engine::MessageBroker>();
}

void GameEvents::Dispose() {
    // The broker leaves the bus before it is disposed, so code run by its Dispose already finds
    // Broker() null; a repeated call finds no broker and does nothing.
    if (auto broker = std::move(CurrentBus().broker)) {
        broker->Dispose();
    }
}

engine::MessageBroker* GameEvents::Broker() {
    return CurrentBus().broker.get();
}

const std::vector<std::type_index>& GameEvents::Notifiers() {
    return CurrentBus().notifiers;
}

MulticastEvent<std::type_index>& GameEvents::PublishedEvent() {
    return CurrentBus().publishedEvent;
}

MulticastEvent<const GameEvents::RecordRef&>& GameEvents::RecordPublished() {
    return CurrentBus().recordPublished;
}

void GameEvents::AddNotifier(Bus& bus, std::type_index type) {
    auto& notifiers = bus.notifiers;
    if (std::find(notifiers.begin(), notifiers.end(), type) == notifiers.end()) {
        notifiers.push_back(type);
    }
}
