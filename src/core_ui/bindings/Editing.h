#pragma once

namespace ol {

/// Writes all text that is typed but not yet written: that of fields that write when editing ends, and that of
/// an open in-place editor. `Binder::onClick` does this; anything else that acts like a button calls it first.
void commitEditing();

} // namespace ol
