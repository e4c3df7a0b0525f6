// What EffectMaterialScript drives. The other three effect shaders are this one with other states.
#pragma name Effect_Mid/Alpha Blend
#pragma tag ParticleMask true
#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth_write off

uniform sampler2D _MainTex, _MaskTex, _FlowTex;
uniform vec4 _Color;
#pragma default _Color 1 1 1 1
uniform float _Brightness;
#pragma default _Brightness 1
// An offset in xy and a scale in zw: of the main texture, of the mask, and of the atlas's current tile.
uniform vec4 _UVParam, _MaskUVParam, _UVTile;
#pragma default _UVParam 0 0 1 1
#pragma default _MaskUVParam 0 0 1 1
#pragma default _UVTile 0 0 1 1
// In degrees, about the middle of the texture.
uniform float _Rotate, _MaskRotate, _FlowRotate;
// How far the flow has scrolled in xy, its strength in z, and in w what is added to its red and green to give them a sign.
uniform vec4 _FlowUVParam;
// From a MaskEx or RectMask2dEx above: left, bottom, right and top, in -1..1 across the picture.
uniform vec4 _ClipRect;
#pragma default _ClipRect -1 -1 1 1

vec2 Turned(vec2 uv, float angle) {
  float sine = sin(radians(angle));
  float cosine = cos(radians(angle));
  return mat2(cosine, -sine, sine, cosine) * (uv - 0.5) + 0.5;
}

vec2 Placed(vec2 uv, vec4 place) { return uv * place.zw + place.xy; }

vec4 Fragment() {
  // UVanim's blank frame, which would otherwise show the texture's corner.
  if (v_uv.x > 1.0e9) discard;
  vec2 place = v_clip.xy / v_clip.w;
  if (any(lessThan(place, _ClipRect.xy)) || any(greaterThan(place, _ClipRect.zw))) discard;

  vec2 uv = Placed(Turned(v_uv, _Rotate), _UVParam);
#ifdef _FLOW_ON
  vec2 push = texture(_FlowTex, Turned(v_uv, _FlowRotate) + _FlowUVParam.xy).rg + _FlowUVParam.w;
  uv += push * _FlowUVParam.z;
#endif
  vec4 color = texture(_MainTex, Placed(uv, _UVTile)) * v_color * _Color;
#ifdef MASK_ON
  // So a mask may be drawn in black and white, or in alpha.
  vec4 mask = texture(_MaskTex, Placed(Turned(v_uv, _MaskRotate), _MaskUVParam));
  color.a *= mask.r * mask.a;
#endif
  return vec4(color.rgb * _Brightness, color.a);
}
