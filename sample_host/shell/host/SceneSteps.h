#pragma once

class QAction;
class QMenuBar;
class QString;

namespace ol::sample {

/// Opens the menu of one of the bar's items below its title, as a click on the title would.
void openMenu(const QMenuBar* bar, QAction* item);

/// Clicks the shown push button with that title, where there is one.
void press(const QString& title);

} // namespace ol::sample
