// Car paint: _MainTex and _Color, a _Sticker on the second texture coordinates turned by _Angle
// degrees, snow on what faces up (_LayerStrength) and the garage's highlight (_GlowRange).
// Only faces whose vertex alpha is 0 are painted; glass, lamps and tyres keep their own colour.
// With CLIP defined, whatever lies above _Plane is cut away.
#include "include/world.glsl"

VARYING vec3 v_paint;
VARYING vec3 v_added;
VARYING float v_painted;
#ifdef HAS_MainTex
VARYING vec2 v_uv;
#endif
#ifdef HAS_Sticker
VARYING vec2 v_sticker_uv;
VARYING vec3 v_light;
#endif
#ifdef CLIP
VARYING float v_above_plane;
#endif

#ifdef VERTEX
uniform vec3 u_camera_position;
uniform vec4 _Color;
uniform vec4 _MainTexTiling;
uniform vec4 _StickerTiling;
uniform vec4 _Plane;
uniform float _Angle;
uniform float _GlowRange;
uniform float _LayerStrength;

const vec3 kSnow = vec3(0.95, 0.97, 1.0);
const vec3 kGlow = vec3(1.0, 0.45, 0.2);
const float kGloss = 0.16;

void main() {
  vec4 world = WorldPosition();
  vec3 normal = WorldNormal();
  vec3 light = Light(normal);
  vec3 halfway = normalize(normalize(u_camera_position - world.xyz) + u_sun_direction);
  float shine = kGloss * pow(max(dot(normal, halfway), 0.0), 12.0);
  float snow = clamp(_LayerStrength, 0.0, 1.0) * smoothstep(0.55, 0.95, normal.y);

  v_painted = 1.0 - a_color.a;
  v_paint = (a_color * u_tint).rgb * mix(vec3(1.0), _Color.rgb, v_painted) * light * (1.0 - snow);
  v_added = kSnow * light * snow + u_sun_color * shine + kGlow * _GlowRange;
#ifdef HAS_MainTex
  v_uv = Tile(a_uv, _MainTexTiling);
#endif
#ifdef HAS_Sticker
  float c = cos(radians(_Angle));
  float s = sin(radians(_Angle));
  v_sticker_uv = mat2(c, -s, s, c) * (Tile(a_uv2, _StickerTiling) - 0.5) + 0.5;
  v_light = light * (1.0 - snow);
#endif
#ifdef CLIP
  v_above_plane = dot(_Plane, world);
#endif
  Project(world);
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _Sticker;

void main() {
  vec3 color = v_paint;
#ifdef HAS_MainTex
  color *= mix(vec3(1.0), Sample(_MainTex, v_uv).rgb, v_painted);
#endif
#ifdef HAS_Sticker
  vec2 inside = step(abs(v_sticker_uv - 0.5), vec2(0.5));
  vec4 sticker = Sample(_Sticker, v_sticker_uv) * (inside.x * inside.y * v_painted);
  color = color * (1.0 - sticker.a) + sticker.rgb * v_light;
#endif
#ifdef CLIP
  if (v_above_plane > 0.0) discard;
#endif
  Output(vec4(color + v_added, 1.0));
}
#endif
