// Weather on the lens. _Mode 0: drops run down it and bend the picture, and streaks of rain
// (_RainTex) slide down over it. _Mode 1: frost at its edges (_FrostTex, and a pale rim), and
// flakes (_SnowTex) drifting down over it. Laying these in this pass spares the screen
// see-through layers of their own.
#pragma switch _Mode MODE
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform float u_time;

const vec2 kDropCells = vec2(16.0, 3.0);
const float kDropRadius = 0.12;  // In cell widths.
// A tile of streaks or flakes is 256 of the interface's 720 units high.
const float kTilesHigh = 720.0 / 256.0;
#ifdef HAS_RainTex
uniform sampler2D _RainTex;
const float kRainTilesPerSecond = 2.0;
#endif
#ifdef HAS_SnowTex
uniform sampler2D _SnowTex;
// The flakes fall a tile in four seconds, swaying 30 units aside and back meanwhile.
const float kSnowSeconds = 4.0;
const float kSnowSway = 30.0 / 256.0;
#endif
#ifdef HAS_FrostTex
uniform sampler2D _FrostTex;
#endif

// Tile coordinates that keep a tile square on any screen.
vec2 Tiled(vec2 uv) {
  vec2 screen = vec2(textureSize(_MainTex, 0));
  return uv * vec2(kTilesHigh * screen.x / screen.y, kTilesHigh);
}

// Pictures load multiplied by their alpha.
vec3 Over(vec3 below, vec4 picture) { return below * (1.0 - picture.a) + picture.rgb; }

float Scatter(float seed) { return fract(seed * fract(seed * 0.3183) * 17.17); }

void main() {
  vec2 from_centre = v_uv - 0.5;
  float edge = dot(from_centre, from_centre);
#if MODE == 0
  vec2 grid = v_uv * kDropCells;
  float column = Scatter(floor(grid.x) + 3.0);
  grid.y += u_time * (0.1 + 0.25 * column) + 7.0 * column;
  float cell = Scatter(mod(floor(grid.y), 32.0) + 11.0 * column + 1.0);
  vec2 offset = (fract(grid) - vec2(0.25 + 0.5 * cell, 0.5)) * vec2(1.0, 2.6) / kDropRadius;
  // The middle of the picture stays dry: that is where the player looks.
  float drop = clamp(4.0 * (1.0 - dot(offset, offset)), 0.0, 1.0) * step(cell, 4.0 * edge - 0.1);
  vec3 color = texture(_MainTex, v_uv - offset * drop * 0.03).rgb * vec3(0.9, 0.94, 1.0);
  vec2 from_glint = offset - vec2(-0.3, 0.45);
  float glint = max(0.0, 0.6 - 6.0 * dot(from_glint, from_glint));
  vec3 lens = mix(color, vec3(0.75, 0.87, 1.0), 0.25 * drop) + glint * drop;
#ifdef HAS_RainTex
  lens = Over(lens, texture(_RainTex, Tiled(v_uv) + vec2(0.0, fract(u_time * kRainTilesPerSecond))));
#endif
  o_color = vec4(lens, 1.0);
#else
  vec3 color = texture(_MainTex, v_uv).rgb;
  vec3 lens = mix(color, vec3(0.9, 0.95, 1.0), 0.05 + 2.2 * edge * edge);
#ifdef HAS_FrostTex
  lens = Over(lens, texture(_FrostTex, v_uv));
#endif
#ifdef HAS_SnowTex
  float fall = fract(u_time / kSnowSeconds);
  float sway = kSnowSway * (1.0 - abs(2.0 * fall - 1.0));
  lens = Over(lens, texture(_SnowTex, Tiled(v_uv) + vec2(-sway, fall)));
#endif
  o_color = vec4(lens, 1.0);
#endif
}
#endif
