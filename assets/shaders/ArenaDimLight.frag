#pragma blend additive
// A soft spot of light whose reach follows _Float, from nothing to the whole quad.
uniform float _Float;
vec4 Shade()
{
    vec2 point = vUv * 2.0 - 1.0;
    float glow = clamp(1.0 - length(point) / max(_Float, 0.001), 0.0, 1.0);
    return vColor * glow * glow;
}
