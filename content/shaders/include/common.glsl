// What every shader is given. Colours leave a fragment shader multiplied by their alpha.

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv2;
layout(location = 4) in vec4 a_color;

uniform mat4 u_clip_from_world;
uniform mat4 u_world_from_model;
uniform vec4 u_tint;

vec4 WorldPosition() { return u_world_from_model * vec4(a_position, 1.0); }
vec2 Tile(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
#else
#define VARYING in
out vec4 o_color;

// Leans towards the larger mipmap: small icons, and signs seen at a slant, must stay crisp.
vec4 Sample(sampler2D picture, vec2 uv) { return texture(picture, uv, -0.45); }
vec4 Over(vec4 top, vec4 bottom) { return top + bottom * (1.0 - top.a); }
#endif
