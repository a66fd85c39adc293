#pragma once

#include "core/GameEvents.h"
#include "core/ILifeCycle.h"
#include "engine/scene/Component.h"

// One playable mode of the game, driven through prepare, start, satisfied and complete by
// bus records. Which activity reacts is decided by the flags and by whose object is on: the
// manager keeps every activity object off except the prepared one.
class Activity : public engine::Component, public ILifeCycle {
  public:
    bool IsPrepared() const { return isPrepared; }
    bool IsActive() const { return isActive; }
    bool IsSatisfied() const { return isSatisfied; }

    // The virtual operations, in slot order; subclasses call the base versions.
    void Init() override;

  protected:
    virtual void SubscribeToGameEvents();
    virtual void OnActivityPrepared(const GameEvents::ActivityPrepareComplete& data);
    virtual void OnActivityStart(const GameEvents::ActivityStart& evnt);
    virtual void OnActivityComplete(const GameEvents::ActivityComplete& evnt);
    virtual void OnActivitySatisfied(const GameEvents::ActivitySatisfied& evnt);

  public:
    virtual void Prepare();

  protected:
    virtual void SetActivityPrepared(bool prep);

  public:
    void Discard() override;

  protected:
    void SetIsActive(bool active) { isActive = active; }
    void SetIsSatisfied(bool satisfied) { isSatisfied = satisfied; }

  private:
    bool isPrepared = false;
    bool isActive = false;
    bool isSatisfied = false;
    bool isInitialized = false;
};
