#pragma once

#include <QHash>
#include <QLabel>

#include <optional>

namespace ol {

/// Plain text that never clips. It elides and then offers the whole text as its tooltip; with word wrap it
/// wraps, also inside a word that is too long. `text()` is always the whole text.
class OLLabel : public QLabel {
    Q_OBJECT

public:
    explicit OLLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setElideMode(Qt::TextElideMode mode);
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// What the text measures, for as long as the text and everything that shapes it stay as they are. Layouts ask
    /// for the same sizes many times, and each answer would otherwise lay the text out anew.
    struct Measures {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        bool wordWrap = false;

        std::optional<int> naturalWidth;
        QHash<int, bool> breaksWords;
        QHash<int, int> heights;
    };

    Measures& measures() const;
    bool breaksWordsAt(int width) const;
    QString elidedText() const;

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    mutable Measures m_measures;
};

} // namespace ol
