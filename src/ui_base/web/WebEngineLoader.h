#pragma once

#include <memory>

namespace ol {

class WebEngine;

/// The engine behind new pages. The first call loads the plugin, from the program's folder, from
/// ../lib/orvalink or from Qt's library paths. Null when that cannot be done.
WebEngine* currentWebEngine();

/// Puts `engine` in the plugin's place; null is as if the plugin were missing.
void replaceWebEngine(std::shared_ptr<WebEngine> engine);
void restoreWebEngine();

} // namespace ol
