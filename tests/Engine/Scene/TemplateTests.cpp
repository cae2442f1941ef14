/*
 * Checks templates on the way from JSON text to live objects: how fields are read, how a used
 * template takes arguments and overrides, how references find their nodes, how a live object is
 * cloned and how copies are pooled. Small components serve as targets; the fixtures register them
 * under the names that the JSON uses and write the shared Kit templates before a test body runs.
 * Describe joins the two sides, since one list of fields serves both reading from JSON and writing
 * by name through a FieldBinding. Pool tests compare copies as text.
 */
#include "Engine/Scene/FieldBinding.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Layers.h"
#include "tests/Engine/Support/EngineTest.h"

#include <map>

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;

enum class Rig { Sloop, Brig };
SALTWAKE_ENUM_NAMES(Rig, Sloop, Brig)

struct Label : Component {
    std::string Text;
    // Stays 18 when a template leaves Size out or hands it null, as Kit/Card does unless its size
    // parameter is given.
    int Size = 18;

    void Describe(Fields& fields) override {
        fields.Optional("Text", Text);
        fields.Optional("Size", Size);
    }
};

struct Mast {
    float Height = 1;
    Weak<SceneObject> Top;

    void Describe(Fields& fields) {
        // The first field described also takes a value that is given without an object: the bare 3
        // in Masts becomes a mast of height 3, just as "Label": "Mine" sets Text. Changing the
        // order of the fields changes what such short forms mean.
        fields.Required("Height", Height);
        fields.Optional("Top", Top);
    }
};

// Gathers the different kinds of value that a field may hold, nested and listed ones included. The
// defaults differ from the values in the tests, so a field that was skipped shows up.
struct Ship : Component {
    Rig Rigging = Rig::Sloop;
    bool IsArmed = false;
    uint8_t Crew = 4;
    Color Paint = Color::White();
    Vector2 Heading{1, 0};
    LayerMask Hits;
    std::optional<double> Cargo;
    Mast Main;
    std::vector<Mast> Masts;
    // A vector of bool packs its elements and has no bool to refer to, so it cannot be read
    // through element references as Masts can.
    std::vector<bool> Hatches;
    OrderedMap<std::string, int> Stores;
    Ref<TextAsset> Log;
    // The address passed to the latest OnFieldChanged, kept only to be compared with the address
    // of a member and never followed.
    const void* LastChanged = nullptr;

    void Describe(Fields& fields) override {
        fields.Optional("Rigging", Rigging);
        fields.Optional("IsArmed", IsArmed);
        fields.Optional("Crew", Crew);
        fields.Optional("Paint", Paint);
        fields.Optional("Heading", Heading);
        fields.Optional("Hits", Hits);
        fields.Optional("Cargo", Cargo);
        fields.Optional("Main", Main);
        fields.Optional("Masts", Masts);
        fields.Optional("Hatches", Hatches);
        fields.Optional("Stores", Stores);
        fields.Optional("Log", Log);
    }
    void OnFieldChanged(const void* field) override { LastChanged = field; }
};

// Holds a required and an optional reference, a list of references and a template. Title must find
// its Label or the load fails, while Icon may stay empty, and the two are also searched for
// differently: only the required one is expected to look on past a match of the wrong kind.
struct View : Component {
    Weak<Label> Title;
    Weak<SceneObject> Icon;
    std::vector<Weak<Label>> Rows;
    Ref<Template> Part;

    void Describe(Fields& fields) override {
        fields.Required("Title", Title);
        fields.Optional("Icon", Icon);
        fields.Optional("Rows", Rows);
        fields.Optional("Part", Part);
    }
};

struct NeedsLabel : Component {
    // Adds a sibling component during attachment. A clone that copied the Label as well as letting
    // this add one would end up with three components instead of two.
    void OnAttach() override { GetSceneObject().GetOrAddComponent<Label>(); }
};

