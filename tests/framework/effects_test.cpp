/*
 * Plays the visual effects frame by frame and checks what they leave behind, either in the alpha,
 * colour or sprite of a component or in the pixels of a rendered screenshot. Time moves with the
 * frames that a test runs, so the durations are picked to land halfway through a change or just
 * after its end. The tests that read pixels relaunch the game at a small size through GreyScreen,
 * and objects from before such a launch must not be used again.
 */
#include "engine/core/clock.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/effects/faders.h"
#include "framework/effects/screen_effects.h"
#include "framework/effects/simple_animator.h"
#include "framework/effects/sprite_shading.h"
#include "framework/framework_test.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/skin.h"

#include "engine/render/renderer.h"

namespace veyla {
namespace {

using testing::ElementsAre;

class Effects : public FrameworkTest {
protected:
    /// A small grey screen with a camera to put effects on.
    Object& GreyScreen() {
        Launch(320, 180);
        Camera::Main()->background = Color::Hex(0x808080);
        // The first scene holds a FadeInOnStart, so half a second passes before a test takes its
        // first picture.
        Run(0.5);
        return Camera::Main()->GetObject();
    }

    // Reads the second of a pixel's four bytes, with the rows laid end to end: in a picture 320
    // wide, (160, 90) is pixel 28960 and its green is byte 115841. The point must lie inside the
    // picture.
    static int Green(const Texture& picture, int x, int y) {
        return picture.Pixels()[static_cast<std::size_t>(y * picture.Width() + x) * 4 + 1];
    }

    // Compares byte by byte with no tolerance, so one changed pixel is enough to tell two pictures
    // apart.
    static bool Same(const Texture& one, const Texture& other) {
        return std::ranges::equal(one.Pixels(), other.Pixels());
    }
};

TEST_F(Effects, ASimpleAnimatorShowsItsFramesAndThenStopsOrLoops) {
    const std::vector<Sprite> frames{"ui/icons/up", "ui/icons/right", "ui/icons/down"};
    Object& object = NewObject("Arrow");
    const auto& renderer = object.AddChild("Picture").Add<SpriteRenderer>();
    auto& animator = object.Add<SimpleAnimator>(
        std::vector<SimpleAnimator::Anim>{{"once", frames, 5, false}, {"round", frames}}, true);
    std::vector<int> shown;
    // Connected before the first step, so the frame 0 of the automatic start is heard too.
    animator.frameChanged.Connect(&object, [&](int frame) { shown.push_back(frame); });

    // At 5 frames a second each sprite stays for 0.2 s, so 0.3 s falls in the middle of the second
    // one.
    Run(0.3);
    EXPECT_EQ(renderer.GetSprite(), frames[1]);
    Run(1);
    EXPECT_TRUE(animator.IsDone());
    EXPECT_EQ(renderer.GetSprite(), frames[2]);

    animator.Play("round");
    // Neither the unknown name nor index 2 of a list of two stops "round"; each logs one error.
    animator.Play("absent");
    animator.PlayByIndex(2);
    EXPECT_EQ(errors.Take("Arrow: No such animation"), 2);
    Run(0.7);
    // The first three come from "once", the rest from "round", which changes at 0, 0.2, 0.4 and
    // 0.6 s and so has begun again by 0.7 s.
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 0, 1, 2, 0));
}

TEST_F(Effects, AnAnimatorGivenTheFrameTimeOfAnotherChangesFrameWithIt) {
    const std::vector<Sprite> frames{"ui/icons/up", "ui/icons/right", "ui/icons/down"};
    std::vector<double> changes[2];
    std::vector<SimpleAnimator*> animators;
    for (std::vector<double>& times : changes) {
        Object& object = NewObject();
        object.Add<SpriteRenderer>();
        animators.push_back(&object.Add<SimpleAnimator>(std::vector<SimpleAnimator::Anim>{{"steps", frames}}));
        animators.back()->frameChanged.Connect(&object, [&times](int) { times.push_back(Clock::Time()); });
    }
    animators[0]->Play("steps");
    Run(0.1);
    animators[1]->Play("steps");
    Step();
    // Started 0.1 s apart, the two would change half a frame's time out of step; sharing the due
    // time brings them together.
    animators[1]->SetNextFrameTime(animators[0]->GetNextFrameTime());
    changes[0].clear();
    changes[1].clear();
    Run(1);
    EXPECT_EQ(changes[0].size(), 5);
    // Both lists hold readings of the same clock, so the times can be compared exactly.
    EXPECT_EQ(changes[1], changes[0]);

    // Stopped, it holds its frame; resumed, it waits a whole frame's time before the next.
    animators[0]->Stop();
    Run(0.5);
    EXPECT_EQ(changes[0].size(), 5);
    animators[0]->Resume();
    // 0.18 s is just short of the 0.2 s that a sprite stays, and the 0.04 s after it goes just
    // past.
    Run(0.18);
    EXPECT_EQ(changes[0].size(), 5);
    Run(0.04);
    EXPECT_EQ(changes[0].size(), 6);
}

