#pragma once

#include <QString>

namespace ol::sample {

/// A whole HTML document around `body`, in the look of the library.
///
/// It starts in the application's appearance, and a page with a bridge then follows its view's. Plain
/// elements are styled: `main` has a window's margins, `h1`, `h2`, `p`, `a`, `label`, fields and
/// buttons. Classes: `card`, `row`, `column`, `grow`, `secondary`, `figure`, and `accent` for a button.
/// Colours are variables: `--window`, `--surface`, `--sidebar`, `--border`, `--text`, `--secondary`,
/// `--tertiary`, `--accent`, `--on-accent`, `--selection`, `--hover`, `--good`, `--warning`, `--bad`.
///
/// `body` is markup: escape what goes into it, and let scripts use `textContent`.
QString samplePage(const QString& title, const QString& body);

} // namespace ol::sample
