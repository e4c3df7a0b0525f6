// A glow for effects: adds the texture's light to what lies behind, wherever the mask's alpha lets it through.
#pragma queue 3000
#pragma blend additive
#pragma cull off
#pragma depth_write off

uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _Color;
#pragma default _Color 1 1 1 1

vec4 Fragment() {
  vec4 color = texture(_MainTex, v_uv) * v_color * _Color;
  color.a *= texture(_MaskTex, v_uv).a;
  return color;
}
