// A television being switched off: the picture folds into a bright line, the line draws in to a dot, and the dot dies.
uniform float _Progress;

const vec3 PHOSPHOR = vec3(0.85, 1.0, 0.92);
const float LINE_HALF_HEIGHT = 2.0; // pixels

void main() {
    float folded = smoothstep(0.0, 0.45, _Progress);
    float drawnIn = smoothstep(0.42, 0.75, _Progress);
    float alive = 1.0 - smoothstep(0.75, 1.0, _Progress);

    vec2 fromCentre = (uv - 0.5) * _ScreenSize;
    vec2 halfSize = mix(_ScreenSize / 2.0, vec2(LINE_HALF_HEIGHT), vec2(drawnIn, folded));
    vec3 picture = texture(_MainTex, 0.5 + 0.5 * fromCentre / halfSize).rgb;
    picture = mix(picture * (1.0 + folded), PHOSPHOR, folded * folded * folded);

    float outside = length(max(abs(fromCentre) - halfSize, 0.0));
    vec3 halo = PHOSPHOR * 0.45 * folded * exp(-outside / (_ScreenSize.y * 0.02));
    fragColor = vec4((outside > 0.0 ? halo : picture) * alive, 1.0);
}
