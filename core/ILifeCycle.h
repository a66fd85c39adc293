#pragma once

// The two steps through which start-up drives the game's managers and controllers.
class ILifeCycle {
  public:
    virtual ~ILifeCycle() = default;
    virtual void Init() = 0;
    virtual void Discard() = 0;
};
