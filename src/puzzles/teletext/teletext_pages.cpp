/*
 * Holds the table of pages, shows one of them at a time and turns digits into a page number. Typed
 * digits and direct jumps both end in the same pending text, which DoNavigate reads after half a
 * second, so the locks and the error page's block apply to both. While a jump is pending the
 * number keys are ignored, and DoNavigate must run to free them.
 */
#include "puzzles/teletext/teletext_pages.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/utilities/utils.h"

#include <charconv>

namespace veyla::puzzles {
namespace {

constexpr SoundFamily NUMBER_KEY_SOUNDS{"puzzle_tv_boton_", 4};

} // namespace

void PagesPrefabs::CreateArray() {
    array.clear();
    // These are copies, and locking changes only them, so building the table again brings back the
    // locks it began with.
    for (const PagePrefab& page : contentPrefabs)
        array.insert_or_assign(page.pageNumber, page);
}

const PagePrefab* PagesPrefabs::GetPrefabAtPage(int page) const {
    const auto found = array.find(page);
    return found == array.end() ? nullptr : &found->second;
}

void PagesPrefabs::UnlockPage(int pageNumber) {
    if (const auto found = array.find(pageNumber); found != array.end())
        found->second.isLocked = false;
}

void PagesPrefabs::LockPage(int pageNumber) {
    if (const auto found = array.find(pageNumber); found != array.end())
        found->second.isLocked = true;
}

bool PagesPrefabs::PageExist(int page) const {
    const PagePrefab* prefab = GetPrefabAtPage(page);
    return prefab && !prefab->isLocked;
}

bool TeletextContent::NavigateToPage(int page) {
    if (!pagesPrefabs.PageExist(page))
        return false;
    if (currentContentPrefab) {
        // Not every page has such a component: the clocks page, for one, has none.
        if (auto* content = currentContentPrefab->Get<iTeletextContent>())
            content->DestroyTVContent();
        currentContentPrefab->DestroyNow();
    }
    // Each visit builds the page anew, so a riddle opened again draws its right colour again.
    Object& content = World::Instantiate(*holderContent, pagesPrefabs.GetPrefabAtPage(page)->prefab);
    content.SetScale({1, 1});
    content.SetLocalPosition({0, 0});
    currentContentPrefab = content;
    return true;
}

std::string TeletextNavigation::SelectionText(const std::string& pending) {
    constexpr std::size_t DIGITS = 3;
    // A single typed 1 gives 1--, and three or more digits come back unchanged.
    return pending.size() >= DIGITS ? pending : pending + std::string(DIGITS - pending.size(), '-');
}

void TeletextNavigation::OnStart() {
    currentNumber = 0;
    currentPage = HOME_PAGE;
    isPagesBlockedExceptHome = false;
    preferredNavigation = std::to_string(HOME_PAGE);
    SetSelectionText();
    isBlocked = false;
    navigationText->SetColor(HexUtility::hexToColor(COLOR_ACTIVE));
    DoNavigate();
}

void TeletextNavigation::OnNumberButtonClick(int id) {
    if (isBlocked)
        return;
    preferredNavigation += std::to_string(id);
    PlaySound(NUMBER_KEY_SOUNDS.Pick());
    SetSelectionText();
    if (++currentNumber >= maxNumbers) {
        isBlocked = true;
        Start(LoopNavigate());
    }
}

void TeletextNavigation::SetSelectionText() {
    navigationText->SetText(SelectionText(preferredNavigation));
}

Routine TeletextNavigation::LoopNavigate() {
    co_await Seconds(NAVIGATE_DELAY);
    DoNavigate();
}

void TeletextNavigation::DoNavigate() {
    isBlocked = false;
    currentNumber = 0;
    // Two jumps asked for within the half second start two routines: the first to wake opens the
    // later page, and the second finds the text empty and stops here.
    if (preferredNavigation.empty())
        return;
    int page = 0;
    const char* end = preferredNavigation.data() + preferredNavigation.size();
    // The whole text must parse, and 001 gives page 1. This comes before the clear because end
    // points into the text.
    const bool isNumber = std::from_chars(preferredNavigation.data(), end, page).ptr == end;
    preferredNavigation.clear();
    SetSelectionText();
    if (!isNumber || (page != HOME_PAGE && isPagesBlockedExceptHome))
        return;
    if (teletextContent->NavigateToPage(page)) {
        currentPage = page;
        PlaySound(PAGE_SOUND);
    }
    // After a refused page this writes the old number again, as currentPage hasn't changed.
    currentSectionText->SetText("P" + std::to_string(currentPage));
}

// The keys wait for the jump to land, as they do after a third digit.
void TeletextNavigation::GotoPageDirectly(int pageNumber) {
    preferredNavigation = std::to_string(pageNumber);
    isBlocked = true;
    Start(LoopNavigate());
}

} // namespace veyla::puzzles
