#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include "core/MulticastEvent.h"
#include "engine/rx/MessageBroker.h"
#include "engine/scene/Handle.h"

class Activity;
class Obstacle;
class SkaterBase;

// A list of record types: what the bus carries, and a reference to any one of them.
template <class... Records>
struct RecordList {
    static constexpr std::size_t kCount = sizeof...(Records);
    template <class T>
    static constexpr bool kContains = (std::is_same_v<T, Records> || ...);
    // One published record, as diagnostics see it: valid during the publish only.
    using Ref = std::variant<const Records*...>;
};

// The typed event bus through which the game's components talk, and its record catalogue.
// Delivery is synchronous, in subscription order and unbuffered. The bus is rebuilt at every
// scene start; its state belongs to the current world.
class GameEvents {
  public:
    GameEvents() = delete;

    // Records are plain values; references point at live scene components and read empty
    // once those are destroyed.
    struct ActivityPrepare {
        engine::Handle<::Activity> Activity;
    };
    struct ActivityPrepareComplete {
        engine::Handle<::Activity> Activity;
    };
    struct ActivityStart {
        engine::Handle<::Activity> Activity;
    };
    struct ActivitySatisfied {
        engine::Handle<::Activity> Activity;
    };
    struct ActivityComplete {
        engine::Handle<::Activity> Activity;
    };
    struct ActivityProgress {
        engine::Handle<::Activity> Activity;
        float Progress = 0.0f;
    };
    struct OBSetup {};
    struct ShowHome {};
    struct ShowSkinsMenu {};
    struct ShowTricksMenu {};
    struct PlayerSkinChanged {};
    struct OBTriggerReached {
        std::int32_t Index = 0;
    };
    struct PartnerReached {};
    struct ButtonPressed {
        std::int32_t index = 0;
    };
    struct ObstacleReached {
        engine::Handle<::Obstacle> Obstacle;
    };
    struct EndLevelText {
        std::int32_t levelIndex = 0;
    };
    struct ShowReaction {
        std::int32_t index = 0;
    };
    struct UpdateMultPointsBar {
        std::int32_t MaxValue = 0;
        std::int32_t Value = 0;
    };
    struct AddToWallet {
        std::int32_t Amount = 0;
    };
    struct UpdatedWallet {
        std::int32_t Balance = 0;
    };
    struct FinishLineReached {};
    struct NewUnlock {
        bool skin = false;
    };
    struct OnFinalJump {};
    struct PlayerNameChanged {
        std::string NewName;
    };
    struct MoveStarted {
        engine::Handle<SkaterBase> Skater;
        std::int32_t Index = 0;
    };
    struct MoveEnded {
        engine::Handle<SkaterBase> Skater;
        std::int32_t Index = 0;
    };

    // Every record type, in the order declared above. The bus carries these only, so tools
    // that describe records (the session trace) can check at compile time that they know each.
    using Catalogue =
        RecordList<ActivityPrepare, ActivityPrepareComplete, ActivityStart, ActivitySatisfied,
                   ActivityComplete, ActivityProgress, OBSetup, ShowHome, ShowSkinsMenu,
                   ShowTricksMenu, PlayerSkinChanged, OBTriggerReached, PartnerReached,
                   ButtonPressed, ObstacleReached, EndLevelText, ShowReaction, UpdateMultPointsBar,
                   AddToWallet, UpdatedWallet, FinishLineReached, NewUnlock, OnFinalJump,
                   PlayerNameChanged, MoveStarted, MoveEnded>;
    using RecordRef = Catalogue::Ref;

    // Empties Notifiers and replaces the broker, which ends every earlier subscription.
    static void Init();
    static void Dispose();
    static bool IsInitialized() { return Broker() != nullptr; }

    // Delivers to the current subscribers of exactly T before returning; dropped without a
    // broker or subscribers. PublishedEvent is raised first, broker or not.
    template <class T>
    static void Publish(const T& message) {
        static_assert(Catalogue::kContains<T>, "only the records of the catalogue travel the bus");
        Bus& bus = CurrentBus();
        if (bus.publishedEvent.HasHandlers()) {
            bus.publishedEvent.Raise(std::type_index(typeid(T)));
        }
        if (bus.recordPublished.HasHandlers()) {
            bus.recordPublished.Raise(RecordRef(&message));
        }
        // A handler may re-initialise the bus and so destroy this broker mid-delivery; the
        // broker touches nothing of its own once its subject has delivered.
        if (engine::MessageBroker* broker = bus.broker.get()) {
            broker->Publish(message);
        }
    }

    // The shared stream of T; an empty observable (that never delivers) without a broker.
    template <class T>
    static engine::Observable<T> Receive() {
        static_assert(Catalogue::kContains<T>, "only the records of the catalogue travel the bus");
        Bus& bus = CurrentBus();
        AddNotifier(bus, typeid(T));
        return bus.broker ? bus.broker->Receive<T>() : engine::Observable<T>();
    }

    static engine::MessageBroker* Broker();
    // Every record type asked for since the last Init, in order of first request.
    static const std::vector<std::type_index>& Notifiers();
    // Diagnostic hook raised with the record type at the start of every Publish.
    static MulticastEvent<std::type_index>& PublishedEvent();
    // Raised with the record itself right after PublishedEvent, before delivery, so a nested
    // publish comes after the record that caused it. It outlives Init, as PublishedEvent does.
    static MulticastEvent<const RecordRef&>& RecordPublished();

  private:
    // The bus of one world: every game has its own.
    struct Bus {
        std::unique_ptr<engine::MessageBroker> broker;
        std::vector<std::type_index> notifiers;
        MulticastEvent<std::type_index> publishedEvent;
        MulticastEvent<const RecordRef&> recordPublished;
    };

    static Bus& CurrentBus();
    static void AddNotifier(Bus& bus, std::type_index type);
};