class Templates : public EngineTest {
protected:
    Templates() {
        RegisterComponent<Label>("Label");
        RegisterComponent<Ship>("Ship");
        RegisterComponent<View>("View");
        RegisterComponent<NeedsLabel>("NeedsLabel");
        // A string that is only "$title" stands for the argument itself, so a null size leaves the
        // field at its default, whereas "${n}" is put into the surrounding text. Badge is defined
        // inside the card and used by it with n = 7, which gives "No. 7"; other files reach it as
        // Kit/Card#Badge.
        Write("Kit/Card.template.json", R"({
            "parameters": {"title": "Untitled", "size": null},
            "define": {"Badge": {"parameters": {"n": 0}, "Label": "No. ${n}", "+Icon": {}}},
            "+Header": {"+Title": {"Label": {"Text": "$title", "Size": "$size"}}, "+Icon": {}},
            "+Body": {"+Badge": {"use": "#Badge", "with": {"n": 7}}}})");
    }

    static std::string TextAt(const SceneObject& root, std::string_view path) {
        return Deref(Deref(root.Find(path)).GetComponent<Label>()).Text;
    }

    static std::vector<std::string> Paths(const std::vector<Weak<Label>>& labels) {
        std::vector<std::string> paths;
        for (const auto& label : labels) paths.push_back(label->GetSceneObject().Path());
        return paths;
    }
};

TEST_F(Templates, EveryKindOfFieldIsReadAndCloned) {
    Write("Logs/Day1.txt", "Calm");
    const auto root = Spawn(R"({"layer": "Water", "+Flag": {}, "Ship": {
        "Rigging": "Brig", "IsArmed": true, "Paint": "#ff000080", "Heading": 2, "Hits": ["Player", 1], "Cargo": 0.5,
        "Masts": [3, {"Height": 4, "Top": "Flag"}], "Hatches": [true, false], "Stores": {"rum": 2, "ale": 1},
        "Log": "Logs/Day1"}})");
    const Ship& ship = *root->GetComponent<Ship>();
    EXPECT_EQ(ship.Rigging, Rig::Brig);
    EXPECT_TRUE(ship.IsArmed);
    // Crew is not in the JSON, so the default has to survive the reading.
    EXPECT_EQ(ship.Crew, 4);
    EXPECT_EQ(ship.Paint, Color::FromBytes(255, 0, 0, 128));
    // A single number fills both parts of a vector: 2 becomes (2, 2).
    EXPECT_EQ(ship.Heading, Vector2(2, 2));
    // The list mixes a layer name with a layer number. The number 1 sets bit 1 (0x2) and Player
    // sets bit 31 (0x80000000).
    EXPECT_EQ(ship.Hits.Bits, 0x80000002u);
    EXPECT_EQ(ship.Cargo, 0.5);
    EXPECT_EQ(ship.Masts.at(0).Height, 3);
    // The reference sits in a struct inside a list and must still lead to the Flag of this
    // instance.
    EXPECT_EQ(ship.Masts.at(1).Top, root->Find("Flag"));
    EXPECT_THAT(ship.Hatches, ElementsAre(true, false));
    // The keys keep the order in which they were written; a sorted map would put ale first.
    EXPECT_THAT(ship.Stores.Keys(), ElementsAre("rum", "ale"));
    EXPECT_EQ(ship.Log->Text(), "Calm");
    // Flag names no layer of its own and takes that of its parent, Water, which is layer 24.
    EXPECT_EQ(root->Find("Flag")->Layer(), 24);
}

