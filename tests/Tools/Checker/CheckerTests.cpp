/*
 * Tests the content checker by writing small faulty files next to the game's own content and
 * comparing the problems it reports. The fixture registers a test component and replaces both
 * locales, then a test writes its files and calls ProblemsIn, which runs the whole check and keeps
 * the problems of one place. Most expectations are exact, ordered lists, so an extra problem fails
 * a test just as a missing one does. Several files therefore hold valid entries beside the faulty
 * ones, to show that these pass.
 */
#include "Checker/Rules.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Checker {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives the checker one field of each sort the tests need: a required reference, a list of locale
// keys and an address.
struct Signpost : Component {
    Weak<SceneObject> Board;
    std::vector<std::string> Captions;
    std::string Destination;

    // The Meaning tells the checker what a plain string stands for, so that it can look up the
    // text or the address.
    void Describe(Fields& fields) override {
        fields.Required("Board", Board);
        fields.Optional("Captions", Captions, Meaning::LocaleKey);
        fields.Optional("Destination", Destination, Meaning::Address);
    }
};

class ContentChecker : public EngineTest {
protected:
    // Templates refer to the component by the name registered here. The locales pair up by key:
    // Trial_Both agrees in both languages, while most of the others carry one fault each for
    // LanguagesMustAgree.
    ContentChecker() {
        RegisterComponent<Signpost>("Signpost");
        Write("Locale/en.json", R"({"Trial_Both": "{0} gold", "Trial_English": "Only here",
            "Trial_Count": "{0} of {1}", "Trial_Blank": " ", "Trial_Key": "Trial_Key",
            "Trial_Later": "Todo: a name", "Trial_Name": "Saltwake, <color=#fff>[effects.a.b]</color>",
            "Trial_Mixed": "Гавань", "Trial_Heal": "Heals [effects.potion.amount]"})");
        // Trial_Mixed shows what is let through in a Russian text: "ID", "playerName" in brackets
        // and "II" pass, and "Harbour" is reported. Trial_Heal names another effect than the
        // English text, which counts as a different placeholder.
        Write("Locale/ru.json", R"({"Trial_Both": "Золото: {0}", "Trial_Count": "{0}",
            "Trial_Blank": "Пусто", "Trial_Key": "Ключ", "Trial_Later": "Имя",
            "Trial_Name": "Saltwake, <color=#fff>[effects.a.b]</color>",
            "Trial_Mixed": "Harbour: ID (playerName), II", "Trial_Heal": "Лечит [effects.flask.amount]"})");
    }

    /// The game's own content is there too, and suffers from the locales being replaced.
    static std::vector<std::string> ProblemsIn(std::string_view place) {
        std::vector<std::string> problems = CheckContent();
        // Problems are matched by how they start. Some start with a file name and some with an
        // address without its extension, so a short prefix such as "Trial/" catches both.
        std::erase_if(problems, [&](const std::string& problem) { return !problem.starts_with(place); });
        return problems;
    }
};

TEST_F(ContentChecker, EachFaultIsReportedWithItsFileAndNode) {
    // The misspelt field is reported alone, without a second problem for the missing "Board".
    Write("Trial/A.template.json", R"({"+Post": {"Signpost": {"Bord": "."}}})");
    Write("Trial/B.template.json", R"({"+Post": {"Signpost": {}}})");
    Write("Trial/C.scene.json", R"({"+Post": {"SpriteRenderer": "UIAtlases/UIAtlas0#NoSuchSprite"}})");
    // The child named Board satisfies the required field without being mentioned in Signpost.
    // Trial_Both exists in both languages, so only the caption at index 1 is reported.
    Write("Trial/D.template.json", R"({"+Board": {},
        "Signpost": {"Captions": ["Trial_Both", "Trial_English"], "Destination": "Trial/Nowhere"}})");
    Write("Trial/E.json", "{\"a\": {\"b\": \"\\\"}:\", \"a\": 1},\n\"a\": 2}");
    Write("Trial/F.json", "{\"a\": ");
    Write("Trial/G.tempalte", "");
    Write("Trial/H.template.json", R"({"+Post": {"Image": "UIAtlases/UIAtlas0#NoSuchSprite"}})");
    // A valid template that points to its own address; it must add nothing to the list below.
    Write("Trial/Sound.template.json", R"({"+Board": {}, "Signpost": {"Destination": "Trial/Sound"}})");

    EXPECT_THAT(
        ProblemsIn("Trial/"),
        ElementsAre(HasSubstr("A.template.json: A/Post: Signpost: unknown field \"Bord\""),
                    HasSubstr("B.template.json: B/Post: Signpost: the required field \"Board\""),
                    testing::ContainsRegex("C.scene.json: C/Post: SpriteRenderer.*NoSuchSprite"),
                    HasSubstr("D: Signpost.Captions[1]: the text \"Trial_English\" is missing in \"ru\""),
                    HasSubstr("D: Signpost.Destination: no content has the address \"Trial/Nowhere\""),
                    HasSubstr("E.json: line 2: the key \"a\" is repeated"), HasSubstr("F.json: "),
                    HasSubstr("G.tempalte: no kind of asset"),
                    testing::ContainsRegex("H.template.json: H/Post: Image.*NoSuchSprite")));
}

TEST_F(ContentChecker, ClipsMustFitTheirObjects) {
    Write("Trial/Dance.animator.json",
          R"({"states": {"Jig": {"frames": "jig"}, "Idle": {"frames": "idle"}}})");
    // The atlas has frames for "idle" but none for "jig". Hat is inactive and is checked all the
    // same: its clip turns a child Brim that it does not have.
    Write("Trial/Dancer.template.json", R"({"SpriteRenderer": {},
        "Animator": {"Controller": "Trial/Dance", "Atlas": "Characters/Captain"},
        "+Hat": {"active": false, "ClipPlayer": {"Clips": {"Tip": {"tracks": {"Brim:rotation": 5}}}}}})");
    EXPECT_THAT(
        ProblemsIn("Trial/Dancer.template.json"),
        ElementsAre(HasSubstr("has no frames \"jig\""), HasSubstr(R"(on "Dancer/Hat", "Brim:rotation")")));
}