TEST_F(Effects, ASpriteIsShownAndHiddenInItsOwnColour) {
    auto& sprite = NewObject().Add<SpriteRenderer>();
    sprite.SetColor(Color::Hex(0xC04020));
    auto& shown = sprite.GetObject().Add<ShowHideSpriteRenderer>();
    shown.AutoHide();
    // Hiding touches the alpha alone; the red, green and blue stay as they were set.
    EXPECT_EQ(sprite.GetColor(), Color::Hex(0xC04020).WithAlpha(0));
    for (const auto& [change, alpha] :
         {std::pair{&ShowHideSpriteRenderer::Show, 1.0f}, {&ShowHideSpriteRenderer::Hide, 0.0f}}) {
        (shown.*change)();
        // A quarter of a second is about the middle of the fade. The wide tolerance asks only that
        // it is under way, whatever its curve, and the next 0.27 s carry it past its end.
        Run(0.25);
        EXPECT_NEAR(sprite.Alpha(), 0.5f, 0.3f);
        Run(0.27);
        EXPECT_EQ(sprite.GetColor(), Color::Hex(0xC04020).WithAlpha(alpha));
    }
}

TEST_F(Effects, ALoadingTextFadesThereAndBackForEver) {
    Text& text = AddText(NewCanvas(), "Tap", {});
    text.GetObject().Add<UITextFader>(0.2f, 0.8f);
    Step();
    // Each fade takes 0.8 s, so 0.4 s in, the alpha is near 0.6, halfway between 0.2 and 1, in
    // both directions.
    for (const float alpha : {0.2f, 1.0f, 0.2f, 1.0f}) {
        Run(0.4);
        EXPECT_NEAR(text.Alpha(), 0.6f, 0.25f);
        Run(0.4);
        EXPECT_NEAR(text.Alpha(), alpha, 0.05f);
    }
}

TEST_F(Effects, ASpriteSwingsEvenly) {
    auto& sprite = NewObject().Add<SpriteRenderer>();
    sprite.GetObject().Add<SpriteAlphaOscillator>();
    // The swing is linear and takes 5 s each way between 1 and 0.5, so every 2.5 s moves the alpha
    // by a quarter.
    for (const float alpha : {0.75f, 0.5f, 0.75f, 1.0f}) {
        Run(2.5);
        EXPECT_NEAR(sprite.Alpha(), alpha, 0.01f);
    }
}

TEST_F(Effects, AnEasedPulseKeepsTurningAtAnySpeed) {
    for (const float speed : {0.1f, 0.7f, 3.0f}) {
        Image& image = AddImage(NewCanvas(), "Image", {});
        image.GetObject().Add<ImageAlphaOscillator>(Oscillation{.speed = speed});
        int turns = 0;
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            // Waits for exactly 0.5 while the count is even and exactly 1 while it is odd. An end
            // held for several frames thus counts once, and a pulse that overshot or stopped short
            // of an end would stall the count.
            turns += image.Alpha() == (turns % 2 == 0 ? 0.5f : 1) ? 1 : 0;
        }
        EXPECT_GE(turns, 4) << speed;
    }
}

TEST_F(Effects, TheDeathTextComesUpAndThenPulses) {
    Text& text = AddText(NewCanvas(), "Death", {});
    text.SetEnabled(false);
    text.GetObject().Add<TextFader>(0.2f);
    Run(1);
    EXPECT_FALSE(text.IsEnabled());
    TriggerEvent(KillSceneStartEvent{});
    // The event acts within TriggerEvent, so the text is enabled and still at alpha 0 before any
    // frame has run.
    EXPECT_TRUE(text.IsEnabled());
    EXPECT_EQ(text.Alpha(), 0);
    Run(0.83);
    EXPECT_NEAR(text.Alpha(), 1, 0.021f);
    // A second event must not start the rise again: 0.67 s later the text is at the low end of its
    // pulse, and after as long again it is back near the top.
    TriggerEvent(KillSceneStartEvent{});
    Run(0.67);
    EXPECT_NEAR(text.Alpha(), 0.2f, 0.021f);
    Run(0.67);
    EXPECT_GT(text.Alpha(), 0.9f);
}