TEST_F(Templates, AUsedTemplateTakesArgumentsOverridesAndMoreChildren) {
    // A key with a slash changes a node that the template already has and may give just its name,
    // as /Title does for Header/Title. A key with a plus adds a node, here also below the existing
    // Body. Null removes the node or component it is given for.
    const auto root = Spawn(R"({"use": "Kit/Card", "with": {"title": "Harbour"},
        "/Title": {"Label": {"Size": 30}}, "/Header/Icon": null,
        "+Body/Inner": {"use": "Kit/Card", "/Badge": {"Label": "Mine"}},
        "+Loose": {"use": "Kit/Card#Badge", "Label": null}})");
    EXPECT_EQ(TextAt(*root, "Header/Title"), "Harbour");
    EXPECT_EQ(root->Find("Header/Title")->GetComponent<Label>()->Size, 30);
    EXPECT_FALSE(root->Find("Header/Icon"));
    EXPECT_EQ(TextAt(*root, "Body/Badge"), "No. 7");
    // Arguments belong to one use. The inner card is given no title and falls back to "Untitled",
    // although it stands inside a card called "Harbour".
    EXPECT_EQ(TextAt(*root, "Body/Inner/Header/Title"), "Untitled");
    EXPECT_EQ(root->Find("Body/Inner/Header/Title")->GetComponent<Label>()->Size, 18);
    EXPECT_EQ(TextAt(*root, "Body/Inner/Body/Badge"), "Mine");
    EXPECT_TRUE(root->Find("Loose/Icon"));
    EXPECT_FALSE(root->Find("Loose")->GetComponent<Label>());
}

TEST_F(Templates, CopiesRepeatANode) {
    // Copies may be a count or a list with an entry for each copy. An entry that is an array is a
    // position, and one that is an object can change the name and the arguments. The suffix #2
    // keeps two keys of one JSON object apart and does not become part of the name.
    const auto root = Spawn(R"({
        "+Slot${number}": {"copies": 2, "use": "Kit/Card#Badge", "with": {"n": "$index"}},
        "+Crate": {"use": "Kit/Card#Badge", "copies": [[1, 2], {"name": "Keg", "with": {"n": 9}}]},
        "+Crate#2": {"Label": "a", "Label#2": "b"}})");
    // The number in the name counts from 1 and $index from 0, so Slot2 has index 1.
    EXPECT_EQ(TextAt(*root, "Slot2"), "No. 1");
    EXPECT_EQ(root->Find("Crate")->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(TextAt(*root, "Keg"), "No. 9");
    // The children are Slot1, Slot2, Crate, Keg and then the second Crate, which is therefore
    // child 4.
    EXPECT_EQ(root->Child(4).Name(), "Crate");
    EXPECT_EQ(root->Child(4).GetComponents<Label>().size(), 2u);
}

TEST_F(Templates, ReferencesBindByNameAndPreferTheTemplatesOwnNodes) {
    const auto root = Spawn(R"({"View": {}, "+Card": {"use": "Kit/Card"},
        "+A": {"+B": {"+C": {"+Title": {"Label": "Own"}}}}, "+Title": {},
        "+Rows": {"+Row": {"copies": 2, "Label": {}}, "+Line": {}}})");
    const View& view = *root->GetComponent<View>();
    // Three nodes are called Title. The one directly below the root has no Label, and the one in
    // the card belongs to another template, so the deeper A/B/C/Title is taken even though the
    // card's is nearer.
    EXPECT_EQ(view.Title->Text, "Own");
    EXPECT_FALSE(view.Icon) << "an optional reference must not reach into the card";
    // Both copies of Row carry a Label; Line has none and is left out of the list.
    EXPECT_EQ(view.Rows.size(), 2u);

    const auto extended = Spawn(R"({"use": "Kit/Card", "View": {}})");
    // Here the root itself uses the card, so the card's nodes count as its own and Header/Icon may
    // be bound. The Icon within Badge belongs to a further use.
    EXPECT_EQ(extended->GetComponent<View>()->Icon, extended->Find("Header/Icon"));
}

