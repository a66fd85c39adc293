/*
 * Keeps the labels in a service of the current world, whose input-phase hook empties the list.
 */
#include "engine/ui/Gui.h"

#include "engine/loop/World.h"

namespace engine {
namespace {

class GuiFrame {
  public:
    // The hook captures this, so the object must stay at its address while subscribed.
    explicit GuiFrame(World& world)
        : frameHook_(world.AddFrameHook(FramePhase::Input, [this] { labels.clear(); })) {}

    std::vector<GuiLabel> labels;

  private:
    Subscription frameHook_;
};

GuiFrame& Frame() {
    return World::Current().Service<GuiFrame>();
}

}  // namespace

void GUI::Label(Rect area, std::string text, GUIStyle style) {
    Frame().labels.push_back({area, std::move(text), style});
}

const std::vector<GuiLabel>& GUI::Labels() {
    return Frame().labels;
}

}  // namespace engine
