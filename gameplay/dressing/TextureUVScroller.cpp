/*
 * Sets a texture offset from the game clock every frame, on a material fetched once in Start;
 * without a renderer it stays idle.
 */
#include "gameplay/dressing/TextureUVScroller.h"

#include "engine/assets/TypeDescription.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void TextureUVScroller::Describe(engine::TypeDescription<TextureUVScroller>& type) {
    type.Field("xScrollSpeed", &TextureUVScroller::xScrollSpeed)
        .Field("yScrollSpeed", &TextureUVScroller::yScrollSpeed)
        .Field("textureProperty", &TextureUVScroller::textureProperty);
}

void TextureUVScroller::Start() {
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) {
        mat = renderer->GetMaterial();
    }
}

void TextureUVScroller::Update() {
    if (!mat) {
        return;
    }
    const float time = engine::Time::GameTime();
    // Computed from the total time, so the scroll does not depend on the frame rate: speed 0.5
    // gives 5 after ten seconds. The value is not wrapped into 0 to 1.
    xOffset = time * xScrollSpeed;
    yOffset = time * yScrollSpeed;
    mat->SetTextureOffset(textureProperty, {xOffset, yOffset});
}