TEST_F(Templates, PathsLookBelowAndThenAround) {
    // Side#2 means the second Label on Side, two dots the parent and a single dot the object
    // itself. Tabs is not below Panel, so the search goes on around it, and the name of the root,
    // Test, is found as well. The star matches Tab1 and Tab2 but not Other, though that has a
    // Label too.
    const auto root = Spawn(R"({"Label": "top",
        "+Panel": {"View": {"Title": "Side#2", "Icon": "..", "Rows": ["Tabs/Tab1", "Test"]}},
        "+Side": {"Label": "first", "Label#2": "second", "View": {"Title": ".", "Rows": "Tabs/Tab*"}},
        "+Tabs": {"+Tab${number}": {"copies": 2, "Label": {}}, "+Other": {"Label": {}}}})");
    const View& panel = *root->Find("Panel")->GetComponent<View>();
    EXPECT_EQ(panel.Title->Text, "second");
    EXPECT_EQ(panel.Icon, root.Get());
    EXPECT_THAT(Paths(panel.Rows), ElementsAre("Test/Tabs/Tab1", "Test"));
    EXPECT_THAT(Paths(root->Find("Side")->GetComponent<View>()->Rows),
                ElementsAre("Test/Tabs/Tab1", "Test/Tabs/Tab2"));
}

TEST_F(Templates, ALiveCloneHasCurrentValuesAndKeepsReferencesThatLeadOutside) {
    const auto root = Spawn(R"({"+Moon": {},
        "+Sprout": {"active": false, "View": {"Icon": "Moon"}, "+Title": {"NeedsLabel": {}}}})");
    // Changed after the template was read, so the copy can only have this text if it was made from
    // the live object.
    root->Find("Sprout/Title")->GetComponent<Label>()->Text = "Changed";
    const auto copy = Instantiate(*root->Find("Sprout"), {3, 4, 0}, 0, root);
    const View& view = *copy->GetComponent<View>();
    // Title lies within the cloned part and must lead to the clone's own node. Moon lies outside
    // it, so that reference still points to the original.
    EXPECT_EQ(&view.Title->GetSceneObject(), copy->Find("Title"));
    EXPECT_EQ(view.Title->Text, "Changed");
    EXPECT_EQ(view.Icon, root->Find("Moon"));
    EXPECT_EQ(copy->Find("Title")->Components().size(), 2u);
    EXPECT_EQ(copy->Position(), Vector3(3, 4, 0));
    EXPECT_FALSE(copy->IsActive());
}

TEST_F(Templates, ErrorsNameTheFileTheNodeAndTheField) {
    // Pairs the content of a broken file with the message expected after the file name. A message
    // begins with the path of the node, whose root is named Bad after the file, and goes on to the
    // component and field, down to the list element in Ship.Masts[1].Height. The last case is
    // cut-off JSON and asks only for the file name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"+A": {"Lable": {}}})", "Bad/A: unknown component \"Lable\""},
        {R"({"+A": {"Label": {"Txet": ""}}})", "Bad/A: Label: unknown field \"Txet\" (it has: Text, Size)"},
        {R"({"+A": {"View": {}}})", "Bad/A: View: the required field \"Title\""},
        {R"({"View": {"Title": "B"}})", "Bad: View.Title: there is no node \"B\""},
        {R"({"View": {"Title": "B"}, "+B": {}})", "Bad: View.Title: \"B\" has no Label"},
        {R"({"View": {}, "+Title": {"Label": {}, "copies": 2}})", "Bad: View.Title: both"},
        {R"({"Ship": {"Masts": [1, {"Height": "tall"}]}})", "Bad: Ship.Masts[1].Height: "},
        {R"({"Ship": {"Crew": 300}})", "Bad: Ship.Crew: 300 is not between 0 and 255"},
        {R"({"Ship": "Raft"})", "Bad: Ship.Rigging: \"Raft\" is none of Sloop, Brig"},
        {R"({"Ship": {"Log": "Nowhere"}})", "Bad: Ship.Log: no content has the address \"Nowhere\""},
        {R"({"Ship": {"Log": "Kit/Card"}})", "Bad: Ship.Log: \"Kit/Card\" is a Template, not a TextAsset"},
        {R"({"Label": {}, "View": {"Part": "Bad"}})",
         "Bad: View.Part: Bad.template.json refers back to itself"},
        {R"({"+A": {"layer": "Sky"}})", "Bad/A: layer: unknown layer \"Sky\""},
        {R"({"+A": {"position": [1]}})", "Bad/A: position: expected 3 numbers"},
        {R"({"use": "Kit/Card", "/Titel": {}})", "Bad: there is no node \"Titel\""},
        {R"({"use": "Kit/Card", "+Body": {}})", "Bad/Body: it is there already"},
        {R"({"use": "Kit/Card", "with": {"titel": 1}})", "Bad: unknown parameter \"titel\""},
        {R"({"use": "Kit/Card#Bage"})", "Bad: \"Kit/Card#Bage\" is not defined"},
        {R"({"use": "Bad"})", "Bad: \"Bad\" uses itself"},
        {R"({"+A": )", ""},
    };
    for (const auto& [json, message] : cases) {
        // The cases share one address, so a load has to read the file as it was just written and
        // must not answer with an earlier failure.
        Write("Bad.template.json", json);
        EXPECT_FAILS_WITH(Assets::Load("Bad"), std::string("Bad.template.json: ") + message) << json;
    }
}

