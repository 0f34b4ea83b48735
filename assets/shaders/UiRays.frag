// vData is the rays' strength, their count, their speed and their phase.
vec4 Shade()
{
    vec2 point = vUv * 2.0 - 1.0;
    float fade = clamp(1.0 - length(point), 0.0, 1.0);
    float angle = atan(point.y, point.x) + uTime * vData.z + vData.w;
    float ray = smoothstep(-0.25, 0.35, sin(angle * vData.y));
    return vColor * min(fade * fade * fade + ray * vData.x * fade, 1.0);
}
