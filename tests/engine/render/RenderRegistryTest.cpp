/*
 * Tests the lists of renderers, lights and particle systems that a World keeps for drawing, and
 * the remaining particle life a stopped system reports. Components enter a list when they become
 * enabled on an active object and leave it when either condition ends. The registry is fetched
 * once by reference and read again after each change.
 */
#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

TEST(RenderRegistry, ListsWhatIsEnabledOnActiveObjectsInEnableOrder) {
    World world;
    const RenderRegistry& registry = world.Service<RenderRegistry>();
    GameObject* parent = GameObject::Create("Props");
    GameObject* first = GameObject::Create("First");
    first->GetTransform()->SetParent(parent->GetTransform());
    auto* firstRenderer = first->AddComponent<MeshRenderer>();
    auto* light = first->AddComponent<Light>();
    auto* effect = first->AddComponent<ParticleSystem>();
    auto* secondRenderer = GameObject::Create("Second")->AddComponent<MeshRenderer>();
    EXPECT_EQ(registry.Renderers(), (std::vector<Renderer*>{firstRenderer, secondRenderer}));
    EXPECT_EQ(registry.Lights(), std::vector<Light*>{light});
    EXPECT_EQ(registry.ParticleSystems(), std::vector<ParticleSystem*>{effect});

    // Deactivating the parent hides the child's three components as well, though the child itself
    // was not switched off.
    parent->SetActive(false);
    EXPECT_EQ(registry.Renderers(), std::vector<Renderer*>{secondRenderer});
    EXPECT_TRUE(registry.Lights().empty());
    EXPECT_TRUE(registry.ParticleSystems().empty());
    // Coming back counts as a new enabling, so the first renderer would now stand behind the
    // second; disabling the second leaves it alone in the list.
    parent->SetActive(true);
    secondRenderer->SetEnabled(false);
    EXPECT_EQ(registry.Renderers(), std::vector<Renderer*>{firstRenderer});

    world.Destroy(first);
    // The checks follow a full frame because destruction is carried out by the step, not by the
    // Destroy call.
    world.Step(0.02f);
    EXPECT_TRUE(registry.Renderers().empty());
    EXPECT_TRUE(registry.Lights().empty());
    EXPECT_TRUE(registry.ParticleSystems().empty());
}

TEST(RenderRegistry, KeepsEnableOrderThroughManyRemovalsAndReturns) {
    World world;
    const RenderRegistry& registry = world.Service<RenderRegistry>();
    std::vector<Renderer*> renderers;
    for (int i = 0; i < 200; ++i) {
        renderers.push_back(GameObject::Create("Prop")->AddComponent<MeshRenderer>());
    }
    // Enough removals that the list closes its holes while they go on.
    for (int i = 0; i < 150; ++i) {
        renderers[static_cast<std::size_t>(i)]->SetEnabled(false);
    }
    // A renderer that returns goes to the end of the list, not to its old place, so 10 comes
    // before 3 because it was enabled earlier.
    renderers[10]->SetEnabled(true);
    renderers[3]->SetEnabled(true);
    renderers[160]->SetEnabled(false);

    // Of 150 to 199 all but 160 stay in their first order, 49 renderers, and the two that returned
    // bring the list to 51.
    std::vector<Renderer*> expected;
    for (int i = 150; i < 200; ++i) {
        if (i != 160) {
            expected.push_back(renderers[static_cast<std::size_t>(i)]);
        }
    }
    expected.push_back(renderers[10]);
    expected.push_back(renderers[3]);
    EXPECT_EQ(registry.Renderers(), expected);
}

TEST(RenderRegistry, StoppedParticlesReportTheLifeTheyHaveLeft) {
    World world;
    auto* effect = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    effect->SetLoop(false);
    effect->SetDuration(0.2f);
    effect->SetStartLifetime(1.0f);
    EXPECT_FLOAT_EQ(effect->ParticleLifeLeft(), 0.0f) << "still emitting";
    // The frame after the 0.2 s duration stops emission.
    for (int frame = 0; frame < 11; ++frame) {
        world.Step(0.02f);
    }
    ASSERT_FALSE(effect->IsPlaying());
    // Right after emission ends the youngest particles still have their whole 1.0 s lifetime
    // ahead.
    EXPECT_FLOAT_EQ(effect->ParticleLifeLeft(), 1.0f);
    // 25 frames of 0.02 s use up 0.5 s of that life.
    for (int frame = 0; frame < 25; ++frame) {
        world.Step(0.02f);
    }
    EXPECT_NEAR(effect->ParticleLifeLeft(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