TEST_F(Templates, TwinsKeptFromOneWalkToTheNextLeadOnlyTheOriginalsOfTheLatest) {
    std::vector<Ref<SceneObject>> originals;
    for (int index = 0; index < 6; ++index)
        originals.push_back(New<SceneObject>(fmt::format("Original{}", index)));
    // Goes through the ways in which a walk can differ from the one before: the same again,
    // shorter with a newcomer, longer with the return of original 2, empty, in reverse order, with
    // one more at the end, and cut short.
    const std::vector<std::vector<int>> walks = {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 4},       {0, 1, 4, 5, 2},
                                                 {},           {3, 2, 1, 0}, {3, 2, 1, 0, 5}, {3, 2}};
    Twins twins;
    for (std::size_t walk = 0; walk < walks.size(); ++walk) {
        twins.Clear();
        // Lives for one walk only, so the copies are gone when the next walk starts. A twin left
        // over from an earlier walk would point to a destroyed object.
        std::map<int, Ref<SceneObject>> copies;
        for (const int index : walks[walk]) {
            copies[index] = New<SceneObject>(fmt::format("Copy{}", index));
            twins.Add(originals[static_cast<std::size_t>(index)].Get(), copies[index].Get());
        }
        // Lookups come after Seal, once the walk has added its pairs; Clear has to come before the
        // first Add.
        twins.Seal();
        // Asks for all six originals, not just those of this walk. In walk 2, for instance,
        // originals 2, 3 and 5 must have no twin although 2 and 3 had one in walk 1.
        for (int index = 0; index < 6; ++index) {
            const auto copy = copies.find(index);
            EXPECT_EQ(twins.Find(originals[static_cast<std::size_t>(index)].Get()),
                      copy == copies.end() ? nullptr : copy->second.Get())
                << "walk " << walk << ", original " << index;
        }
        EXPECT_EQ(twins.Find(nullptr), nullptr);
    }
}

