// Weather on the lens. _Mode 0: drops run down it and bend the picture, and streaks of rain
// (_RainTex) slide down over it. _Mode 1: frost at its edges.
#pragma switch _Mode MODE
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform float u_time;

const vec2 kDropCells = vec2(16.0, 3.0);
const float kDropRadius = 0.12;  // In cell widths.
#ifdef HAS_RainTex
uniform sampler2D _RainTex;
// A tile of streaks is 256 of the interface's 720 units high, and slides down a tile each half
// second. Laying it in this pass spares the screen a second see-through layer.
const float kRainTilesHigh = 720.0 / 256.0;
const float kRainTilesPerSecond = 2.0;
#endif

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
  vec2 screen = vec2(textureSize(_MainTex, 0));
  vec2 tiles = vec2(kRainTilesHigh * screen.x / screen.y, kRainTilesHigh);
  vec4 streaks = texture(_RainTex, v_uv * tiles + vec2(0.0, fract(u_time * kRainTilesPerSecond)));
  lens = lens * (1.0 - streaks.a) + streaks.rgb;  // Pictures load multiplied by their alpha.
#endif
  o_color = vec4(lens, 1.0);
#else
  vec3 color = texture(_MainTex, v_uv).rgb;
  o_color = vec4(mix(color, vec3(0.9, 0.95, 1.0), 0.05 + 2.2 * edge * edge), 1.0);
#endif
}
#endif
