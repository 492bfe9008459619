// Ground in any weather. _Mode is 0 when dry, 1 in rain and 2 in snow. With DETAILED defined,
// _AddTex (cracks, patches) lies over _MainTex, and _SnowTex over both while it snows.
#include "include/world.glsl"

#if defined(DETAILED) && defined(HAS_AddTex)
#define CRACKS
VARYING vec2 v_cracks_uv;
#endif
#if defined(DETAILED) && defined(HAS_SnowTex) && MODE == 2
#define DRIFTS
VARYING vec2 v_snow_uv;
#endif
VARYING vec3 v_light;
VARYING vec2 v_uv;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTexTiling;
uniform vec4 _AddTexTiling;
uniform vec4 _SnowTexTiling;

void main() {
  v_light = (a_color * u_tint * _Color).rgb * Light(WorldNormal());
#if MODE == 1
  v_light *= vec3(0.72, 0.77, 0.86);
#endif
  v_uv = Tile(a_uv, _MainTexTiling);
#ifdef CRACKS
  v_cracks_uv = Tile(a_uv, _AddTexTiling);
#endif
#ifdef DRIFTS
  v_snow_uv = Tile(a_uv, _SnowTexTiling);
#endif
  Project(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _AddTex;
uniform sampler2D _SnowTex;

const vec4 kThinSnow = vec4(0.93, 0.96, 1.0, 1.0) * 0.4;

void main() {
  vec4 color = vec4(1.0);
#ifdef HAS_MainTex
  color = Sample(_MainTex, v_uv);
#endif
#ifdef CRACKS
  color = Over(Sample(_AddTex, v_cracks_uv), color);
#endif
#ifdef DRIFTS
  color = Over(Sample(_SnowTex, v_snow_uv), color);
#elif MODE == 2
  color = Over(kThinSnow, color);
#endif
  Output(vec4(color.rgb * v_light, 1.0));
}
#endif
