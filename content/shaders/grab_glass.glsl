// A pane of rippled glass. It shows the scene behind it, which GrabTexture hands in as _R, _G and
// _B, bent by the ripples and split into its colours a little; _Strength is how far, as a share of
// the screen, and _Color tints the glass by its alpha.
#include "include/world.glsl"

VARYING vec4 v_clip;
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
  v_uv = a_uv;
  Project(WorldPosition());
  v_clip = gl_Position;
}
#else
uniform sampler2D _R;
uniform sampler2D _G;
uniform sampler2D _B;
uniform vec4 _Color;
uniform float _Strength;

void main() {
  vec2 screen = v_clip.xy / v_clip.w * 0.5 + 0.5;
  vec2 bend = vec2(sin(v_uv.y * 19.0 + v_uv.x * 3.0), cos(v_uv.x * 13.0)) * _Strength;
  vec3 behind = vec3(texture(_R, screen + bend * 1.25).r, texture(_G, screen + bend).g,
                     texture(_B, screen + bend * 0.75).b);
  float rim = smoothstep(0.42, 0.5, max(abs(v_uv.x - 0.5), abs(v_uv.y - 0.5)));
  vec3 color = mix(behind, _Color.rgb, _Color.a * 0.35 + rim * 0.6);
  Output(vec4(color, 1.0));
}
#endif
