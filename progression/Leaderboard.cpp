#include "progression/Leaderboard.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Core.h"
#include "core/PrefsManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/LBRow.h"

using GameSystem::PrefsManager;

namespace {

constexpr float kScrollSeconds = 0.8f;
constexpr float kPunchDelaySeconds = 0.3f;

void SetLabel(engine::Text* label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void Leaderboard::Describe(engine::TypeDescription<Leaderboard>& type) {
    type.Field("rowTemplate", &Leaderboard::rowTemplate)
        .Field("separatorTemplate", &Leaderboard::separatorTemplate)
        .Field("rowsContainer", &Leaderboard::rowsContainer)
        .Field("scrollRect", &Leaderboard::scrollRect)
        .Field("numberOfRows", &Leaderboard::numberOfRows);
}

void Leaderboard::Init() {
    GenerateNewLeaderboard();
    UpdateLeaderboardUI();
    // A frame later, so the new name is stored whoever else handles the record.
    GameEvents::Receive<GameEvents::PlayerNameChanged>()
        .DelayFrame(1)
        .Subscribe([this](const auto& evnt) { OnUpdatePlayerName(evnt); })
        .AddTo(this);
}

void Leaderboard::GenerateNewLeaderboard() {
    entries.clear();
    playerRow = nullptr;
    const std::vector<std::string> names = ReadNames();
    const std::size_t count =
        std::min(names.size(), static_cast<std::size_t>(std::max(numberOfRows, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back(std::make_unique<LeaderboardEntry>(LeaderboardEntry{
            0, names[i], kFirstScore + kScoreStep * static_cast<std::int32_t>(i)}));
    }
    playerRow = InsertPlayerRow();
}

std::vector<std::string> Leaderboard::ReadNames() const {
    const auto asset = engine::Resources::Load<engine::TextAsset>(kNamesAsset);
    if (!asset) {
        engine::Log::Error("Names.txt Dataset not found!", Name());
        return {};
    }
    // One name a line; carriage returns go wherever they are, so CR LF files read the same.
    std::vector<std::string> names;
    const std::string& text = asset->Text();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string name = text.substr(start, end == std::string::npos ? end : end - start);
        std::erase(name, '\r');
        names.push_back(std::move(name));
        if (end == std::string::npos) {
            return names;
        }
        start = end + 1;
    }
}

Leaderboard::LeaderboardEntry* Leaderboard::InsertPlayerRow() {
    entries.push_back(std::make_unique<LeaderboardEntry>(
        LeaderboardEntry{0, PrefsManager::PlayerName(), PrefsManager::CareerEarnings()}));
    return entries.back().get();
}

void Leaderboard::UpdateLeaderboardUI() {
    UpdateEntries();
    // A board nobody sees is drawn when it is next shown: building its hundreds of rows at every
    // scene start would cost more than the rest of the start together.
    if (!GetGameObject()->ActiveInHierarchy()) {
        rowsOutdated = true;
        return;
    }
    RebuildRows();
}

void Leaderboard::RebuildRows() {
    rowsOutdated = false;
    // Gone at once rather than at the end of the frame, so switching the container off and on
    // while the new rows are built does not wake the old ones again.
    if (engine::Transform* container = rowsContainer.Get()) {
        for (engine::GameObject* row : container->GetGameObject()->ChildObjects()) {
            engine::DestroyImmediate(row);
        }
    }
    leaderboardCreated = false;
    PopulateRowsView();
    leaderboardCreated = true;
}

void Leaderboard::UpdateEntries() {
    if (playerRow) {
        playerRow->Name = PrefsManager::PlayerName();
        playerRow->Score = PrefsManager::CareerEarnings();
    }
    // Stable: on a tie the player, who starts last, stays below the generated entry.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->Score > b->Score; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->Rank = static_cast<std::int32_t>(i) + 1;
    }
}

void Leaderboard::PopulateRowsView() {
    engine::Transform* container = rowsContainer.Get();
    if (!container || !rowTemplate) {
        engine::Log::Error("Leaderboard: rowsContainer and rowTemplate must be set; no rows drawn",
                           Name());
        return;
    }
    // Built switched off, so the rows wake and the list is laid out once, not once per row.
    engine::GameObject* containerObject = container->GetGameObject();
    containerObject->SetActive(false);
    const std::string playerName = PrefsManager::PlayerName();
    engine::GameObject* lastSeparator = nullptr;
    for (const auto& entry : entries) {
        if (!SpawnRow(*entry, playerName)) {
            break;
        }
        if (separatorTemplate) {
            lastSeparator = engine::Instantiate(separatorTemplate, container);
        }
    }
    containerObject->SetActive(true);
    if (lastSeparator) {
        engine::Destroy(lastSeparator);
    }
    ScrollToPlayer();
}

engine::GameObject* Leaderboard::SpawnRow(const LeaderboardEntry& entry,
                                          const std::string& playerName) {
    engine::GameObject* object = engine::Instantiate(rowTemplate, rowsContainer.Get());
    LBRow* row = object ? object->GetComponent<LBRow>() : nullptr;
    if (!row) {
        engine::Log::Error(
            fmt::format(
                "Leaderboard: the row template '{}' has no LBRow at its root; no rows drawn",
                rowTemplate->Name()),
            Name());
        if (object) {
            engine::DestroyImmediate(object);
        }
        return nullptr;
    }
    SetLabel(row->TxtName(), entry.Name);
    SetLabel(row->TxtRank(), std::to_string(entry.Rank));
    SetLabel(row->TxtScore(), std::to_string(entry.Score));
    if (engine::Image* indicator = row->PlayerRowIndicator()) {
        indicator->GetGameObject()->SetActive(entry.Name == playerName);
    }
    return object;
}

void Leaderboard::ScrollToPlayer() {
    engine::ScrollRect* list = scrollRect.Get();
    if (!list || !playerRow || entries.empty()) {
        return;
    }
    const float target =
        1.0f - static_cast<float>(playerRow->Rank) / static_cast<float>(entries.size());
    // A new scroll takes over from one still running rather than fighting it.
    scrollTween.Kill();
    const engine::Handle<engine::ScrollRect> handle(list);
    scrollTween = engine::Tweens::To(
                      [handle] { return handle->VerticalNormalizedPosition(); },
                      [handle](float position) { handle->SetVerticalNormalizedPosition(position); },
                      target, kScrollSeconds)
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(list);
}

void Leaderboard::OnEnable() {
    if (rowsOutdated) {
        RebuildRows();
    } else if (leaderboardCreated) {
        ScrollToPlayer();
    }
    GameSystem::Core::TimerEvent(kPunchDelaySeconds)
        .Subscribe([this](auto) {
            // A punch springs back to the scale it starts from: finish any earlier one first.
            engine::Tweens::Kill(GetTransform(), true);
            engine::Tweens::PunchScale(GetTransform(), engine::Vector3(0.15f, 0.15f, 0.15f), 0.2f,
                                       10, 1.0f);
        })
        .AddTo(this);
}

void Leaderboard::OnUpdatePlayerName(const GameEvents::PlayerNameChanged& /*evnt*/) {
    UpdateLeaderboardUI();
}
