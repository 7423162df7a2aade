#pragma once

#include "engine/core/component.h"

#include <string>

namespace veyla::story {

class ShowChapterTitle;

/// The chapter title's scene.
class ChapterTitleController : public Singleton<ChapterTitleController> {
public:
    explicit ChapterTitleController(Handle<ShowChapterTitle> card) : showChapterTitleScript(card) {}

    /// Types the title. The transcript and the chat get their line only the first time that a chapter's title plays.
    void SetChapterStart(const std::string& chapterTitle, const std::string& chapterSubTitle, float timeToShow);

private:
    void OnDestroy() override;

    Handle<ShowChapterTitle> showChapterTitleScript;
};

/// The title is typed on a luggage tag, before the pigeonholes of lost property.
void BuildChapterTitleScene(Object& scene);

} // namespace veyla::story
