#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class Activity;
class LevelDatabase;

namespace engine {
template <class T>
class TypeDescription;
}

// Boots the game scene. Its creation step rebuilds the bus and initialises the managers in a
// fixed order; its first frame chooses the activity of the next level and either shows the
// home screen or starts the very first level with the onboarding.
class GameManager : public engine::Component {
  public:
    // Pairs a level database with the activity that plays it.
    class ActivityLevelDatabase {
      public:
        ActivityLevelDatabase() = default;
        ActivityLevelDatabase(::Activity* activity, std::shared_ptr<::LevelDatabase> levelDatabase);

        // The level database reference registers with the skating levels.
        static void Describe(engine::TypeDescription<ActivityLevelDatabase>& type);

        ::Activity* Activity() const { return activity.Get(); }
        const std::shared_ptr<::LevelDatabase>& LevelDatabase() const { return levelDatabase; }

      private:
        engine::Handle<::Activity> activity;
        std::shared_ptr<::LevelDatabase> levelDatabase;
    };

    static void Describe(engine::TypeDescription<GameManager>& type);

    // Authored pairs.
    void SetActivityLevelDatabase(std::vector<ActivityLevelDatabase> pairs) {
        activityLevelDatabase = std::move(pairs);
    }
    const std::vector<ActivityLevelDatabase>& ActivityLevelDatabases() const {
        return activityLevelDatabase;
    }

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Creates and shows the banner advert at the bottom centre, now or once the ad
    // mediation SDK reports that it is initialised.
    void ShowBannerAdvert();
    ::Activity* GetActivityFromSelectionConfig(int index);

    std::vector<ActivityLevelDatabase> activityLevelDatabase;
};