TEST_F(ContentChecker, ASoundOfATemplateNeedsAGroupForTheVolumesToReachIt) {
    // Near names a group and passes. Far is reported although it is inactive, so switching an
    // object off does not exempt it.
    Write("Trial/Surf.template.json",
          R"({"+Near": {"AudioSource": {"Group": "Audio/GlobalAudioMixer#Ambience"}},
        "+Far": {"active": false, "AudioSource": {"Loop": true}}})");
    EXPECT_THAT(ProblemsIn("Trial/Surf.template.json"),
                ElementsAre(HasSubstr("Surf/Far: AudioSource: no \"Group\"")));
}

/// Both languages have every text, with the same placeholders, and none is a stand-in or left untranslated;
/// the names that read alike in both, the game's markup and what the game fills in are no foreign words.
TEST_F(ContentChecker, LanguagesMustAgree) {
    EXPECT_THAT(ProblemsIn("Locale/"),
                ElementsAre(HasSubstr("en.json: the text \"Trial_Blank\" is empty"),
                            HasSubstr("en.json: the text \"Trial_English\" is missing in \"ru\""),
                            HasSubstr("en.json: the text \"Trial_Key\" reads as its key"),
                            HasSubstr("en.json: the text \"Trial_Later\" holds the stand-in \"Todo\""),
                            HasSubstr("en.json: the text \"Trial_Mixed\" holds the word \"Гавань\""),
                            HasSubstr("ru.json: the text \"Trial_Count\" has other placeholders"),
                            HasSubstr("ru.json: the text \"Trial_Heal\" has other placeholders"),
                            HasSubstr("ru.json: the text \"Trial_Mixed\" holds the word \"Harbour\"")));
}

struct NoticeUIView : Component, Game::IView {};

// The sound case: its template has both the canvas and the view on its root, so no problem is
// expected for it.
struct NoticeUI : Game::CanvasUIObject<NoticeUIView> {
    static constexpr Game::UIPrefabAttribute Prefab{"Notices/Sound"};
};

// Redeclaring Prefab hides the inherited one, so this class shares the view of NoticeUI but points
// to a template of its own.
struct BareNoticeUI : NoticeUI {
    static constexpr Game::UIPrefabAttribute Prefab{"Notices/Bare"};
};

// No test writes a template at this address.
struct LostNoticeUI : NoticeUI {
    static constexpr Game::UIPrefabAttribute Prefab{"Notices/Lost"};
};

TEST_F(ContentChecker, AUIClassNeedsItsTemplateWithItsViewAndCanvas) {
    Game::RegisterUI<NoticeUI, BareNoticeUI, LostNoticeUI>("Trial");
    Write("Notices/Sound.template.json", R"({"Canvas": {}, "NoticeUIView": {}})");
    // Canvas and view sit on a child, which does not count: the root lacks both, and each is
    // reported separately.
    Write("Notices/Bare.template.json", R"({"+Inner": {"Canvas": {}, "NoticeUIView": {}}})");

    EXPECT_THAT(ProblemsIn("Notices/"),
                ElementsAre("Notices/Bare, the template of BareNoticeUI: its root lacks a Canvas",
                            "Notices/Bare, the template of BareNoticeUI: its root lacks the view component",
                            HasSubstr("the template of LostNoticeUI")));
}

} // namespace
} // namespace Saltwake::Checker
