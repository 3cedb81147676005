#pragma once

#include <QIcon>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ol {

class OLAccountImageView;
class OLImageView;

/// What message boxes and alerts both come down to.
struct MessageContent {
    QString title;
    QString text;
    QIcon icon;
    /// The first is the default button. Never empty.
    QStringList buttons;
    QString checkBoxTitle;
};

namespace ui {

struct MessageWindow {
    explicit MessageWindow(const MessageContent& content);

    /// Wide enough for the buttons as they are now.
    int preferredWidth() const;

    OLImageView* image;
    OLAccountImageView* accountImage;
    QLabel* titleLabel;
    QLabel* textLabel;
    QCheckBox* checkButton;
    /// In the order of `MessageContent::buttons`.
    QList<QPushButton*> buttons;
    QWidget* root;
};

} // namespace ui
} // namespace ol
