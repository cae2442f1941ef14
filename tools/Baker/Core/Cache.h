#pragma once

#include "Baker/Core/Files.h"

#include <functional>

namespace Saltwake::Baker {

/// The SHA-256 of `bytes`, in hexadecimal.
std::string Digest(std::string_view bytes);

/// Keeps costly results on disk under the digest of all that they were made from, so that every
/// checkout and build preset of a user shares them. Safe to use from many threads and processes.
class Cache {
public:
    using Producer = std::function<void(const Path& folder)>;

    explicit Cache(Path root);

    /// "saltwake/baker" in the user's XDG cache folder.
    static Path DefaultRoot();

    /// The folder of results for `recipe`. If there is none yet, `produce` is given one to fill.
    Path Fetch(std::string_view recipe, const Producer& produce) const;

    /// Removes the results that nobody has asked for in a month.
    void Prune() const;

private:
    Path _root;
};

} // namespace Saltwake::Baker
