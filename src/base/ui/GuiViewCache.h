#pragma once
/// The views that are built once and shown again and again.

#include "base/application/Runtime.h"

namespace tormalo::GuiViewCache {

/// The run's one view of that class, made on the first request.
template <class View>
const std::shared_ptr<View>& getCachedView() {
    struct Entry {
        std::shared_ptr<View> view = std::make_shared<View>();
    };
    return Runtime::state<Entry>().view;
}

} // namespace tormalo::GuiViewCache
