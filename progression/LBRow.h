#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
template <class T>
class TypeDescription;
}  // namespace engine

// One row of the leaderboard: rank, name, score, and the marker of the player's own row.
class LBRow : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<LBRow>& type);

    engine::Text* TxtRank() const { return txtRank.Get(); }
    engine::Text* TxtName() const { return txtName.Get(); }
    engine::Text* TxtScore() const { return txtScore.Get(); }
    engine::Image* PlayerRowIndicator() const { return playerRowIndicator.Get(); }

  private:
    engine::Handle<engine::Text> txtRank;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtScore;
    engine::Handle<engine::Image> playerRowIndicator;
};
