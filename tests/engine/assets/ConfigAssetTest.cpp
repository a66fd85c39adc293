/*
 * Loads assets through `Resources` from a temporary content folder and checks what comes back:
 * described fields and properties, caching and unloading, state kept per world, and async
 * callbacks. The fixture registers the types and writes the files; a test then loads by the path
 * below Resources/ without the extension. Type registry, content root and cache are reached
 * through the current world, so a world has to exist before types are registered, files written or
 * assets loaded.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "tests/engine/assets/ContentFolder.h"

namespace engine {
namespace {

enum class Move { None, Spin, Jump };

struct Reward {
    int coins = 0;
    Move move = Move::None;

    static void Describe(TypeDescription<Reward>& type) {
        type.Field("coins", &Reward::coins).Field("move", &Reward::move);
    }
};

struct Palette : Asset {
    std::vector<Color> colors;

    static void Describe(TypeDescription<Palette>& type) { type.Field("colors", &Palette::colors); }
};

// Not registered in the fixture; its field reaches a loaded asset through the `Inherit` call in
// `Tuning::Describe`.
struct NamedConfig : Asset {
    std::string title;

    static void Describe(TypeDescription<NamedConfig>& type) {
        type.Field("title", &NamedConfig::title);
    }
};

class Tuning final : public NamedConfig {
  public:
    bool enabled = false;
    int count = 0;
    float speed = 0.0f;
    Move move = Move::None;
    Vector2 size;
    Vector3 offset;
    Quaternion turn;
    Color tint;
    Color highlight;
    std::vector<int> steps;
    std::vector<Reward> rewards;
    std::shared_ptr<Palette> palette;
    std::shared_ptr<Template> prefab;

    Reward Bonus() const { return bonus_; }
    // Counts its calls, so a test can tell one write of a finished `Reward` from one write per
    // member.
    void SetBonus(Reward bonus) {
        bonus_ = bonus;
        ++bonusWrites;
    }
    int bonusWrites = 0;

    static void Describe(TypeDescription<Tuning>& type) {
        type.Inherit<NamedConfig>()
            .Field("enabled", &Tuning::enabled)
            .Field("count", &Tuning::count)
            .Field("speed", &Tuning::speed)
            .Field("move", &Tuning::move)
            .Field("size", &Tuning::size)
            .Field("offset", &Tuning::offset)
            .Field("turn", &Tuning::turn)
            .Field("tint", &Tuning::tint)
            .Field("highlight", &Tuning::highlight)
            .Field("steps", &Tuning::steps)
            .Field("rewards", &Tuning::rewards)
            .Field("palette", &Tuning::palette)
            .Field("prefab", &Tuning::prefab)
            .Property("bonus", &Tuning::Bonus, &Tuning::SetBonus);
    }

  private:
    // Both values differ from the defaults of `Reward` (0 and None). The content sets just coins
    // to 9, so a result of {9, Jump} shows that the missing member came from the getter and not
    // from a fresh `Reward`.
    Reward bonus_{5, Move::Jump};
};

class ConfigAssets : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the registry fetched here is that of
    // `world`, and `content` is already its root.
    ConfigAssets() {
        TypeRegistry& registry = TypeRegistry::Current();
        RegisterEngineTypes(registry);
        registry.RegisterEnum<Move>(
            "Move", {{"None", Move::None}, {"Spin", Move::Spin}, {"Jump", Move::Jump}});
        registry.RegisterStruct<Reward>("Reward");
        registry.RegisterAsset<Palette>("Palette");
        registry.RegisterAsset<Tuning>("Tuning");
        // Covers both colour notations in one list: a hex string and an array of numbers.
        content.Write("Resources/Colors/Warm.json",
                      R"({"type": "Palette", "fields": {"colors": ["#FF8000", [0, 0, 1]]}})");
        content.Write("Resources/Props/Cone.json", R"({"root": {"name": "Cone"}})");
        content.Write("Resources/Configs/Tuning.json", R"({
            // Comments are allowed in content files.
            "type": "Tuning",
            "fields": {
                "title": "Fast", "enabled": true, "count": -3, "speed": 2.5, "move": "Spin",
                "size": [1, 2], "offset": [1, 2, 3], "turn": [0, 90, 0],
                "tint": [0.5, 0.25, 1], "highlight": "#00FF0080",
                "steps": [3, 1, 2],
                "rewards": [{"coins": 10, "move": "Jump"}, {"coins": 20}],
                "palette": "Colors/Warm", "prefab": "Props/Cone",
                "bonus": {"coins": 9}
            }})");
    }

    // Order matters: `content` sets the root of the current world when built, and being destroyed
    // first it can still reset that root.
    World world;
    test::ContentFolder content;
};

TEST_F(ConfigAssets, EveryFieldKindIsRead) {
    const auto tuning = Resources::Load<Tuning>("Configs/Tuning");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->Name(), "Tuning");
    EXPECT_EQ(tuning->title, "Fast") << "inherited from the base's description";
    EXPECT_TRUE(tuning->enabled);
    EXPECT_EQ(tuning->count, -3);
    EXPECT_FLOAT_EQ(tuning->speed, 2.5f);
    EXPECT_EQ(tuning->move, Move::Spin);
    EXPECT_EQ(tuning->size, Vector2(1, 2));
    EXPECT_EQ(tuning->offset, Vector3(1, 2, 3));
    // The three numbers in the content are Euler angles, not quaternion components.
    EXPECT_EQ(tuning->turn, Quaternion::Euler(0, 90, 0));
    // The content gives three components; alpha is then 1.
    EXPECT_EQ(tuning->tint, Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(tuning->highlight, Color::FromHex("#00FF0080"));
    EXPECT_EQ(tuning->steps, (std::vector<int>{3, 1, 2}));
    // Stops the test here on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(tuning->rewards.size(), 2u);
    EXPECT_EQ(tuning->rewards[0].coins, 10);
    EXPECT_EQ(tuning->rewards[0].move, Move::Jump);
    // The second entry holds coins alone, so its move keeps the struct's default.
    EXPECT_EQ(tuning->rewards[1].move, Move::None);
    ASSERT_TRUE(tuning->palette);
    EXPECT_EQ(tuning->palette->colors,
              (std::vector<Color>{*Color::FromHex("#FF8000"), Color(0, 0, 1, 1)}));
    ASSERT_TRUE(tuning->prefab);
    EXPECT_EQ(tuning->prefab->Name(), "Cone");
}

TEST_F(ConfigAssets, PropertyIsSetOnceWithTheMembersTheContentLeavesOut) {
    const auto tuning = Resources::Load<Tuning>("Configs/Tuning");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->bonusWrites, 1);
    EXPECT_EQ(tuning->Bonus().coins, 9);
    EXPECT_EQ(tuning->Bonus().move, Move::Jump) << "kept from the getter";
}

TEST_F(ConfigAssets, LoadsAreCachedUntilUnloaded) {
    auto tuning = Resources::Load<Tuning>("Configs/Tuning");
    EXPECT_EQ(Resources::Load<Tuning>("Configs/Tuning"), tuning);
    EXPECT_EQ(Resources::Load<Palette>("Colors/Warm"), tuning->palette)
        << "a referenced asset is the cached one";
    EXPECT_EQ(Resources::Load<Asset>("Configs/Tuning"), tuning) << "any base type finds it";

    // Weak pointers watch both assets without keeping them loaded. After the reset the test holds
    // neither, and the palette hangs on the tuning alone.
    std::weak_ptr<Tuning> weakTuning = tuning;
    std::weak_ptr<Palette> weakPalette = tuning->palette;
    tuning.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(weakTuning.expired());
    EXPECT_TRUE(weakPalette.expired()) << "what only an unloaded asset held goes too";

    const auto palette = Resources::Load<Palette>("Colors/Warm");
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(palette->IsAlive()) << "an asset in use stays loaded";
    // Unlike the sweep above, this unloads an asset that is still referenced. The shared pointer
    // keeps the object's memory valid, so `IsAlive` can still be asked.
    Resources::UnloadAsset(palette.get());
    EXPECT_FALSE(palette->IsAlive());
    const auto reloaded = Resources::Load<Palette>("Colors/Warm");
    // The old object is still held, so the new one can't reuse its address and the comparison is
    // meaningful.
    EXPECT_NE(reloaded, palette);
    EXPECT_TRUE(reloaded->IsAlive());
}

TEST_F(ConfigAssets, EachWorldHasItsOwnCache) {
    const auto outer = Resources::Load<Palette>("Colors/Warm");
    // Read before `inner` becomes the current world, because a new world starts from the default
    // folder. The local copy hides the fixture's `content`.
    const std::filesystem::path content = AssetFolders::Root();
    World inner;
    AssetFolders::SetRoot(content);
    // The fixture registered its types with the outer world, so the inner one needs its own entry.
    TypeRegistry::Current().RegisterAsset<Palette>("Palette");
    const auto innerPalette = Resources::Load<Palette>("Colors/Warm");
    ASSERT_TRUE(innerPalette);
    EXPECT_NE(innerPalette, outer);
}

TEST_F(ConfigAssets, EachWorldReadsItsOwnContentFolder) {
    // Loads afresh on each call, from whichever world is current then. A failed load yields a
    // marker text, which shows up as a mismatch instead of a null dereference.
    const auto names = [] {
        const auto asset = Resources::Load<TextAsset>("Names");
        return asset ? asset->Text() : std::string("(not loaded)");
    };
    content.Write("Resources/Names.txt", "outer");
    {
        // The block ends the inner folder first and then the inner world, which makes the outer
        // world current again for the last check.
        World inner;
        EXPECT_EQ(AssetFolders::Root(), AssetFolders::DefaultRoot())
            << "a new world starts from the default folder";
        test::ContentFolder innerContent;
        innerContent.Write("Resources/Names.txt", "inner");
        EXPECT_EQ(names(), "inner");
    }
    EXPECT_EQ(names(), "outer") << "the outer world keeps its folder";
}

TEST_F(ConfigAssets, ANameLoadedBeforeIsLookedUpAgainInANewContentFolder) {
    content.Write("Resources/Names.txt", "first");
    ASSERT_EQ(Resources::Load<TextAsset>("Names")->Text(), "first");
    // Moves the root of the same world, so the text loaded under the old root must not answer the
    // next load.
    test::ContentFolder other;
    other.Write("Resources/Names.txt", "second");
    const auto names = Resources::Load<TextAsset>("Names");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->Text(), "second");
}

TEST_F(ConfigAssets, TextAssetsLoadFromTxtFiles) {
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the A, d and a of "Ada" would become part of \xBF.
    content.Write("Resources/Names.txt",
                  "\xEF\xBB\xBF"
                  "Ada\nBo\n");
    const auto names = Resources::Load<TextAsset>("Names");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->Text(), "Ada\nBo\n") << "without the byte order mark";
    EXPECT_EQ(names->Name(), "Names");
}

TEST_F(ConfigAssets, AsyncLoadsCompleteOnTheNextFrame) {
    ScopedLogCapture log;
    std::shared_ptr<Palette> loaded;
    int calls = 0;
    // The callback writes to locals by reference, so they have to outlive the `Step` that runs it.
    Resources::LoadAsync<Palette>("Colors/Warm", [&](std::shared_ptr<Palette> palette) {
        loaded = std::move(palette);
        ++calls;
    });
    // The check inside the callback would pass unnoticed if the callback never ran; this flag
    // proves that a missing asset is reported too, with null.
    bool missingCalled = false;
    Resources::LoadAsync<Palette>("Colors/Missing", [&](std::shared_ptr<Palette> palette) {
        missingCalled = true;
        EXPECT_EQ(palette, nullptr);
    });
    // Still zero: the callback doesn't run inside `LoadAsync`, even for content that is there.
    EXPECT_EQ(calls, 0);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loaded, Resources::Load<Palette>("Colors/Warm"));
    EXPECT_TRUE(missingCalled);
}

}  // namespace
}  // namespace engine
