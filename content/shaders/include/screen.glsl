// The vertex stage of a full-screen pass: v_uv runs from 0 to 1 across the destination.
#include "include/common.glsl"

VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
  v_uv = a_uv;
  gl_Position = vec4(a_position, 1.0);
}
#else
uniform sampler2D _MainTex;
#endif
