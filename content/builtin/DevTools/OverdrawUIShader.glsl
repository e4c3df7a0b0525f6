// The glow of OverdrawShader for the UI, which is drawn from both sides.
#pragma name DevTools/Overdraw UI
#pragma queue 3000
#pragma blend additive
#pragma cull off
#pragma depth_test off
#pragma depth_write off

vec4 Fragment() { return vec4(0.2, 0.125, 0.06, 1.0); }