TEST_F(Templates, ABindingWritesAFieldByName) {
    const auto root = Spawn(R"({"Ship": {}})");
    Ship& ship = *root->GetComponent<Ship>();
    const std::array half{0.5f};
    const auto alpha = FieldBinding::Find(ship, "Paint.a");
    alpha.SetNumbers(half);
    EXPECT_EQ(ship.Paint, Color::White().WithAlpha(0.5f));
    // Only the alpha was written, yet the component is told of Paint, the field that it described.
    EXPECT_EQ(ship.LastChanged, &ship.Paint);

    FieldBinding::Find(ship, "Main.Height").SetNumbers(half);
    EXPECT_EQ(ship.Main.Height, 0.5f);
    FieldBinding::Find(ship, "Rigging").Set(Rig::Brig);
    EXPECT_EQ(ship.Rigging, Rig::Brig);
    // Describe does not list enabled; it belongs to the component itself. The number 0 switches it
    // off.
    FieldBinding::Find(ship, "enabled").SetNumbers(std::array{0.0f});
    EXPECT_FALSE(ship.IsEnabled());
    // Set wants the type of the bound value: the int 1 is not converted for the alpha of a color.
    EXPECT_THROW(alpha.Set(1), InvalidCastError);
    // Covers a misspelled field, a part that a Vector2 lacks, a part that a color lacks and an
    // unknown field of a nested struct. Each gives an empty binding rather than an exception.
    for (const char* path : {"Pant", "Heading.z", "Paint.x", "Main.Width"}) {
        EXPECT_FALSE(FieldBinding::Find(ship, path)) << path;
    }

    root->Destroy();
    Step();
    // The binding has outlived its component. Writing through it must do nothing, without an
    // exception, and it now tests as false.
    alpha.SetNumbers(half);
    EXPECT_FALSE(alpha);
}

/// A part that can be put back and taken again: `Level` and `Needle` come from the template, `Turns` only
/// from use, and `Made` counts the components of its class made or taken again.
struct Gauge : Component {
    // Allows copies with this component to wait in a pool. Label does not declare it, which is why
    // a template containing a Label is not pooled.
    static constexpr bool Reusable = true;
    // Shared by all gauges and never set back, so tests compare differences and not totals.
    static inline int Made = 0;

    float Level = 1;
    Weak<SceneObject> Needle;
    int Turns = 0;
    int Number = ++Made;
    // Deliberately left alone by OnReuse, so it counts over all uses of one gauge.
    int Enables = 0;

    void Describe(Fields& fields) override {
        fields.Optional("Level", Level);
        fields.Optional("Needle", Needle);
    }
    void OnEnable() override { ++Enables; }
    // Restores only what Describe does not list, since Level and Needle are set again from the
    // template. Taking a new Number here matches what the member initializer does for a new gauge.
    void OnReuse() override {
        Turns = 0;
        Number = ++Made;
    }
};

class Pools : public EngineTest {
protected:
    Pools() {
        RegisterComponent<Gauge>("Gauge");
        RegisterComponent<Label>("Label");
        // The tree holds four gauges: on the root, Lamp, Wick and Bell. Bell starts inactive with
        // its gauge disabled, so that reuse has to restore both of these states too.
        Write("Kit/Buoy.template.json", R"({"Gauge": {"Level": 2, "Needle": "Lamp"}, "layer": "Water",
            "+Lamp": {"position": [0, 1], "Gauge": {"Level": 3}, "+Wick": {"Gauge": {}}},
            "+Bell": {"active": false, "Gauge": {"enabled": false}}})");
        buoy = Assets::Load<Template>("Kit/Buoy");
    }

    /// Whatever a copy shows of itself, below its root, as text.
    static std::string Look(const SceneObject& root) {
        std::string look = fmt::format("{} at {} {}", root.Name(), root.Position().x, root.Position().y);
        // A lambda cannot name itself, so it is passed to itself as self in order to recurse.
        const auto visit = [&](const auto& self, const SceneObject& object) -> void {
            look += fmt::format(" [{} {}{} layer {} at {} {} scale {}", object.Name(),
                                object.IsActive() ? "on" : "off",
                                object.IsActiveInHierarchy() ? "" : " (hidden)", object.Layer(),
                                object.LocalPosition().x, object.LocalPosition().y, object.LocalScale().x);
            for (const auto& component : object.Components()) {
                look += " " + component->ComponentName() + (component->IsEnabled() ? "" : " (off)");
                if (const auto* gauge = dynamic_cast<const Gauge*>(component.Get()))
                    look += fmt::format(" {} {} {}", gauge->Level, gauge->Turns,
                                        gauge->Needle ? gauge->Needle->Path() : "none");
            }
            for (const auto& child : object.Children()) self(self, *child);
            look += "]";
        };
        for (const auto& child : root.Children()) visit(visit, *child);
        return look;
    }

    /// Changes everything that a use may change.
    static void Wear(SceneObject& copy) {
        for (Gauge* gauge : copy.GetComponentsInChildren<Gauge>(true)) {
            gauge->Level = 9;
            gauge->Turns = 5;
            gauge->Needle = nullptr;
        }
        SceneObject& lamp = Deref(copy.Find("Lamp"));
        lamp.SetLocalPosition({4, 4, 0});
        lamp.SetLocalScale({-1, 1, 1});
        lamp.SetLayer(3);
        lamp.GetComponent<Gauge>()->SetEnabled(false);
        Deref(copy.Find("Bell")).SetActive(true);
        lamp.AddComponent<Label>();
        // An object that the template knows nothing of; it must be gone before the copy is used
        // again.
        SceneObject::Create("Passenger", &lamp);
    }

    Ref<Template> buoy;
};

