/*
 * Builds a compile-time table that pairs each event record with its name and pointers to its
 * members, so that generic code can name and walk the fields of a record it knows only by type. F
 * and Describe build the entries, the helpers in detail find an entry by record type and count a
 * record's members, and static assertions compare the table with the catalogue, so a mismatch
 * stops the build. Callers go through DescriptionOf and VisitFields.
 */
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/GameEvents.h"

namespace session {

// One field of a record: its name as the catalogue spells it, and the member.
template <class Record, class Value>
struct Field {
    // A view, not a copy: the text must outlive the table, as the string literals below do.
    std::string_view name;
    Value Record::*member;
};

template <class Record, class Value>
constexpr Field<Record, Value> F(std::string_view name, Value Record::*member) {
    return {name, member};
}

// A record's name and its fields, in declaration order.
template <class Record, class... Values>
struct RecordDescription {
    using Described = Record;
    std::string_view name;
    std::tuple<Field<Record, Values>...> fields;
};

// The caller gives Record and the value types are deduced from the fields. A field of another
// record has a different Field type, so mixing up two records in one entry does not compile.
template <class Record, class... Values>
constexpr RecordDescription<Record, Values...> Describe(std::string_view name,
                                                        Field<Record, Values>... fields) {
    return {name, {fields...}};
}

// Every record of the bus with its fields, described once for the trace and the console.
inline constexpr auto kRecordDescriptions = [] {
    using E = GameEvents;
    // The entries may stand in any order, since they are found by type; the fields inside an entry
    // are handed on by VisitFields in the order written here.
    return std::tuple{
        Describe<E::ActivityPrepare>("ActivityPrepare",
                                     F("Activity", &E::ActivityPrepare::Activity)),
        Describe<E::ActivityPrepareComplete>("ActivityPrepareComplete",
                                             F("Activity", &E::ActivityPrepareComplete::Activity)),
        Describe<E::ActivityStart>("ActivityStart", F("Activity", &E::ActivityStart::Activity)),
        Describe<E::ActivitySatisfied>("ActivitySatisfied",
                                       F("Activity", &E::ActivitySatisfied::Activity)),
        Describe<E::ActivityComplete>("ActivityComplete",
                                      F("Activity", &E::ActivityComplete::Activity)),
        Describe<E::ActivityProgress>("ActivityProgress",
                                      F("Activity", &E::ActivityProgress::Activity),
                                      F("Progress", &E::ActivityProgress::Progress)),
        Describe<E::OBSetup>("OBSetup"),
        Describe<E::ShowHome>("ShowHome"),
        Describe<E::ShowSkinsMenu>("ShowSkinsMenu"),
        Describe<E::ShowTricksMenu>("ShowTricksMenu"),
        Describe<E::PlayerSkinChanged>("PlayerSkinChanged"),
        Describe<E::OBTriggerReached>("OBTriggerReached", F("Index", &E::OBTriggerReached::Index)),
        Describe<E::PartnerReached>("PartnerReached"),
        Describe<E::ButtonPressed>("ButtonPressed", F("index", &E::ButtonPressed::index)),
        Describe<E::ObstacleReached>("ObstacleReached",
                                     F("Obstacle", &E::ObstacleReached::Obstacle)),
        Describe<E::EndLevelText>("EndLevelText", F("levelIndex", &E::EndLevelText::levelIndex)),
        Describe<E::ShowReaction>("ShowReaction", F("index", &E::ShowReaction::index)),
        Describe<E::UpdateMultPointsBar>("UpdateMultPointsBar",
                                         F("MaxValue", &E::UpdateMultPointsBar::MaxValue),
                                         F("Value", &E::UpdateMultPointsBar::Value)),
        Describe<E::AddToWallet>("AddToWallet", F("Amount", &E::AddToWallet::Amount)),
        Describe<E::UpdatedWallet>("UpdatedWallet", F("Balance", &E::UpdatedWallet::Balance)),
        Describe<E::FinishLineReached>("FinishLineReached"),
        Describe<E::NewUnlock>("NewUnlock", F("skin", &E::NewUnlock::skin)),
        Describe<E::OnFinalJump>("OnFinalJump"),
        Describe<E::PlayerNameChanged>("PlayerNameChanged",
                                       F("NewName", &E::PlayerNameChanged::NewName)),
        Describe<E::MoveStarted>("MoveStarted", F("Skater", &E::MoveStarted::Skater),
                                 F("Index", &E::MoveStarted::Index)),
        Describe<E::MoveEnded>("MoveEnded", F("Skater", &E::MoveEnded::Skater),
                               F("Index", &E::MoveEnded::Index)),
    };
}();

namespace detail {

using Descriptions = std::remove_cvref_t<decltype(kRecordDescriptions)>;

// Converts to any field type but the record itself, to count a record's members.
template <class Record>
struct AnyMember {
    // Needs no body, because it is used only inside a requires expression, which is never
    // evaluated.
    template <class Value>
    requires(!std::is_same_v<std::remove_cvref_t<Value>, Record>) operator Value() const;
};

// The number of members of an aggregate record: the most initialisers it takes.
template <class Record, class... Members>
constexpr std::size_t MemberCount() {
    // Tries one more initialiser until the record refuses it. UpdateMultPointsBar accepts one and
    // two but not three, so the recursion ends with two Members; OBSetup refuses the first and
    // gives 0.
    if constexpr (requires { Record{Members{}..., AnyMember<Record>{}}; }) {
        return MemberCount<Record, Members..., AnyMember<Record>>();
    } else {
        return sizeof...(Members);
    }
}

template <class Record>
constexpr std::size_t DescriptionCount() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return (std::size_t{0} + ... +
                std::is_same_v<typename std::tuple_element_t<I, Descriptions>::Described, Record>);
    }
    (std::make_index_sequence<std::tuple_size_v<Descriptions>>{});
}

