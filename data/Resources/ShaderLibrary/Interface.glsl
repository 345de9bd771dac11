// Pictures and glyphs of the interface, with premultiplied alpha. A glyph is a distance field, cut off at `edge`;
// a picture's edge is 0.
#ifdef VERTEX

uniform mat4 viewProjection;

layout(location = 0) in vec3 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float cornerEdge;
out vec2 uv;
flat out vec4 color;
flat out float edge;

void main() {
  uv = cornerUv;
  color = vec4(cornerColor.rgb * cornerColor.a, cornerColor.a);
  edge = cornerEdge;
  gl_Position = viewProjection * vec4(cornerPosition, 1.0);
}

#else

uniform sampler2D picture;
uniform sampler2D glyphs;
uniform float distancePerUv;
// The sheet's height over the glyph texture's: a power of two, so the texel looked up is the same.
uniform float glyphRowsScale;

in vec2 uv;
flat in vec4 color;
flat in float edge;
out vec4 screenColor;

// Leaning to the larger mip level keeps shrunken art crisp.
const float sharpening = -0.4;

void main() {
  vec4 texel = vec4(1.0);
#ifdef PICTURE
  texel = texture(picture, uv, sharpening);
#endif
#ifdef GLYPHS
  float distancePerPixel = length(vec4(dFdx(uv), dFdy(uv))) * 0.7071 * distancePerUv;
  if (edge > 0.0) {
    float field = textureLod(glyphs, vec2(uv.x, uv.y * glyphRowsScale), 0.0).r;
    texel = vec4(clamp((field - edge) / min(distancePerPixel, 2.0 * edge) + 0.5, 0.0, 1.0));
  }
#endif
  screenColor = texel * color;
}

#endif