TEST_F(Pools, ACopyPutBackIsTakenAgainFromTheNextFrameAsTheTemplateMakesIt) {
    const Ref<SceneObject> first = buoy->Take({1, 2, 0});
    const std::string fresh = Look(*first);
    EXPECT_EQ(fresh,
              "Buoy at 1 2 [Lamp on layer 24 at 0 1 scale 1 Gauge 3 0 none [Wick on layer 24 at 0 0 scale 1 "
              "Gauge 1 0 none]] [Bell off (hidden) layer 24 at 0 0 scale 1 Gauge (off) 1 0 none]");
    Wear(*first);
    const Weak<SceneObject> passenger = first->Find("Lamp/Passenger");
    PutBack(*first);
    EXPECT_FALSE(first->IsActiveInHierarchy());
    EXPECT_FALSE(first->GetScene()) << "out of the world";
    EXPECT_NE(buoy->Take({1, 2, 0}).Get(), first.Get()) << "not in the frame in which it ended";
    Step();
    EXPECT_FALSE(passenger) << "what was added to it went";

    // Read after the second copy was made, so that only the reuse below adds to the count.
    const int made = Gauge::Made;
    const Ref<SceneObject> again = buoy->Take({1, 2, 0});
    ASSERT_EQ(again.Get(), first.Get());
    EXPECT_EQ(Look(*again), fresh);
    EXPECT_EQ(again->GetComponent<Gauge>()->Needle, again->Find("Lamp"));
    EXPECT_EQ(Gauge::Made, made + 4) << "each reused gauge counts as made, as a copy's would";
    // Enabled once in the first use and once in the second. Wear only disabled it, and putting the
    // copy back adds nothing.
    EXPECT_EQ(again->Find("Lamp")->GetComponent<Gauge>()->Enables, 2);
    EXPECT_TRUE(again->GetScene());
}

TEST_F(Pools, APartTakenAwayGoesBackOnItsOwnAndIsTakenWithTheNextCopy) {
    const Ref<SceneObject> first = buoy->Take({0, 0, 0});
    const Ref<SceneObject> lamp = first->Find("Lamp");
    lamp->SetParent(nullptr);
    lamp->SetLocalPosition({7, 7, 0});
    PutBack(*first);
    EXPECT_TRUE(lamp->IsActiveInHierarchy()) << "the part lives on";
    PutBack(*lamp);
    Step();

    const Ref<SceneObject> again = buoy->Take({0, 0, 0});
    // Only one copy was waiting, so this one is newly made and serves as the model for the
    // comparison below.
    const Ref<SceneObject> fresh = buoy->Take({0, 0, 0});
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_EQ(again->Find("Lamp"), lamp.Get()) << "the part that went back on its own";
    // Lamp comes before Bell in the template. Simply appending the returned part would make it
    // child 1.
    EXPECT_EQ(again->Child(0).Name(), "Lamp") << "in its place";
    EXPECT_NE(fresh.Get(), first.Get());
    EXPECT_EQ(Look(*again), Look(*fresh));
}