// The fold over || stops at the first match, having stored its position. Without a match the index
// stays 0, which is also the position of ActivityPrepare, so the result means something only for a
// described record.
template <class Record>
constexpr std::size_t DescriptionIndex() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        std::size_t index = 0;
        ((std::is_same_v<typename std::tuple_element_t<I, Descriptions>::Described, Record>
              ? (index = I, true)
              : false) ||
         ...);
        return index;
    }
    (std::make_index_sequence<std::tuple_size_v<Descriptions>>{});
}

// Each record of the catalogue is described once, with as many fields as it has members.
template <class... Records>
constexpr bool DescribesEachOnce(RecordList<Records...>) {
    return ((DescriptionCount<Records>() == 1) && ...);
}
template <class... Records>
constexpr bool DescribesEveryMember(RecordList<Records...>) {
    // The decltype names the member without extra parentheses and so yields the plain tuple type;
    // a second pair would make it a reference, which std::tuple_size does not accept.
    return ((std::tuple_size_v<decltype(std::get<DescriptionIndex<Records>()>(kRecordDescriptions)
                                            .fields)> == MemberCount<Records>()) &&
            ...);
}

}  // namespace detail

static_assert(detail::DescribesEachOnce(GameEvents::Catalogue{}),
              "every record of the catalogue needs exactly one description");
// The check above would let an entry for a type outside the catalogue pass; with each catalogued
// record found exactly once, an equal count leaves no room for one.
static_assert(std::tuple_size_v<detail::Descriptions> == GameEvents::Catalogue::kCount,
              "the descriptions must be those of the catalogue's records, no more");
static_assert(detail::DescribesEveryMember(GameEvents::Catalogue{}),
              "a description leaves out a field of its record");

// The description of one record type.
template <class Record>
constexpr const auto& DescriptionOf() {
    // Refers into the one constexpr table, so the reference stays valid for the whole run.
    return std::get<detail::DescriptionIndex<Record>()>(kRecordDescriptions);
}

// Calls visit(name, value) for each field of the record, in declaration order.
template <class Record, class Visitor>
void VisitFields(const Record& record, Visitor&& visit) {
    // The comma fold runs from left to right, which keeps the order. visit must accept every field
    // type of the record and gets a const reference to the member, not a copy; for a record
    // without fields it is not called.
    std::apply([&](const auto&... field) { (visit(field.name, record.*field.member), ...); },
               DescriptionOf<Record>().fields);
}

}  // namespace session
