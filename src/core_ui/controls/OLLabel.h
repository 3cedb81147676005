#pragma once

#include <QLabel>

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
    bool breaksWordsAt(int width) const;
    QString elidedText() const;

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};

} // namespace ol
