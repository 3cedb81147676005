/*
 * Keeps the living contexts of a thread as a chain; they must end in the reverse order of their
 * making.
 */
#include "core_ui/assets/IconContext.h"

#include <utility>

namespace ol {
namespace {

thread_local const IconContext* innermost = nullptr;

} // namespace

IconContext::IconContext(const QPalette& palette)
    : palette(palette)
    , m_outer(std::exchange(innermost, this))
{
}

IconContext::~IconContext()
{
    innermost = m_outer;
}

const IconContext* IconContext::current()
{
    return innermost;
}

} // namespace ol
