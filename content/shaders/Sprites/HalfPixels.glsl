// For art whose pixels are two and a half screen pixels wide, or the like. A screen pixel that an edge runs through
// takes half of each side, so that all art pixels look the same width.

vec4 Premultiplied(vec2 place) {
    vec4 color = texture(_MainTex, place);
    return vec4(color.rgb * color.a, color.a);
}

void main() {
    vec2 across = dFdx(uv) / 4.0;
    vec2 up = dFdy(uv) / 4.0;
    vec4 sum = Premultiplied(uv - across - up) + Premultiplied(uv + across - up) +
               Premultiplied(uv - across + up) + Premultiplied(uv + across + up);
    fragColor = vec4(sum.rgb / max(sum.a, 0.001), sum.a / 4.0) * tint;
}
