#pragma once

#include <string>
#include <string_view>

/// Small settings of this device, in "preferences.json" in the data folder. Every change is on the
/// disk when its call returns, so there is nothing to save. A key holds one kind of value: reading
/// it as another kind gives the fallback. Main thread only.
namespace Saltwake::Engine::Preferences {

/// An empty text counts as present.
bool HasKey(std::string_view key);

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Forgets what is held in memory: the next use reads the file, as a new run would.
void Unload();

} // namespace Saltwake::Engine::Preferences
