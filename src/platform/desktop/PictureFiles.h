#pragma once
/// Reading PNG and JPEG pictures, and writing PNG.

#include "platform/desktop/Bitmap.h"

#include <functional>
#include <string>
#include <string_view>

namespace tormalo {

/// Takes a picture's rows in order from the top, and returns false to have no more of them.
using RowSink = std::function<bool(std::span<const std::uint8_t> row)>;

/// Told a picture's size, and whether it is a JPEG, once its header has been read; returns what takes its rows.
using PictureStart = std::function<RowSink(glm::ivec2 size, bool isJpeg)>;

/// Reads a picture a row at a time. Throws when the bytes are no whole picture, or when the header tells of a side
/// longer than `maxSide`.
void readPicture(std::string_view bytes, int maxSide, const PictureStart& start);

/// Reads a picture file as `readPicture` reads bytes, a little of the file at a time: a large one is never held whole.
void readPictureFile(const std::string& path, int maxSide, const PictureStart& start);

/// The size of a picture held at `scale`, which is never larger than the picture itself.
glm::ivec2 scaledSize(glm::ivec2 size, double scale);

/// Throws as `readPicture` does. A `scale` below 1 makes it smaller.
Bitmap decodePicture(std::string_view bytes, int maxSide, double scale = 1);

/// Writes the bytes as they are, premultiplied or not. Throws an error that names the file.
void writePng(const Bitmap& bitmap, const std::string& path);

} // namespace tormalo
