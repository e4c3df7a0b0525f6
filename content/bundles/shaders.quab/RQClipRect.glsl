// A blended, unlit surface that shows only inside the rectangle that a SetClipRect component gives it.
#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth_write off

uniform sampler2D _MainTex;
uniform vec4 _Color;
#pragma default _Color 1 1 1 1
// Left, bottom, right and top, projected but not divided by depth. Until it is set, nothing is cut.
uniform vec4 _ClipRect;
#pragma default _ClipRect -32767 -32767 32767 32767

vec4 Fragment() {
  vec2 inside = step(_ClipRect.xy, v_clip.xy) * step(v_clip.xy, _ClipRect.zw);
  vec4 color = texture(_MainTex, v_uv) * v_color * _Color;
  color.a *= inside.x * inside.y;
  return color;
}
