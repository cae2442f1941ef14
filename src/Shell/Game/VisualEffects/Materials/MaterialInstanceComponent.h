#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class Material;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// Drives a private copy of the material of the renderer on its object. The fields of a driver are written
/// to the copy once when it starts, and after that only while `Runtime` is on.
class MaterialInstanceComponent : public Component {
public:
    /// Whoever animates the fields switches this on for as long as the animation runs.
    bool Runtime() const { return _runtime; }
    void SetRuntime(bool runtime);

    /// The kind's main value, which a blink animates.
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    /// Writes the fields to the material now.
    virtual void ApplyRuntime() = 0;

    /// Makes the copy unless it exists. Throws on an object without a renderer.
    void InitMaterial();
    Material& GetMaterial();

    bool HasColor();
    /// The material's "_Color". Without one, it reads as opaque black and writing does nothing.
    Color GetColor();
    void SetColor(Color color);

    /// Declares "runtime" for clips to animate; a template cannot start with it on.
    void Describe(Fields& fields) override;
    void OnLoaded() override { _runtime = false; }
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnFieldChanged(const void* field) override;
    void OnDestroy() override;

protected:
    MaterialInstanceComponent();
    ~MaterialInstanceComponent() override;

private:
    /// The late update has nothing to do while `Runtime` is off, so it sleeps meanwhile.
    void AwakeWhileRuntime();

    Ref<Material> _material;
    bool _runtime = false;
};

} // namespace Saltwake::Game
