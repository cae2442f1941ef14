/*
 * Checks that a material's revision moves exactly when one of its values does, and that two
 * materials are judged alike by the values they hold at that moment. Both tests walk a table of
 * changes in order over the same few materials, so a row starts from what the rows before it left
 * behind, and moving or removing one can alter what later rows should expect.
 */
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "tests/Engine/Support/EngineTest.h"

#include <functional>

namespace Saltwake::Engine {
namespace {

using Materials = EngineTest;

TEST_F(Materials, TakeANewRevisionForEachChangeOfAValueAndOnlyThen) {
    const Ref<Material> material = Material::Create("Sprite/Character");
    const Ref<Texture> picture = New<Texture>(4, 4);
    struct Case {
        const char* What;
        std::function<void()> Change;
        bool Revises;
    };
    // The repeated rows need the row just above them: 0.5 is no change only because `_Fade` is 0.5
    // already. Negative zero equals zero under ==, so a plain comparison of floats would miss that
    // row. Clearing the texture counts as a change because `picture` is still set.
    const Case cases[] = {
        {"a number", [&] { material->SetFloat("_Fade", 0.5f); }, true},
        {"the same number again", [&] { material->SetFloat("_Fade", 0.5f); }, false},
        {"a colour", [&] { material->SetColor("_Color", {1, 0, 0, 1}); }, true},
        {"a zero that turns negative", [&] { material->SetFloat("_HUE", -0.0f); }, true},
        {"a property that the shader lacks", [&] { material->SetFloat("_Missing", 1); }, false},
        {"a texture", [&] { material->SetTexture("_EmissionMap", picture); }, true},
        {"the same texture again", [&] { material->SetTexture("_EmissionMap", picture); }, false},
        {"no texture", [&] { material->SetTexture("_EmissionMap", nullptr); }, true},
    };
    for (const Case& one : cases) {
        // Read afresh for each row, so that an earlier change cannot pass for this one. Only a
        // difference is asked for, not a larger number.
        const std::uint64_t before = material->Revision();
        one.Change();
        EXPECT_EQ(material->Revision() != before, one.Revises) << one.What;
    }
    // No two materials share one, copies included, so a revision alone names a material's values.
    const Ref<Material> copy = material->Clone();
    const Ref<Material> other = Material::Create("Sprite/Character");
    EXPECT_NE(material->Revision(), 0u);
    // The clone has equal values and still a revision of its own: equal revisions mean equal
    // values, but different ones do not mean different values.
    EXPECT_NE(copy->Revision(), material->Revision());
    EXPECT_NE(other->Revision(), material->Revision());
    EXPECT_NE(other->Revision(), copy->Revision());
}

TEST_F(Materials, LookAlikeAsTheirValuesStandWhicheverOfThemChangesBetweenTwoAsks) {
    const Ref<Material> figure = Material::Create("Sprite/Character");
    const Ref<Material> otherFigure = Material::Create("Sprite/Character");
    const Ref<Material> lit = Material::Create("Sprite/Lit");
    const Ref<Material> otherLit = Material::Create("Sprite/Lit");
    const Ref<Texture> picture = New<Texture>(4, 4);
    // Each step changes one of a pair, and the answer is asked again of the same pair.
    struct Step {
        const char* What;
        std::function<void()> Change;
        Material* One;
        Material* Other;
        bool Alike;
    };
    // `_Fade` at 0.5 on one side parts the pair, and 0.5 on the other joins it again. A red of 1
    // in `_Color` keeps the lit pair alike, while 2 lies beyond what the vertices hold.
    const Step steps[] = {
        {"as made", [] {}, figure.Get(), otherFigure.Get(), true},
        {"the other's number", [&] { otherFigure->SetFloat("_Fade", 0.5f); }, figure.Get(), otherFigure.Get(),
         false},
        {"the first's the same", [&] { figure->SetFloat("_Fade", 0.5f); }, figure.Get(), otherFigure.Get(),
         true},
        {"the first's picture", [&] { figure->SetTexture("_EmissionMap", picture); }, figure.Get(),
         otherFigure.Get(), false},
        {"the other's the same", [&] { otherFigure->SetTexture("_EmissionMap", picture); }, figure.Get(),
         otherFigure.Get(), true},
        {"what the vertices carry", [&] { otherFigure->SetColor("_Color", {1, 0, 0, 1}); }, figure.Get(),
         otherFigure.Get(), true},
        {"a tint that the vertices hold", [&] { otherLit->SetColor("_Color", {1, 0, 0, 1}); }, lit.Get(),
         otherLit.Get(), true},
        {"one that they cannot", [&] { otherLit->SetColor("_Color", {2, 0, 0, 1}); }, lit.Get(),
         otherLit.Get(), false},
        {"back within them", [&] { otherLit->SetColor("_Color", {0, 1, 0, 1}); }, lit.Get(), otherLit.Get(),
         true},
        {"another shader", [] {}, lit.Get(), figure.Get(), false},
    };
    for (const Step& step : steps) {
        step.Change();
        EXPECT_EQ(step.One->LooksLike(*step.Other), step.Alike) << step.What;
        // Nothing has changed since the last ask, so an answer that is remembered must match the
        // one worked out.
        EXPECT_EQ(step.One->LooksLike(*step.Other), step.Alike) << step.What << ", asked again";
        EXPECT_EQ(step.Other->LooksLike(*step.One), step.Alike) << step.What << ", the other way";
    }
    // A copy made since is weighed for itself, and the pair weighed before it still holds.
    const Ref<Material> copy = otherFigure->Clone();
    EXPECT_TRUE(figure->LooksLike(*copy));
    // The copy came with 0.5 from `otherFigure`, which must keep it when the copy goes to 1.
    copy->SetFloat("_Fade", 1);
    EXPECT_FALSE(figure->LooksLike(*copy));
    EXPECT_TRUE(figure->LooksLike(*otherFigure));
}

} // namespace
} // namespace Saltwake::Engine
