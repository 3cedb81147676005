#pragma once

#include "view_models/main_window_pages/chat/OLMainWindowChatViewModelComposition.h"

#include <memory>

namespace ol::sample {

class SampleWebChat;

/// Starts `chat` when a page asks for it, and lets it run while the user is signed in.
/// `chat->receive(...)` raises the badge; `chat->delegate` can bring the page forward.
OLMainWindowChatViewModelComposition chatViewModelComposition(const std::shared_ptr<SampleWebChat>& chat,
                                                              const Reader<bool>& isLoggedIn);

} // namespace ol::sample
