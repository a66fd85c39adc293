/*
 * Checks what AppendKitOverlays draws for the state of the world's ad and haptics services. The
 * fixture brings the ad SDK up and steps the world once. A test then asks a service for something,
 * steps the world and builds a new draw list, since a list is a snapshot and does not follow later
 * steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/kits/AdMediation.h"
#include "engine/kits/Haptics.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "frontend/draw/KitOverlay.h"
#include "frontend/draw/UIDrawList.h"

namespace frontend {
namespace {

constexpr glm::vec2 kScreen{540.0f, 960.0f};
// An eighth of a second is exact in binary, so frames add up without rounding: eight of them make
// exactly one second.
constexpr float kFrame = 0.125f;

class NoSprites : public SpriteSource {
  public:
    std::optional<SpriteInfo> Find(std::string_view) override { return std::nullopt; }
};

// A world whose ad SDK is up, with the game clock stopped as while an advert shows: the
// overlays run on real time regardless.
class KitOverlayTest : public ::testing::Test {
  protected:
    KitOverlayTest() {
        engine::Time::SetTimeScale(0.0f);
        ads.SetSdkKey("test");
        ads.InitializeSdk();
        world.Step(kFrame);
    }

    UIDrawList Overlays() {
        UIDrawList list;
        AppendKitOverlays(world, kScreen, sprites, list);
        return list;
    }
    std::vector<std::string> Texts() {
        const UIDrawList list = Overlays();
        std::vector<std::string> texts;
        for (const UICommand& command : list.commands) {
            if (const auto* text = std::get_if<UIText>(&command)) {
                texts.emplace_back(text->text);
            }
        }
        return texts;
    }

    engine::World world;
    // Fetched from `world`, so it must stay declared after it: members are initialised in
    // declaration order, before the constructor body uses `ads`.
    engine::AdMediation& ads = world.Service<engine::AdMediation>();
    NoSprites sprites;
};

TEST_F(KitOverlayTest, AnAdvertCoversTheScreenWithACountdownAndACloseButton) {
    EXPECT_TRUE(Overlays().commands.empty());
    EXPECT_FALSE(AdvertCloseButton(world, kScreen));

    ads.LoadInterstitial("unit");
    // Five frames let 0.625 s pass between the load request and the show.
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(kFrame);
    }
    ads.ShowInterstitial("unit", "EndLevel");
    world.Step(kFrame);
    const UIDrawList list = Overlays();
    ASSERT_FALSE(list.commands.empty());
    // The backdrop must be the first command, so that what follows is drawn over it; std::get
    // throws if that command is not a quad.
    const auto& backdrop = std::get<UIQuad>(list.commands.front());
    EXPECT_EQ(backdrop.corners[0], glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(backdrop.corners[2], kScreen) << "the whole window";
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2"), texts.end())
        << "1.875 s left counts as 2";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "EndLevel"), texts.end());

    const std::optional<engine::Rect> close = AdvertCloseButton(world, kScreen);
    ASSERT_TRUE(close);
    // Screen y grows upwards, so the top right means x beyond 405 and y beyond 816 on this screen.
    EXPECT_GT(close->x, kScreen.x * 0.75f) << "top right";
    EXPECT_GT(close->y, kScreen.y * 0.85f);
    EXPECT_LE(close->XMax(), kScreen.x);
    EXPECT_LE(close->YMax(), kScreen.y);

    // Eight more frames take one second off the 1.875 s, and the 0.875 s left reads as 1.
    for (int frame = 0; frame < 8; ++frame) {
        world.Step(kFrame);
    }
    const std::vector<std::string> later = Texts();
    EXPECT_NE(std::find(later.begin(), later.end(), "1"), later.end()) << "on real time";
}

TEST_F(KitOverlayTest, VisibleBannersAreStripsAtTheirEdge) {
    ads.CreateBanner("bottom", engine::BannerPosition::BottomCenter);
    ads.CreateBanner("top", engine::BannerPosition::TopCenter);
    ads.ShowBanner("bottom");
    UIDrawList list = Overlays();
    ASSERT_FALSE(list.commands.empty());
    const auto& strip = std::get<UIQuad>(list.commands.front());
    EXPECT_EQ(strip.corners[0], glm::vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(strip.corners[2].x, kScreen.x);
    // The strip scales with the window's width: 50 * 540 / 360 = 75 pixels.
    EXPECT_FLOAT_EQ(strip.corners[2].y, 75.0f) << "50 points of a 360-point phone";

    // Hidden first, so that the front command below belongs to the top banner.
    ads.HideBanner("bottom");
    ads.ShowBanner("top");
    list = Overlays();
    EXPECT_FLOAT_EQ(std::get<UIQuad>(list.commands.front()).corners[2].y, kScreen.y);
}

TEST_F(KitOverlayTest, AHapticShowsAsAPulseThatFadesOnRealTime) {
    world.Service<engine::Haptics>().Play(engine::HapticType::HeavyImpact);
    const UIDrawList fresh = Overlays();
    ASSERT_EQ(fresh.commands.size(), 4u) << "one bar along each edge";
    const float strong = std::get<UIQuad>(fresh.commands.front()).color.a;
    world.Step(0.1f);
    const UIDrawList fading = Overlays();
    ASSERT_EQ(fading.commands.size(), 4u);
    EXPECT_LT(std::get<UIQuad>(fading.commands.front()).color.a, strong);
    // Brings the time since the haptic to 0.25 s, by which the bars must be gone, not merely
    // clear.
    world.Step(0.15f);
    EXPECT_TRUE(Overlays().commands.empty());
}

}  // namespace
}  // namespace frontend
