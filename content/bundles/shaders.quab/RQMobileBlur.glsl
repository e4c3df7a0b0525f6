// A separable blur for Drawing::Blit. Pass 0 copies; passes 1 and 2 blur along y and along x.
#pragma cull off
#pragma depth_test off
#pragma depth_write off

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
// The distance between samples in texels: x on one side of a pixel, and y, which is negative, on the other.
uniform vec4 _Parameter;
#pragma default _Parameter 1 -1 0 0

// Five binomial samples. The result is opaque, because a backdrop must hide the sharp picture that it stands for.
vec4 BlurAlong(vec2 axis) {
  vec2 ahead = axis * _MainTex_TexelSize.xy * _Parameter.x;
  vec2 behind = axis * _MainTex_TexelSize.xy * _Parameter.y;
  vec3 sum = 6.0 * texture(_MainTex, v_uv).rgb;
  sum += 4.0 * (texture(_MainTex, v_uv + ahead).rgb + texture(_MainTex, v_uv + behind).rgb);
  sum += texture(_MainTex, v_uv + 2.0 * ahead).rgb + texture(_MainTex, v_uv + 2.0 * behind).rgb;
  return vec4(sum / 16.0, 1.0);
}

#pragma pass
vec4 Fragment() { return texture(_MainTex, v_uv); }

#pragma pass
vec4 Fragment() { return BlurAlong(vec2(0.0, 1.0)); }

#pragma pass
vec4 Fragment() { return BlurAlong(vec2(1.0, 0.0)); }
