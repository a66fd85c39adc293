#pragma once

namespace engine {

// Stand-in for the in-app review prompt of one world: whether the platform shows a prompt is
// its own choice, so requests are only counted.
class InAppReview {
  public:
    void RequestReview() { ++requests_; }
    int Requests() const { return requests_; }

  private:
    int requests_ = 0;
};

}  // namespace engine
