// TEMPORARY: dumps the drawn UI for a layout check; not part of the change.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/screens/GameScreensTest.h"

namespace game::testing {
namespace {

// Writes an object and then its children, depth first, so a parent's line precedes those of its
// descendants. An inactive object ends the walk for its whole subtree; one without a RectTransform
// writes nothing itself, but its children are still visited.
void Dump(engine::GameObject& object, std::ofstream& out) {
    if (!object.ActiveInHierarchy()) return;
    auto* rect = object.GetComponent<engine::RectTransform>();
    const float alpha = engine::CanvasGroup::CombinedAlpha(&object);
    if (rect) {
        auto c = rect->GetWorldCorners();
        if (auto* image = object.GetComponent<engine::Image>(); image && image->Enabled()) {
            auto col = image->Color();
            // Only a filled image has a meaningful fill amount; the others are written as fully
            // drawn.
            float fill = image->ImageType() == engine::Image::Type::Filled ? image->FillAmount() : 1.0f;
            out << "I " << c[0].x << " " << c[0].y << " " << c[2].x << " " << c[2].y << " " << col.r << " " << col.g << " " << col.b << " " << col.a * alpha << " " << fill << "\n";
        }
        if (auto* text = object.GetComponent<engine::Text>(); text && text->Enabled()) {
            auto col = text->Color();
            // World width over local width turns the font size into drawn size: a rect 200 wide
            // that covers 100 world units halves a size of 40 to 20. The lower bound of 1 avoids
            // dividing by a zero width.
            float scale = (c[2].x - c[0].x) / std::max(1.0f, rect->Rect().width);
            out << "T " << c[0].x << " " << c[0].y << " " << c[2].x << " " << c[2].y << " " << col.r << " " << col.g << " " << col.b << " " << col.a * alpha << " " << text->FontSize() * scale << " " << static_cast<int>(text->Alignment()) << " " << text->GetText() << "\n";
        }
    }
    for (auto* child : object.ChildObjects()) Dump(*child, out);
}

class LayoutDump : public GameScreensTest {};

TEST_F(LayoutDump, Dump) {
    const char* levels = std::getenv("DUMP_LEVELS");
    store->SetInt("LevelsCleared", levels ? std::atoi(levels) : 3);
    store->SetInt("WalletBalance", 1234);
    Boot();
    StepSeconds(0.5f);
    if (const char* script = std::getenv("DUMP_PRESS")) {
        std::string s = script;
        size_t start = 0;
        // Splits the script at commas. For "Skins,Back" the first item ends at 5 and the next
        // starts at 6; the last one ends at the string's size, and end + 1 stops the loop. A
        // trailing comma adds no item.
        while (start < s.size()) {
            size_t end = s.find(',', start);
            if (end == std::string::npos) end = s.size();
            std::string what = s.substr(start, end - start);
            if (what.rfind("pub:", 0) == 0) {
                if (what == "pub:start") GameEvents::Publish(GameEvents::ActivityStart{});
                if (what == "pub:perfect") GameEvents::Publish(GameEvents::ShowReaction{0});
                if (what == "pub:bar") GameEvents::Publish(GameEvents::UpdateMultPointsBar{10, 6});
                // The finish is published first because it hides the HUD, and the prompt appears
                // on the final jump after it.
                if (what == "pub:jump") { GameEvents::Publish(GameEvents::FinishLineReached{}); GameEvents::Publish(GameEvents::OnFinalJump{}); }
            } else {
                Press(what);
            }
            StepSeconds(0.2f);
            start = end + 1;
        }
    }
    world.Step(kFrame);
    // The output directory must exist already, since an ofstream does not create one.
    std::ofstream out(std::getenv("DUMP_OUT") ? std::getenv("DUMP_OUT") : "/tmp/ui/dump.txt");
    out << "S " << 1080 << " " << 1920 << "\n";
    Dump(*world.Find("Canvas"), out);
}

}  // namespace
}  // namespace game::testing
