// The player's brightness. It bends the middle tones and leaves black and white alone, so that lamps do not burn out.
uniform float _BrightnessAmount;
uniform float _SaturationAmount;
uniform float _ContrastAmount;

const vec3 LUMINANCE = vec3(0.2126, 0.7152, 0.0722);

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    color = pow(color, vec3(1.0 / max(_BrightnessAmount, 0.01)));
    color = mix(vec3(dot(color, LUMINANCE)), color, _SaturationAmount);
    fragColor = vec4(mix(vec3(0.5), color, _ContrastAmount), 1.0);
}
