#pragma once

#include "Base/Object.h"

#include <string>
#include <string_view>

namespace Saltwake::Engine {

/// Something is wrong with a content file. The message names the file and the place in it.
struct ContentError : Error {
    using Error::Error;
};

/// A shared piece of content. It lives for as long as anybody holds it, and for that long its
/// address gives this same object.
class Asset : public Object {
public:
    /// The last part of the address, unless another name was given.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Empty for an asset that was made in code.
    const std::string& Address() const { return _address; }

    /// What "<address>#<name>" stands for, such as a sprite of an atlas; empty if nothing does.
    virtual Ref<Asset> FindPart(std::string_view) { return nullptr; }
    /// What to give a caller who wants another class, such as a sprite of a whole texture.
    virtual Ref<Asset> ViewAs(const std::type_info&) { return nullptr; }

private:
    friend class Assets;

    std::string _name;
    std::string _address;
};

/// The contents of a ".txt" or a plain ".json" file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace Saltwake::Engine
