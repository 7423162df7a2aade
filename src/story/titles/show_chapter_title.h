#pragma once

#include "engine/ui/text.h"
#include "story/titles/sentence_writer.h"

#include <string>

namespace veyla::story {

/// A card on which a title is typed, and then its subtitle. Shown a second time, it types only the title.
class ShowChapterTitle : public Component {
public:
    ShowChapterTitle(Handle<SentenceWriter> titleSentenceWriter, Handle<SentenceWriter> subTitleSentenceWriter);

    void DoShowChapterTitle(const std::string& chapterTitle, const std::string& chapterSubTitle);
    void SetLineSpacing(float spacing);

private:
    void OnCreate() override { Listen(&ShowChapterTitle::OnSentenceUpdateEvent); }
    void OnSentenceUpdateEvent(const SentenceUpdateEvent& event);
    Routine ShowSubTitle();

    Handle<SentenceWriter> titleSentenceWriter;
    Handle<SentenceWriter> subTitleSentenceWriter;
    std::string subTitle;
    bool subTitleShown = false;
};

/// A text with a writer, and a caret of the text's colour.
SentenceWriter& BuildTypedText(Object& parent, std::string name, const Placement& placement, TextSettings settings);

} // namespace veyla::story
