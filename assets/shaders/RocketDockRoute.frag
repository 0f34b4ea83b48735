// Chevrons that run up the line towards its start, which is the rocket's front. u counts widths of the line.
vec4 Shade()
{
    float across = abs(vUv.y * 2.0 - 1.0);
    float wave = abs(fract(vUv.x - across * 0.4 + uTime * 1.2) - 0.5);
    float chevron = smoothstep(0.2, 0.13, wave) * smoothstep(0.85, 0.65, across);
    vec3 channel = mix(vec3(0.09, 0.55, 0.86), vec3(0.07, 0.2, 0.52), across);
    return vec4(mix(channel, vec3(0.7, 1.0, 1.0), chevron), 1.0) * vColor;
}
