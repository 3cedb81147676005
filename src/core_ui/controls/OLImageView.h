#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

namespace ol {

/// An icon or a picture, centred and scaled to fit with its proportions kept.
class OLImageView : public QWidget {
    Q_OBJECT

public:
    explicit OLImageView(QWidget* parent = nullptr);

    const QIcon& icon() const { return m_icon; }
    void setIcon(const QIcon& icon);
    const QImage& image() const { return m_image; }
    /// Replaces the icon. A picture is never enlarged.
    void setImage(const QImage& image);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    QImage m_image;
};

} // namespace ol
