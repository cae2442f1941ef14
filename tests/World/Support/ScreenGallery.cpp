/*
 * Lets a test show its screens in several sizes and languages, keep pictures of them and check
 * them by machine. A test sizes the screen for its showing, opens a page, then saves a picture and
 * runs the checks on it. The checks report through gtest's non-fatal failures, so they go on after
 * a finding and one run can name several texts, buttons and rectangles. The page name leads each
 * message and stands in the picture's file name, which ties a failure to what a person sees.
 */
#include "tests/World/Support/ScreenGallery.h"

#include "Engine/Application.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "tests/Shell/Support/FingerSizes.h"
#include "tests/Shell/Support/TextSizes.h"
#include "tests/Shell/Support/UnansweredButtons.h"
#include "tests/Shell/Support/UntranslatedTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace Saltwake::World {

using namespace Engine;

// gtest takes only letters, digits and underscores in a parameter's name and wants the names of a
// suite to differ, so neither the separators nor a Language may bring in a dash or a dot.
std::string NameOf(const Showing& showing) {
    return fmt::format("{}x{}_{}", showing.Width, showing.Height, showing.Language);
}

const std::vector<Showing>& StandardShowings() {
    // Built on the first call and kept, so the returned reference stays good for the rest of the
    // run.
    static const std::vector<Showing> showings{{1280, 720, "en"}, {1280, 720, "ru"},  {1024, 768, "en"},
                                               {1024, 768, "ru"}, {2560, 1080, "en"}, {2560, 1080, "ru"}};
    return showings;
}

const std::vector<Showing>& TallAndWideShowings() {
    static const std::vector<Showing> showings{{1280, 720, "en"}, {1280, 720, "ru"}, {1280, 960, "en"},
                                               {1280, 960, "ru"}, {1680, 720, "en"}, {1680, 720, "ru"}};
    return showings;
}

void ResizeScreen(const Showing& showing) {
    if (Window* window = Window::Current()) window->Resize(showing.Width, showing.Height);
    else Screen::SetSize(showing.Width, showing.Height);
}

void SaveGalleryPicture(std::string_view prefix, std::string_view page, const Showing& showing) {
    const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
    // The picture goes straight into this folder, so the folder is made first. A folder that is
    // already there is no error.
    std::filesystem::create_directories(folder);
    // Prefix "Character" and page "Upgrade" at {1280, 720, "ru"} give
    // "Character_Upgrade_1280x720_ru.png".
    Graphics::Instance().Screenshot().SavePng(folder /
                                              fmt::format("{}_{}_{}.png", prefix, page, NameOf(showing)));
}

void ExpectFitsTheScreen(std::string_view page, const Showing& showing, const SceneObject& root) {
    // This search takes no root, so a text elsewhere on the screen can fail the page too; the
    // checks below start from `root`. GetText is called on a non-const Text while this list holds
    // const ones, hence the cast in the message.
    for (const Text* text : UISystem::Instance().FindOverflowingTexts())
        ADD_FAILURE() << page << ": " << text->GetSceneObject().Path() << " overflows with "
                      << const_cast<Text*>(text)->GetText();
    for (Text* text : Game::FindUntranslatedTexts(root))
        ADD_FAILURE() << page << ": " << text->GetSceneObject().Path() << " reads \"" << text->GetText()
                      << '"';
    for (const Button* button : Game::FindUnansweredButtons(root))
        ADD_FAILURE() << page << ": " << button->GetSceneObject().Path() << " answers no tap";
    const Bounds screen{{}, {showing.Width, showing.Height}};
    for (const UIRect* rect : root.GetComponentsInChildren<UIRect>()) {
        const SceneObject& object = rect->GetSceneObject();
        const Bounds area = rect->WorldBounds();
        // Half a pixel of slack on each side absorbs rounding. On a screen 1280 wide, a rectangle
        // from -0.4 to 1280.4 is tested as 0.1 to 1279.9 and passes, while one that starts at -0.6
        // is tested from -0.1 and fails.
        const bool isShown = screen.Contains(area.min + 0.5f) && screen.Contains(area.max - 0.5f);
        // A mask excuses the rectangle however far it reaches out, as the cards of a scrolled list
        // do.
        EXPECT_TRUE(isShown || object.GetComponentInParent<Mask>())
            << page << ": " << object.Path() << " leaves the screen";
    }
    Game::ExpectFingerSizedControls(page, root);
    Game::ExpectReadableTexts(page, root);
}

void ExpectNoEnglishLeft(std::string_view page, const SceneObject& root,
                         const std::vector<std::string>& kept) {
    // Runs of one or two letters pass, such as the "px" in "56 px"; "Level" does not. Both
    // patterns are static because building a regex is slow and this runs for page after page.
    static const std::regex word("[A-Za-z]{3,}");
    static const std::regex tag("<[^>]*>");
    for (Text* text : root.GetComponentsInChildren<Text>()) {
        if (!text->GetSceneObject().IsActiveInHierarchy()) continue;
        // The tags go first, or the "color" of a "<color=red>" would count as an English word.
        const std::string shown = std::regex_replace(text->GetText(), tag, "");
        // The iterators point into `shown`, so it has to be a named string that outlives the loop.
        for (auto match = std::sregex_iterator(shown.begin(), shown.end(), word);
             match != std::sregex_iterator(); ++match) {
            // The whole run of letters has to equal an entry, case included: with "Sam" in `kept`,
            // "Sam" passes, but "Samuel" and "sam" do not.
            if (std::ranges::find(kept, match->str()) != kept.end()) continue;
            ADD_FAILURE() << page << ": " << text->GetSceneObject().Path() << " still reads \"" << shown
                          << '"';
            // One failure is enough for a text, as its message quotes all of it.
            break;
        }
    }
}

} // namespace Saltwake::World
