#pragma once

#include <cstddef>
#include <vector>

#include "session/Controls.h"
#include "session/SessionRecord.h"

namespace session {

// Plays a record's inputs again, each in its frame, through the same controls a bot uses. A
// press that comes out otherwise than recorded means the game went another way: it throws
// ReplayDiverged naming the frame and the difference.
class RecordedPilot final : public Pilot {
  public:
    explicit RecordedPilot(std::vector<RecordedInput> inputs) : inputs_(std::move(inputs)) {}

    void Act(Controls& controls) override;

  private:
    void Replay(Controls& controls, const RecordedInput& input);

    std::vector<RecordedInput> inputs_;
    std::size_t next_ = 0;
};

}  // namespace session
