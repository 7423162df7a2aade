/*
 * Turns a clock made of digit pictures back into text by matching sprites against the digit
 * frames.
 */
#include "support/clock_reading.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <map>

namespace veyla {

std::string ReadClock(const Object& face) {
    const std::vector<Sprite> numbers = Sprite::Frames("clock/face/digit");
    // Sorted by x, so the text reads left to right whatever order the children come in.
    std::map<float, char> characters;
    for (const Object* picture : face.Children()) {
        const Image* image = picture->Get<Image>();
        const auto number =
            std::ranges::find(numbers, image ? image->GetSprite() : picture->Get<SpriteRenderer>()->GetSprite());
        // The fourth frame gives '3', and a sprite that is no digit counts as the separator.
        const char shown = number == numbers.end() ? ':' : static_cast<char>('0' + (number - numbers.begin()));
        characters[picture->LocalPosition().x] = picture->IsActive() ? shown : ' ';
    }
    std::string text;
    for (const auto& [x, character] : characters) {
        text += character;
    }
    return text;
}

} // namespace veyla
