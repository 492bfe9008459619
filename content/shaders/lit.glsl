// The default for meshes: _Color, _MainTex and _Emission under the sun and the sky.
#define LIT
#include "include/surface.glsl"
