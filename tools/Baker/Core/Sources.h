#pragma once

#include "Baker/Core/Files.h"

#include <map>

namespace Saltwake::Baker {

/// One job's way into the content folder. It notes a stamp for each file read and folder listed,
/// and so learns what the job depends on. Names are relative to the content folder.
class Sources {
public:
    using Stamps = std::map<std::string, std::string>;

    explicit Sources(Path root);

    std::string Read(const Path& file);

    /// The files below `folder`, sorted. Throws if one has another extension, so that none is
    /// left out unnoticed; notes (".md") are passed over.
    std::vector<Path> List(const Path& folder, std::string_view extension);

    const Stamps& Seen() const { return _seen; }

    /// The name and text of every file read so far: the recipe of whatever was made from them.
    const std::string& Transcript() const { return _transcript; }

    /// A text that changes when the file does, or when files enter or leave the folder.
    std::string Stamp(const Path& name) const;

private:
    Path _root;
    Stamps _seen;
    std::string _transcript;
};

/// What a job makes: the bytes of each file, by its name in the baked folder.
using Products = std::map<std::string, std::string>;

} // namespace Saltwake::Baker
