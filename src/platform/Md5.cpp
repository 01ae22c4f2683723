#include "platform/Md5.h"

// libmd's header uses these types without including their header.
#include <md5.h>
#include <sys/types.h>

namespace tormalo {

std::string md5Hex(std::string_view bytes) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest);
    return digest;
}

} // namespace tormalo
