// The least work that a pixel can be, to compare a real shader's cost with.
#pragma name DevTools/Flat
#pragma cull off

vec4 Fragment() { return vec4(0.17, 0.7, 0.63, 1.0); }
