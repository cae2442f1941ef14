#pragma once

#include "Shell/Config/Library.h"
#include <filesystem>
#include <string>

/// Which build this is, as the built-in text "build-info" says. Without that text it is build "1" of
/// the type "LocalCheat" for the running platform.

namespace Saltwake::Configuration::BuildInfo {

/// Throws FormatError for an entry without "=", a repeated key or a missing one, and then changes nothing.
void Load();
/// Stamps a build: writes the values to "Configs/Resources/build-info.txt" under `dataFolder`.
void Save(const std::filesystem::path& dataFolder);

const std::string& BuildTarget();
void SetBuildTarget(std::string target);
const std::string& BuildNumber();
void SetBuildNumber(std::string number);
/// Names a section of the configuration.
const std::string& BuildType();
void SetBuildType(std::string type);

/// The application's version, such as "1.4.2".
std::string AppVersion();

} // namespace Saltwake::Configuration::BuildInfo
