#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/ILifeCycle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

class LBRow;

namespace engine {
class ScrollRect;
class Template;
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

// The ranking of the player among entries generated on the device from the names list, with
// fixed scores. Built at start-up, re-sorted and redrawn at each level's end and whenever the
// player renames themselves, and scrolled so that the player's row is in view.
class Leaderboard : public engine::Component, public ILifeCycle {
  public:
    // One row's data; the player's entry is the one whose score follows the career earnings.
    struct LeaderboardEntry {
        std::int32_t Rank = 0;
        std::string Name;
        std::int32_t Score = 0;
    };

    static constexpr const char* kNamesAsset = "Names";
    static constexpr std::int32_t kFirstScore = 5000;
    static constexpr std::int32_t kScoreStep = 200;

    static void Describe(engine::TypeDescription<Leaderboard>& type);

    engine::ScrollRect* ScrollRect() const { return scrollRect.Get(); }
    // Sorted by score, highest first, after every redraw.
    const std::vector<std::unique_ptr<LeaderboardEntry>>& Entries() const { return entries; }
    const LeaderboardEntry* PlayerRow() const { return playerRow; }
    // False until the first redraw is done, and during every redraw.
    bool LeaderboardCreated() const { return leaderboardCreated; }

    void Init() override;
    void Discard() override {}

    // Rebuilds the entries from the names list and appends the player's.
    void GenerateNewLeaderboard();
    // Re-sorts the entries and builds every row again.
    void UpdateLeaderboardUI();
    LeaderboardEntry* InsertPlayerRow();
    void ScrollToPlayer();

  protected:
    void OnEnable() override;

  private:
    void OnUpdatePlayerName(const GameEvents::PlayerNameChanged& evnt);
    void UpdateEntries();
    void RebuildRows();
    void PopulateRowsView();
    // The row's object, or null (logged) when the template does not make a row.
    engine::GameObject* SpawnRow(const LeaderboardEntry& entry, const std::string& playerName);
    // The names, in file order, or none (logged) when the names asset cannot be read.
    std::vector<std::string> ReadNames() const;

    std::shared_ptr<engine::Template> rowTemplate;
    std::shared_ptr<engine::Template> separatorTemplate;
    engine::Handle<engine::Transform> rowsContainer;
    engine::Handle<engine::ScrollRect> scrollRect;
    int numberOfRows = 300;
    std::vector<std::unique_ptr<LeaderboardEntry>> entries;
    bool leaderboardCreated = false;
    // The entries changed while the board was hidden; its rows are rebuilt when it shows.
    bool rowsOutdated = false;
    LeaderboardEntry* playerRow = nullptr;
    engine::Tween scrollTween;
};
