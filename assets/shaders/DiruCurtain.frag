// Draws the grains whose mask value lies above the rate, and lights those that have only just passed it.
uniform sampler2D _Mask;
uniform float _Rate;

vec4 Shade()
{
    float lead = texture(_Mask, vUv).r - _Rate;
    float light = (1.0 - smoothstep(0.0, 0.03, lead)) * min(_Rate * 10.0, 1.0);
    return mix(Texel(vUv), vec4(1.0), light * 0.35) * vColor * step(0.0, lead);
}
