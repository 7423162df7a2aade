/*
 * Puts a flipbook cat into the room in a randomly drawn idle, if the story says that it is with
 * her and its name is a known one, and hides it otherwise. The drawn number picks both the place
 * and the sequence, so the two agree.
 */
#include "scenes/cat/cat_controller.h"

#include "engine/animation/flipbook.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/cat/cat_animation.h"
#include "scenes/story_facts.h"

namespace veyla::scenes {

namespace {

constexpr const char* CAT_TAG = "cat";

constexpr std::array<Vec2, CatRoomPositions::IDLE_COUNT> POSITIONS{{
    {6.5f, 22.7f},
    {-62.5f, -0.3f},
    {36, -14.3f},
    {30.5f, -8.3f},
    {-65.5f, 2.7f},
    {-33.5f, -7},
    {-26.5f, 22.5f},
    {8.5f, 20.7f},
}};

std::string IdleId(int number) {
    return "IDLE_" + std::to_string(number);
}

} // namespace

Vec2 CatRoomPositions::GetPosition(std::string_view idleID) {
    // The loop ends before the last number, since "IDLE_8" gets the last place through the
    // fallback.
    for (int number = 1; number < IDLE_COUNT; ++number)
        if (idleID == IdleId(number))
            return POSITIONS[number - 1];
    return POSITIONS.back();
}

void CatController::OnStart() {
    const Handle<Object> cat = World::FindWithTag(CAT_TAG);
    if (!cat)
        return;
    const std::string name = TextInStory(CAT_NAME_VARIABLE);
    cat->SetActive(IsTrueInStory(CAT_WITH_HER_VARIABLE) && std::ranges::count(CAT_NAMES, name) > 0);
    if (!cat->IsActiveSelf())
        return;

    // The upper bound itself isn't drawn, hence the + 1. A 3 for "Zidar" gives the place {36,
    // -14.3} and the sequence "IDLE_3_Zidar".
    const std::string idle = IdleId(Random::Range(1, CatRoomPositions::IDLE_COUNT + 1));
    cat->SetLocalPosition(CatRoomPositions::GetPosition(idle));
    auto* flipbook = cat->Get<Flipbook>();
    flipbook->SetSequence(idle + "_" + name);
    flipbook->Play();
}

void BuildFlipbookCat(Object& parent, int sortingOrder) {
    Object& cat = parent.AddChild("Cat");
    cat.SetTag(CAT_TAG);
    cat.Add<SpriteRenderer>(Sprite(), SortingLayer::DEFAULT, sortingOrder);
    cat.Add<Flipbook>("cats/idles");
    parent.Add<CatController>();
}

} // namespace veyla::scenes
