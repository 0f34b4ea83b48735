// vData is the burst's time of birth, its seed and its life.
const float Turn = 6.2831853;

// A ring of sparks, each with a tail towards the middle.
float Ring(vec2 point, float sparks, float radius, float age)
{
    float around = (atan(point.y, point.x) + vData.y) / Turn * sparks;
    float chance = fract(sin(mod(floor(around), sparks) * 12.9898 + vData.y + sparks) * 43758.5453);
    float along = length(point) - radius * (0.85 + 0.15 * chance);
    float across = (fract(around) - 0.5) * Turn / sparks * length(point);
    float tail = 0.03 + 0.22 * (1.0 - age);
    float spread = length(vec2(along / (along > 0.0 ? 0.03 : tail), across / 0.026));
    return (1.0 - smoothstep(0.45, 1.0, spread)) * (1.0 - age * 0.5 * (1.0 + sin(uTime * 30.0 + chance * 40.0)) * age);
}

vec4 Shade()
{
    float age = clamp((uTime - vData.x) / vData.z, 0.0, 1.0);
    float radius = 1.0 - pow(1.0 - age, 4.0);
    vec2 point = vUv * 2.0 - 1.0 + vec2(0.0, 0.12 * age * age);
    float sparks = max(Ring(point, 22.0, radius * 0.84, age), Ring(point, 13.0, radius * 0.5, age));
    float flash = max(1.0 - length(point) * 2.5, 0.0) * max(1.0 - age * 5.0, 0.0);
    vec4 color = mix(vec4(vColor.a), vColor, smoothstep(0.0, 0.3, age));
    return color * min(sparks + flash, 1.0) * (1.0 - smoothstep(0.65, 1.0, age));
}
