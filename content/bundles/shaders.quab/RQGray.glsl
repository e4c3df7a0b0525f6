// A UI image without its colours.
#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth_write off

uniform sampler2D _MainTex;

vec4 Fragment() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
