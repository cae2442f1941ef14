/*
 * Turns bytes into base64, hex, URL-escaped text and SHA-256 digests, with no state shared between
 * calls.
 */
#include "Engine/Platform/Encoding.h"

#include "Base/Errors.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace Saltwake::Engine::Encoding {

namespace {

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give 6 / 3 * 4 = 8. OpenSSL
    // also writes a closing null, which falls on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    if (text.empty()) return {};
    // OpenSSL takes "=" anywhere and decodes it as zero bits.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "QQ==" has padding 2 and gets room for 3 bytes; OpenSSL fills all 3, and the resize leaves
    // 1. The length test must come before the decoding, because the room is right only for whole
    // groups of four. Without any "=", `find` gives `npos`, which passes.
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding ||
        EVP_DecodeBlock(Output(bytes), Input(text), static_cast<int>(text.size())) != std::ssize(bytes))
        throw FormatError("The text is not base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    // Unsigned, because a negative `char` would give a wrong index after the shift.
    for (const unsigned char byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0f];
    }
    return text;
}

std::string EscapeUrl(std::string_view text) {
    if (text.empty()) // libcurl would take the length 0 to mean "measure it".
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Input(bytes), bytes.size(), Output(digest));
    return digest;
}

} // namespace Saltwake::Engine::Encoding
