// Vertex colour x _Color x _MainTex, in the scene's light when LIT is defined.
#include "include/world.glsl"

VARYING vec4 v_color;
#ifdef HAS_MainTex
VARYING vec2 v_uv;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _Emission;
uniform vec4 _MainTexTiling;

void main() {
  vec4 color = a_color * u_tint * _Color;
#ifdef LIT
  color.rgb = color.rgb * Light(WorldNormal()) + _Emission.rgb;
#endif
  v_color = Premultiply(color);
#ifdef HAS_MainTex
  v_uv = Tile(a_uv, _MainTexTiling);
#endif
  Project(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef HAS_MainTex
  Output(v_color * Sample(_MainTex, v_uv));
#else
  Output(v_color);
#endif
}
#endif
