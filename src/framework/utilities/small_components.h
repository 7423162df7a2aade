#pragma once

#include "engine/core/component.h"
#include "engine/render/drawable.h"

#include <string>

namespace veyla {

class Text;

/// Activates another object whenever something enters the trigger on its own.
class ObjectTrigger : public Component {
public:
    explicit ObjectTrigger(Handle<Object> objectElement) : objectElement(objectElement) {}

protected:
    void OnCreate() override;
    virtual void OnEntered() { objectElement->SetActive(true); }

    const Handle<Object> objectElement;
};

/// Whenever it is enabled, puts the canvas on its object behind the camera's effects (`linkCamera`) or above them.
class LoadMainCamera : public Component {
public:
    explicit LoadMainCamera(bool linkCamera, bool isUserInterface = false)
        : linkCamera(linkCamera), isUserInterface(isUserInterface) {}

private:
    void OnEnable() override;

    bool linkCamera;
    bool isUserInterface;
};

/// When created, sorts what its object draws.
class SortingLayerExposer : public Component {
public:
    explicit SortingLayerExposer(SortingLayer layer = SortingLayer::DEFAULT, int order = 0)
        : layer(layer), order(order) {}

private:
    void OnCreate() override;

    SortingLayer layer;
    int order;
};

/// When it starts, moves what its object draws to a sorting layer.
class RenderSorter : public Component {
public:
    explicit RenderSorter(SortingLayer layer = SortingLayer::FOREGROUND) : layer(layer) {}

private:
    void OnStart() override;

    SortingLayer layer;
};

/// When it starts, has the text on its object sample its font without smoothing, so that its letters stay as blocky
/// as the pixels around them when they are drawn scaled.
class SetFontFilteringToPoint : public Component {
private:
    void OnStart() override;
};

/// When it starts, plays a state of the animator on its object, or deactivates the object for "None".
class PlayAnimation : public Component {
public:
    explicit PlayAnimation(std::string animationID) : animationID(std::move(animationID)) {}

private:
    void OnStart() override;

    std::string animationID;
};

/// A text whose background takes its width, two frames after each change.
class ResultLabel : public Component {
public:
    ResultLabel(Handle<Text> text, Handle<Object> background, bool isCentred = true)
        : text(text), background(background), isCentred(isCentred) {}

    void SetText(std::string newText);

private:
    Routine FitBackground();

    Handle<Text> text;
    Handle<Object> background;
    bool isCentred;
};

} // namespace veyla
