// A slanting band of lamplight that crosses a sprite, in whole art pixels, wherever the sprite lies in its atlas.
uniform vec4 _SpriteUV; // the sprite's size, then its offset, in fractions of the atlas
uniform float _Res;     // the atlas's width in pixels
uniform float _Sweep;   // 0 is off the left side and 1 off the right

const vec3 LAMPLIGHT = vec3(1.0, 0.96, 0.85);
const float HALF_WIDTH = 3.0; // art pixels

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    vec2 atlas = vec2(_Res, float(textureSize(_MainTex, 0).y));
    vec2 size = _SpriteUV.xy * atlas;
    vec2 pixel = floor((uv - _SpriteUV.zw) * atlas);

    float band = mix(-HALF_WIDTH - 1.0, size.x + size.y + HALF_WIDTH, _Sweep);
    float away = abs(pixel.x + pixel.y - band);
    float light = away < HALF_WIDTH / 2.0 ? 0.7 : away < HALF_WIDTH ? 0.3 : 0.0;
    fragColor = vec4(mix(color.rgb, LAMPLIGHT, light), color.a);
}
