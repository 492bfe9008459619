// A backdrop of coloured vertices, given in clip space.
#include "include/common.glsl"

VARYING vec3 v_color;

#ifdef VERTEX
void main() {
  v_color = a_color.rgb;
  gl_Position = vec4(a_position, 1.0);
}
#else
void main() { o_color = vec4(v_color, 1.0); }
#endif
