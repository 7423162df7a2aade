#pragma once

#include "engine/render/sprite.h"
#include "framework/events/event_manager.h"
#include "puzzles/compass/compass_rules.h"

#include <array>
#include <map>
#include <vector>

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

/// Which ring an event comes from: the base or the inner ring.
enum class ROTATOR_ID { RULE = 0, CIRCLE = 1 }; // NOLINT(readability-identifier-naming)

/// A ring has turned.
struct RotatorEvent : GameStandardEvent {
    RotatorEvent(ROTATOR_ID senderID, float rotationPart, float rotationDegrees, float angleDifference,
                 int diffAnglePart)
        : rotationPart(rotationPart), rotationDegrees(rotationDegrees), angleDifference(angleDifference),
          diffAnglePart(diffAnglePart), senderID(senderID) {}

    /// The ring's step after the move.
    float rotationPart;
    float rotationDegrees;
    float angleDifference;
    /// Steps since the ring's last rest: +1 or -1 for a gamepad step.
    int diffAnglePart;
    ROTATOR_ID senderID;
};

/// A ring has come to rest.
struct RotatorStoppedEvent : GameStandardEvent {
    explicit RotatorStoppedEvent(ROTATOR_ID senderID) : senderID(senderID) {}

    ROTATOR_ID senderID;
};

/// Turns a ring by the pointer on its touch area, or a step at a time by the gamepad. It turns its parent, which
/// carries the touch area; the ring's picture is drawn elsewhere.
class RotatorController : public Component {
public:
    explicit RotatorController(ROTATOR_ID senderID, bool isParentAffected = true)
        : isParentAffected(isParentAffected), senderID(senderID) {}

    /// A gamepad step: a move and a rest in one.
    void AddExternalRotation(float angleVariation);
    /// Takes the step again from the turned object, after the other ring has carried it.
    void ForcedStopRotation();
    int GetAnglePart() const { return anglePart; }
    float GetAngleDestination() const { return angleDestination; }
    ROTATOR_ID SenderID() const { return senderID; }
    Object& MasterTransform() const { return *masterTransform; }

private:
    void OnCreate() override;
    void OnPressed();
    void OnDragged();
    void OnReleased();
    /// The pointer's angle round the turned object, in degrees.
    float GetAngleLookingAt(Vec2 screenPosition) const;
    void RotateTo(float toAngle);
    void StopRotation();

    float originalAngle = 0;
    float originalMouseAngle = 0;
    float angleDestination = 0;
    Vec2 originalMousePosition{0, 0};
    bool isParentAffected;
    ROTATOR_ID senderID;
    int anglePart = 0;
    int prevAnglePart = 0;
    Handle<Object> masterTransform;
};

/// The 32 pictures of a ring, one for each step.
struct RotationImage32Angles {
    std::vector<Sprite> images;

    Sprite GetSpriteAtAngle(int step) const { return images.at(compass::PictureIndex(step)); }
};

struct CompassSpritelights {
    Sprite imageOff;
    Sprite imageYellow;
    Sprite imageGreen;
    Sprite imageRed;
};

/// The four lamps on the base, which count the confirmations of a set and show how it went.
class CompassLightController : public Component {
public:
    CompassLightController(std::array<Handle<SpriteRenderer>, 4> lights, CompassSpritelights spriteLights);

    /// Places the lamps round the dial for a base step, a quarter turn apart.
    void SetAngle(int anglePart);
    /// Lights lamp `position`, 1 to 4, yellow.
    void AddLight(int position);
    void DoWin() { ShowAll(spriteLights.imageGreen); }
    void DoFail() { ShowAll(spriteLights.imageRed); }
    void DoReset() { ShowAll(spriteLights.imageOff); }

private:
    void OnCreate() override { SetAngle(0); }
    void ShowAll(const Sprite& sprite);

    CompassSpritelights spriteLights;
    std::array<Handle<SpriteRenderer>, 4> imagesList;
    int totalLights = 4;
};

/// One line printed on the map: plain, and highlighted while the base runs along it.
class CompassLine : public Component {
public:
    static constexpr float SPEED = 0.5f;

    CompassLine(Handle<SpriteRenderer> normalLine, Handle<SpriteRenderer> highlightedLine);

    /// Highlights it for a non-zero alpha and returns it to plain for 0, always over SPEED.
    void DOFade(float alphaDest, float speed);
    void SetSprite(Sprite newSprite);
    const Sprite& NormalLineSprite() const { return normalLineSprite; }
    const SpriteRenderer& Highlighted() const { return *highlightedLine; }
    const SpriteRenderer& Normal() const { return *normalLine; }

private:
    void OnCreate() override;

    Handle<SpriteRenderer> normalLine;
    Handle<SpriteRenderer> highlightedLine;
    Sprite normalLineSprite;
};

/// The map's six lines, numbered 1 to 6 in order, of which the one along the base is highlighted.
class CompassLinesController : public Component {
public:
    CompassLinesController(std::vector<Handle<CompassLine>> compasLines, std::vector<Sprite> redLines);

    void OnChangeCompass(float newRotation);
    /// Every line drawn in red, for the blue poster.
    void DoRedLines();
    /// 1 to 6, or 0 when none is highlighted.
    int CurrentLine() const;
    const std::vector<Handle<CompassLine>>& Lines() const { return compasLines; }

private:
    void OnCreate() override;

    std::vector<Sprite> redLines;
    std::vector<Handle<CompassLine>> compasLines;
    int totLines = 0;
    float intialAlpha = 0;
    Handle<CompassLine> currentLine;
};

struct CompassDialParts {
    Handle<RotatorController> baseRotator;
    Handle<RotatorController> coronaRotator;
    RotationImage32Angles coronaImages;
    RotationImage32Angles coronaInteriorImages;
    Handle<SpriteRenderer> coronaExteriorImage;
    Handle<SpriteRenderer> coronaInteriorImage;
    /// Turned to the base's angle.
    Handle<Object> backgroundHolder;
    /// Turned to the inner ring's step; the inner ring's rotator turns it.
    Handle<Object> interactiveCircleHolder;
    Handle<CompassLightController> compassLightController;
    Handle<CompassLinesController> compassLinesController;
};

/// Ties the rings to their pictures, the lamps and the map's lines.
class CompassController : public Singleton<CompassController> {
public:
    static constexpr float CENTER_SOUND_SECONDS = 0.3f;
    static constexpr float ROTATION_SOUND_SECONDS = 0.5f;

    explicit CompassController(CompassDialParts parts) : parts(std::move(parts)) {}

    /// The inner ring's visible step, which a confirmation records.
    float coronaInteriorRotation = 0;

    const CompassDialParts& Parts() const { return parts; }

private:
    void OnCreate() override;
    void OnRotatorEvent(const RotatorEvent& event);
    void OnRotatorStoppedEvent(const RotatorStoppedEvent& event);
    void updateCircleImage(float rotationPart);
    void updateRuleImage(float rotationPart, int diffAnglePart, float rotationDegrees);
    void OnCompassCenterSoundFXFinished() { compassCenterSoundFXPlaying = false; }
    void OnCompassRotationSoundFXFinished() { compassSoundFXPlaying = false; }

    CompassDialParts parts;
    float currentRotationPart = -1000;
    float currentCircleRotationPart = -1000;
    bool compassCenterSoundFXPlaying = false;
    bool compassSoundFXPlaying = false;
};

} // namespace veyla::puzzles
