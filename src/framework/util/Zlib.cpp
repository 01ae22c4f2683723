/*
 * Runs zlib's one-shot calls on a buffer that is sized up front and cut to the true length
 * afterwards.
 */
#include "framework/util/Zlib.h"

#include <zlib.h>

#include <new>

namespace tormalo {

std::string zlibCompress(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
        throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

std::optional<std::string> zlibUncompress(std::string_view stream, std::size_t maxSize) {
    // The spare byte shows up a stream that is too long.
    std::string bytes(maxSize + 1, '\0');
    uLongf size = bytes.size();
    uLong used = stream.size();
    const int result = uncompress2(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                   reinterpret_cast<const Bytef*>(stream.data()), &used);
    // uncompress2 sets `used` to the bytes it consumed, so data behind the stream's end is
    // refused. With a maxSize of 10, a stream of 11 bytes still fits the buffer, and only the last
    // test turns it away.
    if (result != Z_OK || used != stream.size() || size > maxSize)
        return std::nullopt;
    return bytes.substr(0, size);
}

} // namespace tormalo
