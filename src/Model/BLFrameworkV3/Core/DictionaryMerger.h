#pragma once

#include "Base/Json.h"

/// The deep merge behind "::" inheritance.
namespace Saltwake::BL::DictionaryMerger {

/// `overrides` laid over `base`, either of which may be null. Objects merge member by member at every depth;
/// anything else, arrays included, replaces what was there. Members keep their place; new ones go last.
Json Merge(const Json& base, const Json& overrides);

} // namespace Saltwake::BL::DictionaryMerger
