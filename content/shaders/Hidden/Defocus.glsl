// Blurs what is far away. Pass 0 blurs along _Offset, pass 1 mixes the sharp and the blurred
// picture by the mask, pass 2 makes that mask from the camera's depth.
#pragma passes 3
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform vec4 _Offset;
uniform float _Blur;
uniform float _EdgeSpread;
uniform sampler2D _BlurTex;
uniform sampler2D _zBlurred;
uniform highp sampler2D u_scene_depth;
uniform vec2 u_clip_range;

const float kSharpDistance = 12.0;
const float kFadeDistance = 20.0;

void main() {
#if PASS == 0
  o_color = 0.375 * texture(_MainTex, v_uv) +
            0.3125 * (texture(_MainTex, v_uv + _Offset.xy) + texture(_MainTex, v_uv - _Offset.xy));
#elif PASS == 1
  o_color = mix(texture(_MainTex, v_uv), texture(_BlurTex, v_uv), texture(_zBlurred, v_uv).r);
#else
  float near = u_clip_range.x;
  float far = u_clip_range.y;
  float depth = near * far / (far - texture(u_scene_depth, v_uv).r * (far - near));
  float fade = kFadeDistance * max(_EdgeSpread, 0.01);
  o_color = vec4(clamp((depth - kSharpDistance) / fade * _Blur, 0.0, 1.0));
#endif
}
#endif
