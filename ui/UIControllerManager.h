#pragma once

#include "core/ILifeCycle.h"
#include "core/Singleton.h"

// Initialises, at start-up, every life-cycle component below it that is switched on: the
// screens' controllers subscribe and hide their views.
class UIControllerManager : public Singleton<UIControllerManager>, public ILifeCycle {
  public:
    void Init() override;
    void Discard() override {}

  private:
    void InitializeControllers();
};