TEST_F(Pools, APartReadWhileItWaitedIsPlacedBelowTheCopyThatTakesIt) {
    const Ref<SceneObject> first = buoy->Take({0, 0, 0});
    const Ref<SceneObject> lamp = first->Find("Lamp");
    lamp->SetParent(nullptr);
    lamp->SetLocalPosition({7, 7, 0});
    PutBack(*first);
    PutBack(*lamp);
    EXPECT_EQ(lamp->Position(), Vector3(7, 7, 0)) << "whoever held it may still read it";
    Step();

    const Ref<SceneObject> again = buoy->Take({3, 4, 0});
    ASSERT_EQ(again->Find("Lamp"), lamp.Get());
    // The copy stands at (3, 4) and the lamp at (0, 1) within it, which makes (3, 5). A world
    // position remembered from the read above would still say (7, 7); Wick, with no offset of its
    // own, has to follow as well.
    EXPECT_EQ(lamp->Position(), Vector3(3, 5, 0));
    EXPECT_EQ(again->Find("Lamp/Wick")->Position(), Vector3(3, 5, 0));
}

TEST_F(Pools, APartMadeAnewForATakenCopyLeavesItWhenTakenAwayAgain) {
    const Ref<SceneObject> first = buoy->Take({0, 0, 0});
    const Ref<SceneObject> lamp = first->Find("Lamp");
    lamp->SetParent(nullptr);
    PutBack(*first);
    Step();

    // The lamp is still out, so the copy taken again gets a new one.
    const Ref<SceneObject> again = buoy->Take({0, 0, 0});
    ASSERT_EQ(again.Get(), first.Get());
    const Ref<SceneObject> newLamp = again->Find("Lamp");
    ASSERT_TRUE(newLamp);
    ASSERT_NE(newLamp.Get(), lamp.Get());
    newLamp->SetParent(nullptr);
    EXPECT_FALSE(again->Find("Lamp")) << "the part taken away is no longer among its children";
    // Only Bell remains.
    EXPECT_EQ(again->ChildCount(), 1);
    EXPECT_FALSE(newLamp->Parent());
}

TEST_F(Pools, WhatCannotBeReusedIsDestroyedAndTheUnloadEmptiesThePools) {
    // One component that is not reusable is enough: the Label on Board rules out the whole sign,
    // although the root has only a Gauge.
    Write("Kit/Sign.template.json", R"({"Gauge": {}, "+Board": {"Label": "Harbour"}})");
    const Ref<SceneObject> sign = Assets::Load<Template>("Kit/Sign")->Take({0, 0, 0});
    PutBack(*sign);
    EXPECT_TRUE(sign->IsDoomed()) << "a label keeps what a template does not set";
    const Ref<SceneObject> made = Instantiate(buoy->Root());
    PutBack(*made);
    EXPECT_TRUE(made->IsDoomed()) << "not taken from a template";

    const Ref<Scene> harbour = Scenes::CreateEmpty("Harbour");
    Scenes::SetActive(*harbour);
    // Held weakly, so that after PutBack the test itself does not keep the copy alive. Harbour was
    // made active first, which ties the copy to the scene that is unloaded.
    const Weak<SceneObject> kept = buoy->Take({0, 0, 0});
    PutBack(*kept);
    Step();
    const Ref<Operation> unload = Scenes::UnloadAsync(*harbour);
    Step(2);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(kept) << "the pools went with the scene";
}

} // namespace
} // namespace Saltwake::Engine
