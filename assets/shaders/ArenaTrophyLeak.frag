// The trophy, brightened by the light that leaks onto it: none at _Leak 0 or below, a warm glow at 1. Its dark outline
// stays dark.
uniform float _Leak;
vec4 Shade()
{
    vec4 texel = Texel(vUv) * vColor;
    float leak = clamp(_Leak, 0.0, 1.0);
    return vec4(texel.rgb + texel.rgb * vec3(0.7, 0.6, 0.25) * leak, texel.a);
}
