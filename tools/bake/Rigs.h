/// The pictures of the rigs' parts as files, so that the rig editor shows each rig with every part in place.
#pragma once

#include "bake/Cache.h"
#include "bake/Sheets.h"

namespace tormalo::bake {

/// The pictures that the rigs in `content`/animations name, by the file name that they give each. Throws a Fault with
/// the rig and the line for a rig that names a picture that the art lacks, or gives one another size than its frame.
std::map<std::string, Picture> readRigParts(const Path& content);

/// Every picture that a rig in `content`/animations names, by the file name that the rig gives it, drawn at one texel
/// per design pixel: the size at which the rig places it. A slot that the game fills per footballer, such as `body` or
/// `head_idle`, shows the first variant of its family, `body_{{jersey}}` or `head_{{head}}_idle`.
Bundle drawRigPictures(const Path& content, const Cache& cache);

} // namespace tormalo::bake
