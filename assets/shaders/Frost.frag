// The frost of a frozen timer. The texture is its frame; a wave uncovers it from _Origin out to _Radius.
uniform vec2 _Origin;
uniform vec2 _RectSize;
uniform float _Radius;
uniform float _Amount;
uniform float _Film;
uniform float _Ring;
uniform float _Snow;

// One flake in each square of a grid that sinks, every column at its own speed.
float Flakes(vec2 point)
{
    float column = floor(point.x);
    point.y += uTime * (0.3 + 0.35 * fract(column * 0.618));
    vec2 chance = fract(vec2(0.754, 0.569) * (column * 7.3 + floor(point.y) * 3.7));
    float size = 0.025 + 0.03 * chance.y;
    return 1.0 - smoothstep(size * 0.5, size, distance(fract(point), 0.1 + 0.8 * chance));
}

vec4 Shade()
{
    float behindFront = _Radius - length((vUv - _Origin) * _RectSize);
    float ring = _Ring * max(1.0 - abs(behindFront - 30.0) / 70.0, 0.0);
    float snow = 0.8 * _Snow * Flakes(vUv * _RectSize / 190.0);

    vec4 color = Texel(vUv);
    color += vec4(0.66, 0.88, 1.0, 1.0) * _Film * (1.0 - color.a);
    color = mix(color * clamp(behindFront / 60.0, 0.0, 1.0), vec4(1.0), max(ring, snow));
    return color * vColor * _Amount;
}
