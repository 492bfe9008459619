// Light and fog for things in the world. Both are worked out per vertex.
#include "include/common.glsl"

#ifdef FOG
VARYING float v_fog;
#endif

#ifdef VERTEX
uniform mat3 u_normal_matrix;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
uniform vec3 u_ambient_sky;
uniform vec3 u_ambient_ground;
uniform vec4 u_fog_plane;    // Its dot product with a point is 0 where fog starts, 1 where it ends.
uniform float _DeactiveFog;  // 1 takes the material out of the fog.

vec3 WorldNormal() { return normalize(u_normal_matrix * a_normal); }

vec3 Light(vec3 normal) {
  vec3 ambient = mix(u_ambient_ground, u_ambient_sky, normal.y * 0.5 + 0.5);
  return ambient + u_sun_color * max(dot(normal, u_sun_direction), 0.0);
}

void Project(vec4 world) {
  gl_Position = u_clip_from_world * world;
#ifdef FOG
  // Clamped per pixel, so that it stays right across a triangle as long as the street.
  v_fog = dot(u_fog_plane, world) * (1.0 - _DeactiveFog);
#endif
}
#else
uniform vec3 u_fog_color;

void Output(vec4 color) {
#ifdef CUTOUT
  if (color.a < 0.5) discard;
  color /= color.a;
#endif
#if defined(FOG) && defined(ADDITIVE)
  color *= 1.0 - clamp(v_fog, 0.0, 1.0);
#elif defined(FOG)
  color.rgb = mix(color.rgb, u_fog_color * color.a, clamp(v_fog, 0.0, 1.0));
#endif
#ifdef ADDITIVE
  color.a = 0.0;
#endif
  o_color = color;
}
#endif
