/*
 * Tests the split between a material shared by several renderers and the private copy a renderer
 * makes on request, then the property store of a material. SharedMaterial returns what the
 * renderer currently uses, while GetMaterial first replaces a shared material with an instance of
 * its own.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

MeshRenderer* RendererWith(std::shared_ptr<Material> material) {
    auto* renderer = GameObject::Create("audience")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

TEST(Material, OwnInstanceIsCopiedOnceAndLeavesTheSharedMaterialAlone) {
    World world;
    auto shared = std::make_shared<Material>("Crowd");
    shared->SetColor(Color::Red());
    MeshRenderer* first = RendererWith(shared);
    MeshRenderer* second = RendererWith(shared);

    // The first GetMaterial call changes the renderer: from here on its SharedMaterial is the
    // copy, named after the original with " (Instance)" added.
    const std::shared_ptr<Material> own = first->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(first->GetMaterial(), own) << "copied on first use only";
    EXPECT_EQ(first->SharedMaterial(), own) << "the copy is now what the renderer draws with";
    EXPECT_EQ(own->Name(), "Crowd (Instance)");
    EXPECT_EQ(own->Color(), Color::Red());

    own->SetColor(Color::Blue());
    EXPECT_EQ(shared->Color(), Color::Red());
    // The second renderer never asked for its own material, so it still points at the shared one.
    EXPECT_EQ(second->SharedMaterial(), shared);

    auto replacement = std::make_shared<Material>("Night crowd");
    // Setting a shared material drops the earlier instance, so the next GetMaterial has to copy
    // the replacement instead of returning the old copy.
    first->SetSharedMaterial(replacement);
    EXPECT_NE(first->GetMaterial(), replacement) << "a newly shared material is copied again";
    EXPECT_EQ(first->GetMaterial()->Name(), "Night crowd (Instance)");
}

TEST(Material, PropertiesReadBackAndDefaultWhenUnset) {
    Material material;
    EXPECT_EQ(material.Color(), Color::White());
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Black());
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2::Zero());
    EXPECT_FALSE(material.HasProperty("_Glossiness"));

    material.SetTextureOffset("_MainTex", {1.0f, 0.5f});
    material.SetFloat("_Glossiness", 0.3f);
    material.SetTexture("_MainTex", "Textures/Ice");
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2(1.0f, 0.5f));
    EXPECT_EQ(material.GetTexture("_MainTex"), "Textures/Ice");
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vector2::One());
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.3f);

    // Copying a Material copies its property values, so a change to the copy doesn't reach the
    // original.
    Material copy = material;
    copy.SetTextureOffset("_MainTex", Vector2::Zero());
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2(1.0f, 0.5f));
}

}  // namespace
}  // namespace engine
