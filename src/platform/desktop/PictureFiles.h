#pragma once
/// Reading PNG and JPEG pictures, and writing PNG.

#include "platform/desktop/Bitmap.h"

#include <string>
#include <string_view>

namespace tormalo {

bool isJpeg(std::string_view bytes);

/// Throws when the bytes are no whole picture, or when its header tells of a side longer than `maxSide`. A `scale`
/// below 1 makes it smaller.
Bitmap decodePicture(std::string_view bytes, int maxSide, double scale = 1);

/// Writes the bytes as they are, premultiplied or not. Throws an error that names the file.
void writePng(const Bitmap& bitmap, const std::string& path);

} // namespace tormalo
