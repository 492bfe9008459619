// The road and pavements on low graphics: one picture.
#pragma switch _Mode MODE
#include "include/road.glsl"
