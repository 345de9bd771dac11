// Depth as the sun sees it.
#include "Vertex"

#ifdef VERTEX

uniform mat4 sunViewProjection;

void main() { gl_Position = sunViewProjection * vec4(vec4(meshPosition, 1.0) * ToWorld(), 1.0); }

#else

void main() {}

#endif