TEST_F(Effects, AGroupFadesOnlyOnceAndAnImageAtEveryEnabling) {
    Image& image = AddImage(NewCanvas(), "Image", {});
    Object& object = image.GetObject();
    const auto& group = object.Add<CanvasGroup>();
    object.Add<FadeCanvasGroup>();
    object.Add<FadeInOnEnable>(image);
    EXPECT_EQ(group.Alpha(), 0);
    Run(0.6);
    EXPECT_EQ(image.Alpha(), 1);
    object.SetActive(false);
    object.SetActive(true);
    // Switching the object off and on restarts the image's fade from 0 at once, while the group
    // keeps the 1 it has reached.
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(image.Alpha(), 0);
}

TEST_F(Effects, TheShutdownFoldsThePictureToALineAndIsBlackAfterASecond) {
    auto& shutdown = GreyScreen().Add<ShutdownEffect>();
    const Texture before = Renderer::Screenshot();
    shutdown.DoShutdown();
    Run(0.5);
    const Texture line = Renderer::Screenshot();
    // The folded line is brighter than the grey of 128 that it came from, while a row well away
    // from it is already black.
    EXPECT_GT(Green(line, 160, 90), 240);
    EXPECT_LT(Green(line, 160, 30), 5);
    Run(0.55);
    EXPECT_EQ(Green(Renderer::Screenshot(), 160, 90), 0);
    // The effect takes its own flag back when it is done, but the screen stays black until
    // ClearScreen.
    EXPECT_FALSE(shutdown.doShutdown);
    shutdown.ClearScreen();
    EXPECT_TRUE(Same(Renderer::Screenshot(), before));

    // Both at once: the shutdown's step comes first, so the start still has something to take back.
    auto& both = GreyScreen().Add<ShutdownEffect>(2.0f, 1.0f);
    both.doShutdown = true;
    both.doStart = true;
    Step();
    // In one frame the shutdown adds 2/60 and the start takes 1/60 back. Progress is still above
    // 0, so the start has not finished.
    EXPECT_NEAR(both.progress, 1.0f / 60, 0.0001f);
    EXPECT_TRUE(both.doStart);
}

TEST_F(Effects, TheTubeHasScanLinesAndTheStaticMoves) {
    Object& camera = GreyScreen();
    auto& tube = camera.Add<CRTEffect>(CRTSettings{.scanlineDarkness = 0.5f});
    const Texture lined = Renderer::Screenshot();
    // Three neighbouring rows hold both a dark and a light one wherever the pattern begins. Given
    // a braced list, std::minmax returns values, so nothing here refers to a temporary.
    const auto [dark, light] = std::minmax({Green(lined, 160, 90), Green(lined, 160, 91), Green(lined, 160, 92)});
    EXPECT_NEAR(2 * dark, light, 3);

    // The phosphor mask keeps to whole art pixels: a column of three for each, once they are wide enough.
    for (const auto& [spriteScale, maskScale] : {std::pair{2, 1}, {3, 1}, {5, 1}, {6, 2}, {9, 3}}) {
        NewObject().Add<PerfectPixel>(PixelScaleSettings{.spriteScale = spriteScale});
        // The scale is a third of spriteScale rounded down, but at least 1: 2 gives 1 rather than
        // 0, 5 gives 1 and 6 gives 2.
        EXPECT_EQ(tube.EffectMaterial()->Get("_Scale")->x, maskScale) << spriteScale;
    }

    // With the tube off, a difference between the next two pictures comes from the static.
    tube.SetEnabled(false);
    camera.Add<TVStaticEffect>();
    Step();
    const Texture first = Renderer::Screenshot();
    Step(3);
    EXPECT_FALSE(Same(Renderer::Screenshot(), first));
}

TEST_F(Effects, TheGlintCrossesASpriteWhereverItLiesInItsAtlas) {
    GreyScreen();
    auto& sprite = NewObject().Add<SpriteRenderer>();
    sprite.GetObject().Add<SpriteUVToShader>();
    for (const char* name : {"ui/skin/panel", "ui/skin/dialog"}) {
        sprite.SetSprite(name);
        Step();
        for (const float sweep : {0.0f, 0.5f, 1.0f}) {
            sprite.material->Set("_Sweep", sweep);
            // The middle pixel may be bright only at the half of the sweep. Both sprites must give
            // the same answer, so the sweep has to be measured within the sprite and not across
            // its atlas.
            EXPECT_EQ(Green(Renderer::Screenshot(), 160, 90) > 128, sweep == 0.5f) << name << " at " << sweep;
        }
    }
}

} // namespace
} // namespace veyla
