#pragma once

#include "core_ui/controls/Paint.h"

#include <QImage>
#include <QWidget>

namespace ol {

/// How a person is pictured: by the image, else by the initials of the name, else by a silhouette.
struct AccountImage {
    QString name;
    QImage image;
    bool hasIndicator = false;
    Paint indicatorColor = ColorRole::Good;
    bool indicatorHollow = false;
};

/// Paints the round picture into `rect`, for item delegates. The gap round the indicator stays unpainted.
void paintAccountImage(QPainter& painter, const QRect& rect, const AccountImage& account, const QPalette& palette);

/// "Mara Okafor" gives "MO". Empty for a name with no letter or digit.
QString initialsOf(const QString& name);

class OLAccountImageView : public QWidget {
    Q_OBJECT

public:
    explicit OLAccountImageView(int diameter = 32, QWidget* parent = nullptr);

    const AccountImage& account() const { return m_account; }
    void setAccount(const AccountImage& account);

    void setName(const QString& name);
    void setImage(const QImage& image);
    void setHasIndicator(bool hasIndicator);
    void setIndicatorColor(Paint color);
    void setIndicatorHollow(bool hollow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AccountImage m_account;
};

} // namespace ol
