// The passes of Bloom. Pass 1 keeps what is brighter than the threshold, pass 2 blurs that, and pass 0 adds it to the
// picture.
#pragma name card/MobileBloom
#pragma cull off
#pragma depth_test off
#pragma depth_write off

uniform sampler2D _MainTex;
// The threshold in z, and in w the gain of what lies above it.
uniform vec4 _Parameter;
// Two sample offsets each.
uniform vec4 _OffsetsA, _OffsetsB;

vec3 Average() {
  vec3 sum = texture(_MainTex, v_uv + _OffsetsA.xy).rgb + texture(_MainTex, v_uv + _OffsetsA.zw).rgb;
  sum += texture(_MainTex, v_uv + _OffsetsB.xy).rgb + texture(_MainTex, v_uv + _OffsetsB.zw).rgb;
  return sum / 4.0;
}

#pragma pass
uniform sampler2D _Bloom;
vec4 Fragment() { return texture(_MainTex, v_uv) + vec4(texture(_Bloom, v_uv).rgb, 0.0); }

#pragma pass
// A threshold of 1 makes the gain infinite, and nothing times that is not a number.
vec4 Fragment() { return vec4(max(Average() - _Parameter.z, 0.0) * min(_Parameter.w, 1000.0), 1.0); }

#pragma pass
vec4 Fragment() { return vec4(Average(), 1.0); }
