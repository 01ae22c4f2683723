/// The pictures of the rigs' parts as files, so that the rig editor shows each rig with every part in place.
#pragma once

#include "bake/Cache.h"

namespace tormalo::bake {

/// Every picture that a rig in `content`/animations names, by the file name that the rig gives it, drawn at one texel
/// per design pixel: the size at which the rig places it. A slot that the game fills per footballer, such as `body` or
/// `head_idle`, shows the first variant of its family, `body_{{jersey}}` or `head_{{head}}_idle`.
Bundle drawRigPictures(const Path& content, const Cache& cache);

} // namespace tormalo::bake
