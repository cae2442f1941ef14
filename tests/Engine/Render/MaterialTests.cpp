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
        const std::uint64_t before = material->Revision();
        one.Change();
        EXPECT_EQ(material->Revision() != before, one.Revises) << one.What;
    }
    // No two materials share one, copies included, so a revision alone names a material's values.
    const Ref<Material> copy = material->Clone();
    const Ref<Material> other = Material::Create("Sprite/Character");
    EXPECT_NE(material->Revision(), 0u);
    EXPECT_NE(copy->Revision(), material->Revision());
    EXPECT_NE(other->Revision(), material->Revision());
    EXPECT_NE(other->Revision(), copy->Revision());
}

} // namespace
} // namespace Saltwake::Engine
