#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "puzzles/furnace/furnace_code.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace veyla {
class SpriteAlphaOscillator;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles {

/// The iron gate over the furnace's mouth, which slides up and drops shut.
class CompuertaFurnaceController : public Component {
public:
    // Heights of the gate in its place.
    float compuertaClosedY = 21;
    float compuertaDownY = -2;
    float compuertaOpenY = 107;
    static constexpr float SPEED = 1;
    /// When the fallen gate's second tween begins.
    static constexpr float WIN_FALL_DELAY = 0.75f;

    explicit CompuertaFurnaceController(Handle<SpriteRenderer> compuertaFurnace) : compuertaFurnace(compuertaFurnace) {}

    /// Up, and down again with a bounce.
    void DoOpen();
    void DoMove() { DoOpen(); }
    /// Up, and then it falls below its frame for good.
    void DoWin();

private:
    Handle<SpriteRenderer> compuertaFurnace;
};

/// A picture for each place of the marks.
struct OutputFurnaceImpages {
    Sprite cuadrante1;
    Sprite cuadrante2;
    Sprite cuadrante3;
    Sprite cuadrante4;
    Sprite cuadrante5;

    /// 1 to 4 give their own; 5 and any other number the fifth.
    Sprite GetImage(int cuadrante) const;
};

/// The dial on which the furnace answers: five places, filled in the order of the sorted marks.
class OutputFurnaceController : public Component {
public:
    struct Place {
        Handle<SpriteRenderer> sprite;
        Handle<SpriteAlphaOscillator> oscillator;
    };

    OutputFurnaceController(std::array<Place, FURNACE_SLOTS> resultPieces, OutputFurnaceImpages greenImages,
                            OutputFurnaceImpages redImages)
        : resultPieces(resultPieces), greenImages(std::move(greenImages)), redImages(std::move(redImages)) {}

    /// Steady green for a right slot, blinking green for a symbol that is elsewhere, red for one that is not there.
    void RenderResult(const FurnaceMarks& resultList);
    /// Hides the five marks.
    void Clear();

    const Place& PlaceAt(int index) const { return resultPieces.at(index); }

private:
    void OnStart() override;

    std::array<Place, FURNACE_SLOTS> resultPieces;
    OutputFurnaceImpages greenImages;
    OutputFurnaceImpages redImages;
    int totalPieces = 0;
};

/// One lamp of the tries.
class FurnaceMovement : public Component {
public:
    static constexpr float SPEED = 0.5f;

    FurnaceMovement(Handle<SpriteRenderer> sp, Sprite redImage, Sprite greenImage)
        : sp(sp), redImage(std::move(redImage)), greenImage(std::move(greenImage)) {}

    /// Comes on and fades in.
    void Show();
    /// Fades out, and then is off with its normal look.
    void Hide();
    /// "red" gives the red look, anything else the green one.
    void ChangeColor(std::string_view newColor);

private:
    void OnStart() override;

    Handle<SpriteRenderer> sp;
    Sprite redImage;
    Sprite greenImage;
    Sprite yellowImage;
};

/// The lamps that count the tries.
class FurnaceMovements : public Component {
public:
    static constexpr float CLEAR_DELAY = 2;

    explicit FurnaceMovements(std::vector<Handle<FurnaceMovement>> furnaceMovementArray)
        : furnaceMovementArray(std::move(furnaceMovementArray)),
          totalMovements(static_cast<int>(this->furnaceMovementArray.size())) {}

    /// Lights the next lamp, if there is one left.
    void AddMovement();
    void ChangeColors(std::string_view color);
    /// Every lamp fades out.
    void Clear();
    /// All red, and out 2 s later.
    void DoLoose();
    void DoWin() { ChangeColors("green"); }

    int CurrentMovement() const { return currentMovement; }

private:
    std::vector<Handle<FurnaceMovement>> furnaceMovementArray;
    int currentMovement = 0;
    int totalMovements;
};

/// The burner, which comes up in three steps when the furnace is lit.
class PuzzleFurnaceMotor : public Component {
public:
    static constexpr float FADE_SPEED = 1;
    static constexpr float THIRD_STEP_DELAY = 1;
    static constexpr float FOURTH_STEP_DELAY = 5;

    explicit PuzzleFurnaceMotor(std::array<Handle<SpriteRenderer>, 4> images) : images(images) {}

    void DoWin();
    /// Since the first step.
    bool IsLit() const;

private:
    void OnStart() override;
    void LightUp(int image);

    /// furnaceMotorImage1 to furnaceMotorImage4.
    std::array<Handle<SpriteRenderer>, 4> images;
};

/// Marks a coal; it has no behaviour.
class PiezaCarbon : public Component {};

/// Pours coal into the lit furnace.
class CarbonController : public Component {
public:
    float yInitial = 220;
    float yFinal = 71;
    float xMin = -100;
    float xMax = 94;
    int maxCarbons = 50;
    float minWait = 0.05f;
    float maxWait = 0.1f;
    float minSpeed = 0.25f;
    float maxSpeed = 0.75f;
    int maxCarbonsCreatedAtOnce = 35;
    static constexpr float ENVELOPE_DELAY = 0.35f;
    /// The chance, in percent, that a coal falls in glowing.
    static constexpr int GLOWING_CHANCE = 50;

    /// Makes a coal under the given object.
    using Prefab = std::function<Object&(Object& parent)>;

    CarbonController(Prefab carbonPrefab, Handle<Object> envelope, std::vector<Sprite> carbonImages)
        : carbonPrefab(std::move(carbonPrefab)), envelope(envelope), carbonImages(std::move(carbonImages)) {}

    void CreateCoals();
    void createCarbons(int totalCarbons); // NOLINT(readability-identifier-naming)

    int CurrentCarbons() const { return currentCarbons; }
    bool IsCreationAllowed() const { return creationAllowed; }

private:
    void OnStart() override { DrawWait(); }
    void OnUpdate() override;
    void DrawWait();

    Prefab carbonPrefab;
    Handle<Object> envelope;
    std::vector<Sprite> carbonImages;
    int currentCarbons = 0;
    float currTime = 0;
    float maxTime = 0;
    bool creationAllowed = false;
};

/// Hides a furnace object until the story has lit the furnace.
class FurnaceController : public Component {
public:
    static constexpr std::string_view FURNACE_ON_VARIABLE = "$furnaceOn";

    explicit FurnaceController(Handle<Object> furnaceGameObject) : furnaceGameObject(furnaceGameObject) {}

private:
    void OnStart() override;

    Handle<Object> furnaceGameObject;
};

} // namespace veyla::puzzles
