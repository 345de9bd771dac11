// The placement grid. The x offsets of the two line textures name the row and the column to light up, counted back
// from _Tile; the textures themselves are never read.
#pragma blend alpha

uniform float _Tile;                // 30
uniform sampler2D _HorisontalLine;  // white
uniform sampler2D _VerticalLine;    // white
uniform vec4 _HorisontalLine_Tiling;
uniform vec4 _VerticalLine_Tiling;

vec4 Shade(Fragment f) {
  vec2 cell = f.position.xz / 10.0;
  vec2 toLine = (0.5 - abs(fract(cell + 0.5) - 0.5)) / fwidth(cell);
  float line = 1.0 - smoothstep(0.6, 1.6, min(toLine.x, toLine.y));

  vec2 focus = vec2(_Tile - _VerticalLine_Tiling.z, _Tile + 1.0 - _HorisontalLine_Tiling.z);
  vec2 inBand = step(abs(cell - focus), vec2(0.5));
  float band = max(inBand.x, inBand.y);
  return vec4(mix(vec3(0.3, 0.85, 0.68), vec3(0.2, 0.07, 0.19), line), max(line * 0.34, band * 0.28));
}
