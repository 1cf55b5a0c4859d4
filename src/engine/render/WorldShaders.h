/*
 * Supplies the GLSL for surfaces, their shadows on the ground and the sky, with both stages of a
 * program in one string and VERTEX choosing between them. The strings state no GLSL version and do
 * not declare `pixel`, so the text put before them at compile time has to. Surface pixels come out
 * with colour already multiplied by alpha, which is why a texel is first divided by its own alpha,
 * with 0.004 guarding against zero. Haze grows linearly with clip-space w: a ramp of 0.02 and -0.2
 * gives none at 10 and full haze at 60.
 */
#pragma once

#include <string_view>

// Colours are mixed as they are displayed, and light is worked out at the vertices: on low-polygon models
// that looks the same, and leaves very little to do for each pixel.
namespace engine::shaders {

/// With or without LIT and TEXTURED.
inline constexpr std::string_view kSurface = R"(
varying vec4 color;
// Not clamped until the pixel, or it would be wrong across a large triangle.
varying float haze;
#ifdef TEXTURED
varying vec2 uv;
varying vec3 shine;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
uniform mat4 toClipSpace, placed, normalsPlaced;
uniform vec4 tint, sunColor, ambientSky, ambientGround;
uniform vec3 eye, toSun, skyward;
uniform vec2 hazeRamp;
uniform float gloss, metal, doubleSided;

void main() {
    gl_Position = toClipSpace * vec4(inPosition, 1);
    haze = gl_Position.w * hazeRamp.x + hazeRamp.y;
    color = inColor * tint;
    vec3 highlight = vec3(0);
#ifdef LIT
    vec3 normal = normalize(mat3(normalsPlaced) * inNormal);
    vec3 toEye = normalize(eye - (placed * vec4(inPosition, 1)).xyz);
    if (doubleSided * dot(normal, toEye) < 0.0) normal = -normal;
    float mirrored = pow(max(dot(normal, normalize(toSun + toEye)), 1e-4), 8.0 + 40.0 * gloss);
    highlight = 0.5 * gloss * mirrored * (1.0 + 0.5 * metal * color.rgb);
    vec4 ambient = mix(ambientGround, ambientSky, dot(normal, skyward) * 0.5 + 0.5);
    color.rgb *= ambient.rgb + max(dot(normal, toSun), 0.0) * sunColor.rgb;
#endif
#ifdef TEXTURED
    uv = inUv;
    shine = highlight;
#else
    color.rgb += highlight;
#endif
}
#else
uniform sampler2D picture;
uniform vec4 hazeColor;
uniform float leastAlpha;

void main() {
    vec4 surface = color;
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
    surface = surface * vec4(texel.rgb / max(texel.a, 0.004), texel.a) + vec4(shine, 0);
#endif
    pixel = vec4(mix(surface.rgb, hazeColor.rgb, clamp(haze, 0.0, 1.0)), 1) * clamp(surface.a, leastAlpha, 1.0);
}
#endif
)";

// Height is that of the vertex as `placed` puts it, while the drawn position comes from
// `toClipSpace` alone. It is tested for each pixel, so a triangle that crosses the ground is cut
// there instead of vanishing whole. The slack keeps a part that rests on the ground: -0.01 still
// casts, -0.03 does not. Haze scales all four channels, so a fully hazed shadow is written as
// zero.
inline constexpr std::string_view kShadow = R"(
varying float haze;
varying float height;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
uniform mat4 toClipSpace, placed;
uniform vec2 hazeRamp;

void main() {
    gl_Position = toClipSpace * vec4(inPosition, 1);
    haze = gl_Position.w * hazeRamp.x + hazeRamp.y;
    height = (placed * vec4(inPosition, 1)).y;
}
#else
uniform vec4 shadowColor;

void main() {
    // What is under the ground casts none.
    if (height < -0.02) discard;
    pixel = shadowColor * clamp(1.0 - haze, 0.0, 1.0);
}
#endif
)";

/// One triangle over the whole picture, behind everything.
inline constexpr std::string_view kSky = R"(
varying vec3 ray;

#ifdef VERTEX
uniform vec3 forward, right, up;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1);
    ray = forward + right * corner.x + up * corner.y;
    gl_Position = vec4(corner, 1, 1);
}
#else
uniform vec4 skyTop, skyHorizon;

void main() {
    float low = 1.0 - clamp(normalize(ray).y / 0.6, 0.0, 1.0);
    pixel = vec4(mix(skyTop.rgb, skyHorizon.rgb, low * low), 1);
}
#endif
)";

}  // namespace engine::shaders
