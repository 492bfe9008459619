// Sprites, particles, lamps: _Color and _MainTex as they are, in the fog.
#include "include/surface.glsl"
