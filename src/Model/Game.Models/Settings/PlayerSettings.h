#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Model/BLFrameworkV3/Core/ModelBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct SettingsDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    /// In characters.
    const int PlayerNameLength = Node().GetInt("playerNameLength", 20);
};

struct SettingsCategories {
    EventCategory LocaleChanged;
    EventCategory NameChanged;
};

/// The player's name, which travels with the save, and the switch of the language, which stays on the device.
class PlayerSettings final : public ModelBase {
public:
    using PreferenceWriter = void (*)(std::string_view key, std::string_view value);

    /// The rules know no platform, so the application says once how a preference is stored.
    static void SetPreferenceWriter(PreferenceWriter writer);

    PlayerSettings(std::string key, const RawNode& initNode, SettingsCategories& categories,
                   SettingsDescription& description, IContext& context);

    SettingsCategories& Categories() const { return _categories; }
    SettingsDescription& Description() const { return *_description; }

    /// A default name while the player has chosen none.
    std::string GetPlayerName() const;
    /// Takes Latin letters, digits and white space. The empty name brings the default back.
    void SetPlayerName(std::string playerName);

    /// Stores the preference "Locale".
    void SetLocale(std::string_view locale);

    Json Serialize() override;

private:
    SettingsCategories& _categories;
    Ref<SettingsDescription> _description;
    std::string _playerName = InitNode().GetString("name");
};

} // namespace Saltwake::Models
