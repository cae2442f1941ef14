#pragma once

#include "Baker/Pictures/Image.h"

#include <string>

namespace Saltwake::Baker {

/// A page in the form that the graphics card samples as it is: blocks of 4×4 premultiplied texels in
/// sixteen bytes each (the S3TC format DXT5, a quarter of the plain texels), the rows of blocks from the
/// bottom up as the game's textures count them, each block's rows from the bottom too. The file is
/// "TXB3", the width and the height as 32-bit numbers, low byte first, and then the blocks. Both sides
/// must be multiples of 4.
std::string EncodeBlockPage(const Image& page);

} // namespace Saltwake::Baker
