// A picture tube: columns of red, green and blue phosphor, dark scan lines and dim corners.
uniform float _VertsColor1;   // what a column leaves of the next colour
uniform float _VertsColor2;   // and of the one after
uniform float _Contrast;
uniform float _Brightness;
uniform float _ScanlineColor; // what a scan line leaves of the picture
uniform int _Scale;           // screen pixels to a column

const float CORNER_SHADE = 0.5;

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    color = (color - 0.5) * (1.0 + _Contrast) + 0.5 + _Brightness;

    vec2 cell = mod(floor(gl_FragCoord.xy / float(_Scale)) + 0.5, 3.0);
    vec3 mask = vec3(1.0, _VertsColor1, _VertsColor2);
    color *= cell.x < 1.0 ? mask : cell.x < 2.0 ? mask.brg : mask.gbr;
    color *= cell.y < 1.0 ? _ScanlineColor : 1.0;

    vec2 fromCentre = uv - 0.5;
    fragColor = vec4(color * (1.0 - CORNER_SHADE * dot(fromCentre, fromCentre)), 1.0);
}
