/*
 * Copies a whole seekable stream through a buffer; ToArray is the same copy into memory.
 */
#include "Shell/Game/Utils/StreamUtil.h"

#include <sstream>

namespace Saltwake::Game::StreamUtil {

void Copy(std::istream& source, std::ostream& destination, size_t bufferSize) {
    if (bufferSize == 0) throw ArgumentError("A stream cannot be copied through an empty buffer");
    // A source already read to its end may carry a fail flag, and seekg would then do nothing.
    source.clear();
    source.seekg(0);
    if (destination.tellp() > 0) destination.seekp(0);
    std::string buffer(bufferSize, '\0');
    // A short last read sets the fail flag yet still delivers bytes, so the count decides.
    while (source.read(buffer.data(), std::ssize(buffer)).gcount() > 0)
        destination.write(buffer.data(), source.gcount());
    if (source.bad() || !destination) throw Error("A stream could not be copied");
}

std::string ToArray(std::istream& source, size_t bufferSize) {
    std::ostringstream bytes;
    Copy(source, bytes, bufferSize);
    return std::move(bytes).str();
}

} // namespace Saltwake::Game::StreamUtil
