// Each layer adds the same glow, hidden or not: brown is drawn once, amber five times, and white fifteen or more.
#pragma name DevTools/Overdraw
#pragma queue 3000
#pragma blend additive
#pragma depth_test off
#pragma depth_write off

vec4 Fragment() { return vec4(0.2, 0.125, 0.06, 1.0); }
