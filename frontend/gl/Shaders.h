#pragma once

// GLSL 3.30 sources of the front end's programs.
namespace frontend::shaders {

inline constexpr int kMaxLights = 8;

// Lit meshes: ambient from a sky, horizon and ground gradient, directional and point lights
// (diffuse and a glossiness-driven highlight), emission, then fog. The shaders are built for
// the fog mode (FOG_MODE: 0 none, else engine::FogMode), the lights in use and textured or
// plain colour (LitPrograms), because a software renderer runs every instruction for every
// vertex and pixel: a branch on a setting or a lookup of a white texel is paid in full.
// Per instance: the model matrix, the normal matrix (its inverse transpose, for scaled
// parts), the colour, emission and glossiness, and the texture's scale and offset.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec4 aEmissionGloss;
layout(location = 12) in vec4 aUvTransform;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uFogParameters;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vEmissionGloss;
out vec3 vAmbient;
out float vFog;

float FogFactor(float distance) {
#if FOG_MODE == 1
    return clamp((uFogParameters.y - distance) / max(uFogParameters.y - uFogParameters.x, 1e-4), 0.0, 1.0);
#elif FOG_MODE == 2
    return exp(-uFogParameters.z * distance);
#elif FOG_MODE == 3
    float d = uFogParameters.z * distance;
    return exp(-d * d);
#else
    return 1.0;
#endif
}

// Ambient light and fog change slowly over a surface: they are worked out per vertex. The
// colour and emission are the instance's own, so they are not interpolated.
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vec3 n = normalize(vNormal);
    vAmbient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)
                          : mix(uAmbientEquator, uAmbientGround, -n.y);
    vFog = FogFactor(length(uCameraPosition - vWorld));
    vUv = aUv * aUvTransform.xy + aUvTransform.zw;
    vColor = aColor;
    vEmissionGloss = aEmissionGloss;
    gl_Position = uViewProjection * world;
}
)";

// Built with FOG_MODE, DIRECTIONAL_LIGHTS, POINT_LIGHTS and TEXTURED defined. A directional light
// is given by the direction towards it; a point light's range as 1 / range squared.
inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vEmissionGloss;
in vec3 vAmbient;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
#if DIRECTIONAL_LIGHTS > 0
uniform vec3 uDirectionalToLight[DIRECTIONAL_LIGHTS];
uniform vec3 uDirectionalColor[DIRECTIONAL_LIGHTS];
#endif
#if POINT_LIGHTS > 0
uniform vec3 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
uniform float uPointInverseRangeSquared[POINT_LIGHTS];
#endif
uniform vec3 uFogColor;
out vec4 fragColor;

vec3 n;
vec3 toEye;
float shininess;
vec3 diffuse = vec3(0.0);
vec3 highlight = vec3(0.0);

// x^s as 2^(s log2 x) with log2 x taken as 2.885 (x - 1) / (x + 1), which is close where a
// highlight shows (x near 1): the light added differs by under 1/40000 from pow()'s, and a
// software renderer's pow() costs a second series for the logarithm.
float Highlight(float x) {
    return exp2(shininess * 2.8853901 * (x - 1.0) / (x + 1.0));
}

void Shine(vec3 toLight, vec3 color) {
    float facing = max(dot(n, toLight), 0.0);
    diffuse += color * facing;
    if (facing > 0.0) {
        highlight += color * Highlight(max(dot(n, normalize(toLight + toEye)), 0.0));
    }
}

void main() {
#if TEXTURED
    vec4 base = vColor * texture(uTexture, vUv);
#else
    vec4 base = vColor;
#endif
    float gloss = vEmissionGloss.a;
    n = normalize(vNormal);
    toEye = normalize(uCameraPosition - vWorld);
    shininess = mix(8.0, 96.0, gloss);
#if DIRECTIONAL_LIGHTS > 0
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
        Shine(uDirectionalToLight[i], uDirectionalColor[i]);
    }
#endif
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 offset = uPointPosition[i] - vWorld;
        float distanceSquared = dot(offset, offset);
        float falloff = clamp(1.0 - distanceSquared * uPointInverseRangeSquared[i], 0.0, 1.0);
        Shine(offset * inversesqrt(max(distanceSquared, 1e-8)), uPointColor[i] * (falloff * falloff));
    }
#endif
    vec3 color = base.rgb * (vAmbient + diffuse) + highlight * (gloss * 0.6) + vEmissionGloss.rgb;
    color = mix(uFogColor, color, vFog);
    fragColor = vec4(color, base.a);
}
)";

// The sky behind a camera that clears to its skybox: a gradient over the view direction,
// drawn at the far plane after the scene, so only the pixels nothing covers are shaded.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
out vec4 fragColor;
// One pow() for both halves: a software renderer works out both sides of a choice.
void main() {
    float up = normalize(vDirection).y;
    float toward = pow(abs(up), up >= 0.0 ? 0.6 : 0.4);
    fragColor = vec4(mix(uSkyHorizon, up >= 0.0 ? uSkyTop : uSkyGround, toward), 1.0);
}
)";

// Particles: soft round billboards, added to what is behind them.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aAlpha;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vAlpha;
void main() {
    vCorner = aCorner;
    vAlpha = aAlpha;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in float vAlpha;
uniform vec3 uTint;
out vec4 fragColor;
void main() {
    float glow = 1.0 - smoothstep(0.15, 1.0, length(vCorner));
    fragColor = vec4(uTint * glow * vAlpha, 1.0);
}
)";

// Interface quads in screen pixels, textured and tinted.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// Copies the scene's image onto the window, scaled.
inline constexpr const char* kBlitVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kBlitFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uTexture, vUv).rgb, 1.0);
}
)";

}  // namespace frontend::shaders
