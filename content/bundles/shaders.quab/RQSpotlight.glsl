// A UI image with a round hole, for EventPermeate.
#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth_write off

uniform sampler2D _MainTex;
// The hole's middle and radius, in the canvas's units.
uniform vec4 _Center;
uniform float _Silder;
// How far beyond the radius the image takes to become solid.
uniform float _Softness;
#pragma default _Softness 6

vec4 Fragment() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  color.a *= smoothstep(_Silder, _Silder + _Softness, distance(v_local.xy, _Center.xy));
  return color;
}
