// The road and pavements on high graphics.
#pragma switch _Mode MODE
#define DETAILED
#include "include/road.glsl"
