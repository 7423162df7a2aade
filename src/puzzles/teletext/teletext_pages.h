#pragma once

#include "engine/core/component.h"

#include <map>
#include <string>
#include <vector>

namespace veyla {
class Text;
}

namespace veyla::puzzles {

/// What every page's content does as it leaves the screen.
class iTeletextContent { // NOLINT(readability-identifier-naming)
public:
    virtual ~iTeletextContent() = default;
    /// Just before the content is taken off the screen.
    virtual void DestroyTVContent() = 0;
};

/// Builds a page's content under the screen.
using PageTemplate = Object& (*)(Object& parent);

struct PagePrefab {
    PageTemplate prefab = nullptr;
    int pageNumber = 0;
    bool isLocked = false;
};

/// The television's pages.
struct PagesPrefabs {
    std::vector<PagePrefab> contentPrefabs;
    /// By page number; of two entries with one number, the later wins.
    std::map<int, PagePrefab> array;

    void CreateArray();
    /// Null for a page that is not in the table.
    const PagePrefab* GetPrefabAtPage(int page) const;
    /// These do nothing for a page that is not in the table.
    void UnlockPage(int pageNumber);
    void LockPage(int pageNumber);
    /// In the table and open.
    bool PageExist(int page) const;
};

/// The screen, which shows one page's content at a time.
class TeletextContent : public Singleton<TeletextContent> {
public:
    TeletextContent(PagesPrefabs pagesPrefabs, Handle<Object> holderContent)
        : pagesPrefabs(std::move(pagesPrefabs)), holderContent(holderContent) {}

    /// True when the page was shown; a page that is missing or locked leaves the screen as it was.
    bool NavigateToPage(int page);
    void UnlockPage(int pageNumber) { pagesPrefabs.UnlockPage(pageNumber); }
    void LockPage(int pageNumber) { pagesPrefabs.LockPage(pageNumber); }
    bool IsLocked(int pageNumber) const { return !pagesPrefabs.PageExist(pageNumber); }
    Handle<Object> CurrentContent() const { return currentContentPrefab; }

private:
    void OnCreate() override { pagesPrefabs.CreateArray(); }

    PagesPrefabs pagesPrefabs;
    Handle<Object> currentContentPrefab;
    Handle<Object> holderContent;
};

/// The page entry: three digits typed on the remote open a page half a second later.
class TeletextNavigation : public Singleton<TeletextNavigation> {
public:
    static constexpr int HOME_PAGE = 100;
    static constexpr const char* COLOR_ACTIVE = "#00FE00";
    static constexpr float NAVIGATE_DELAY = 0.5f;
    static constexpr const char* PAGE_SOUND = "puzzle_tv_change";

    TeletextNavigation(Handle<Text> navigationText, Handle<Text> currentSectionText,
                       Handle<TeletextContent> teletextContent)
        : navigationText(navigationText), currentSectionText(currentSectionText), teletextContent(teletextContent) {}

    /// The digits typed so far, each hyphen a digit still to come.
    static std::string SelectionText(const std::string& pending);

    void OnNumberButtonClick(int id);
    void SetSelectionText();
    void DoNavigate();
    /// Through the same checks as a typed number, half a second from now.
    void GotoPageDirectly(int pageNumber);

    int CurrentPage() const { return currentPage; }
    const std::string& PendingText() const { return preferredNavigation; }
    bool IsBlocked() const { return isBlocked; }
    /// While it is set, only the home page opens.
    bool isPagesBlockedExceptHome = false;

private:
    void OnStart() override;
    Routine LoopNavigate();

    int currentNumber = 0;
    int maxNumbers = 3;
    std::string preferredNavigation;
    bool isBlocked = false;
    int currentPage = HOME_PAGE;
    Handle<Text> navigationText;
    Handle<Text> currentSectionText;
    Handle<TeletextContent> teletextContent;
};

} // namespace veyla::puzzles
