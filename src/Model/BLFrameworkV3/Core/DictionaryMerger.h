#pragma once

#include "Base/Json.h"

/// The deep merge behind "::" inheritance.
namespace Saltwake::BL::DictionaryMerger {

/// `overrides` laid over `base`, either of which may be null. Objects merge member by member at every depth;
/// anything else, arrays included, replaces what was there. Members keep their place; new ones go last.
Json Merge(const Json& base, const Json& overrides);

/// A copy of an object that can be edited without touching the original; null gives an empty object. A Json
/// shares what it copies until one side edits it, so the copy costs nothing until then, and arrays and plain
/// values stay shared for good.
Json DeepCopy(const Json& dict);
/// The same for any value; null stays null.
Json DeepCopyItem(const Json& item);

} // namespace Saltwake::BL::DictionaryMerger
