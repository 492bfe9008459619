// The interface. With GREY defined, colours lose their hue.
#include "include/common.glsl"

VARYING vec4 v_color;
VARYING vec2 v_uv;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  v_color = Premultiply(a_color * _Color);
  v_uv = a_uv;
  gl_Position = u_clip_from_world * vec4(a_position, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
  o_color = v_color;
#ifdef HAS_MainTex
  o_color *= Sample(_MainTex, v_uv);
#endif
#ifdef GREY
  o_color.rgb = vec3(dot(o_color.rgb, vec3(0.3, 0.59, 0.11)));
#endif
#ifdef ADDITIVE
  o_color.a = 0.0;
#endif
}
#endif
