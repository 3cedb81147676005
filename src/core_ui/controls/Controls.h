#pragma once

#include "core_ui/controls/OLBadge.h"
#include "core_ui/controls/OLEmptyStateView.h"
#include "core_ui/controls/OLImageView.h"
#include "core_ui/controls/OLSpinner.h"
#include "core_ui/controls/PlainText.h"
#include "core_ui/theme/Theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

/// The controls that views are made of. All show their text as typed: `<b>` is no markup and `&` no mnemonic.
/// A `glyph` is a name that the asset catalogue knows. A field takes its accessible name from its caption in a
/// `Form`, else from its placeholder, else from `named`.
namespace ol::ui {

// Labels that elide when room is short.
QLabel* label(const QString& text = {});
QLabel* caption(const QString& text = {});      ///< In the secondary colour.
QLabel* smallCaption(const QString& text = {}); ///< The second line of a row.
QLabel* strong(const QString& text = {});
QLabel* heading(const QString& text = {});
QLabel* title(const QString& text = {});
QLabel* figure(const QString& text = {}); ///< An identifier or password: large, fixed-width, selectable.

// Labels that wrap.
QLabel* paragraph(const QString& text = {});
QLabel* note(const QString& text = {}); ///< In the secondary colour.
QLabel* errorText(const QString& text = {});

// These change a label and return it: `wrapping(heading())`.
QLabel* wrapping(QLabel* label);
QLabel* selectable(QLabel* label);
QLabel* tinted(QLabel* label, ColorRole role);
QLabel* centeredText(QLabel* label);

QPushButton* button(const QString& title = {}, const QString& glyph = {});
QPushButton* accentButton(const QString& title = {}, const QString& glyph = {});
QPushButton* destructiveButton(const QString& title = {}, const QString& glyph = {});
QPushButton* flatButton(const QString& title = {}, const QString& glyph = {});
QPushButton* linkButton(const QString& title = {});
/// `name` is the tooltip and the accessible name.
QToolButton* iconButton(const QString& glyph, const QString& name);
QCheckBox* checkBox(const QString& title = {});
QRadioButton* radioButton(const QString& title = {});

/// Changes a button's title safely. For an icon button that is its tooltip and accessible name.
void setTitle(QAbstractButton* button, const QString& title);

QLineEdit* textField(const QString& placeholder = {});
QLineEdit* passwordField(const QString& placeholder = {});
QLineEdit* searchField(const QString& placeholder);
/// Tab leaves it.
QPlainTextEdit* textArea(const QString& placeholder = {});
QComboBox* comboBox(const QStringList& items = {});
/// Return adds nothing to its list.
QComboBox* editableComboBox(const QString& placeholder = {});
QSpinBox* numberField(int minimum, int maximum);
QDateEdit* dateField();
QSlider* slider(int minimum = 0, int maximum = 100);

/// A square of `size` pixels.
OLImageView* imageView(int size);
OLImageView* imageView(const QIcon& icon, int size);
/// At the size that the icon or picture has by itself, such as a logo.
OLImageView* imageView(const QIcon& icon = {});
OLImageView* glyphView(const QString& glyph, int size = Metric::Icon, ColorRole role = ColorRole::SecondaryText);
/// From 0 to 100, without text.
QProgressBar* progressBar();
OLSpinner* spinner(int diameter = 16);
OLBadge* badge(const QString& text = {});
QWidget* separator();
OLEmptyStateView* emptyState(const QString& glyph, const QString& heading, const QString& text = {},
                             std::initializer_list<QWidget*> buttons = {});

// These change any widget and return it: `named(slider(), IDS_VOLUME)`.

template <class Widget>
Widget* named(Widget* widget, const QString& accessibleName)
{
    widget->setAccessibleName(accessibleName);
    return widget;
}

template <class Widget>
Widget* withToolTip(Widget* widget, const QString& text)
{
    widget->setToolTip(plainToolTip(text));
    return widget;
}

template <class Widget>
Widget* withWidth(Widget* widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

template <class Widget>
Widget* withHeight(Widget* widget, int height)
{
    widget->setFixedHeight(height);
    return widget;
}

template <class Widget>
Widget* withMinimumSize(Widget* widget, int width, int height)
{
    widget->setMinimumSize(width, height);
    return widget;
}

template <class Widget>
Widget* hidden(Widget* widget)
{
    widget->hide();
    return widget;
}

} // namespace ol::ui
