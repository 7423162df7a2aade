// A weak signal: lines that waver and tear, colours that drift apart, snow, and a bar that rolls down the screen.
uniform float _TimeX;
uniform float _Distortion; // in screen widths
uniform int _Scale;        // screen pixels to a flake of snow

const float FIELDS_PER_SECOND = 24.0;
const float ROLLS_PER_SECOND = 0.23;

float Noise(vec2 cell, float field) {
    vec3 p = fract(vec3(cell, field) * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}

void main() {
    vec2 cell = floor(gl_FragCoord.xy / float(_Scale));
    float field = floor(_TimeX * FIELDS_PER_SECOND);
    float bar = smoothstep(0.88, 1.0, fract(uv.y + _TimeX * ROLLS_PER_SECOND));

    float waver = 0.15 * sin(cell.y * 0.11 + _TimeX * 5.0);
    float tear = (Noise(vec2(7.0, cell.y), field) - 0.5) * (0.15 + 2.0 * bar);
    vec2 seen = uv + vec2((waver + tear) * _Distortion, 0.0);
    vec3 color = texture(_MainTex, seen).rgb;
    color.r = texture(_MainTex, seen + vec2(0.2 * _Distortion, 0.0)).r;

    float snow = min(_Distortion * (8.0 + 14.0 * bar), 1.0);
    fragColor = vec4(mix(color, vec3(Noise(cell, field)), snow), 1.0);
}
