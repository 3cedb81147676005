#pragma once

#include "augmented_reality/ARTexts.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLColoredCircleView.h"
#include "core_ui/controls/OLFlatButton.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "session_base/screen/OLClientView.h"

#include <QLabel>
#include <QLineEdit>
#include <QVariantAnimation>

class QGraphicsOpacityEffect;

namespace ol::ui {

/// Puts a box on the ground of what floats over the picture.
QWidget* overlay(const Box& box);

/// Hidden at first. Each fade takes over from the one before, which then neither shows nor hides anything.
class FadingView : public QWidget {
public:
    explicit FadingView(QWidget* content);

    void setShown(bool shown, bool animated);

private:
    void hideIfFadedOut();

    QGraphicsOpacityEffect* const m_effect;
    QVariantAnimation m_fade;
};

struct OLARClientWindow {
    OLARClientWindow();

    static constexpr int overlayWidth = 380;

    OLClientView* clientContentView = named(new OLClientView, L10nGlobal::IDS_AR_CAMERA_PICTURE);

    QLabel* markerTextView = paragraph();
    QWidget* seperatorView = separator();
    QLineEdit* markerInputTextView = textField(L10nGlobal::IDS_AR_MARKER_TEXT_PLACEHOLDER);
    /// It takes the presses in its area, so they start no marker.
    QWidget* markerNotAcceptableAreaView =
        overlay(Column{markerTextView, seperatorView, markerInputTextView}.width(overlayWidth));

    OLColoredCircleView* translationRecordingDotView = new OLColoredCircleView({}, Gap::Medium);
    QLabel* translationTimer = heading();
    OLFlatButton* translationSendButton = new OLFlatButton(L10nGlobal::IDS_SEND);
    FadingView* translationRecordingContainerView =
        new FadingView(overlay(Row{centered(translationRecordingDotView), label(L10nGlobal::IDS_AR_TRANSLATE_LISTENING),
                                   translationTimer, translationSendButton}
                                   .gap(Gap::Medium)));
    QWidget* translationLoadingIndicator = spinner(Metric::Icon);
    FadingView* translationLoadingView =
        new FadingView(overlay(Row{translationLoadingIndicator, label(L10nGlobal::IDS_AR_TRANSLATE_LOADING)}));
    FadingView* translationSentView = new FadingView(overlay(
        Row{glyphView(u"check_circle"_s, Metric::Icon, ColorRole::Good), label(L10nGlobal::IDS_AR_TRANSLATE_SENT)}));

    QLabel* modalMessageTextField = centeredText(paragraph(L10nGlobal::IDS_AR_VIDEO_STREAM_STOPPED));
    QWidget* modalMessageView = overlay(
        Column{centered(glyphView(u"videocam_off"_s, Metric::LargeIcon)), modalMessageTextField}.width(overlayWidth));

    QWidget* root =
        Stack{
            clientContentView,
            pinned(modalMessageView, Qt::AlignCenter, Gap::Large),
            pinned(translationRecordingContainerView, Qt::AlignHCenter | Qt::AlignTop, Gap::Large),
            pinned(translationLoadingView, Qt::AlignHCenter | Qt::AlignTop, Gap::Large),
            pinned(translationSentView, Qt::AlignHCenter | Qt::AlignTop, Gap::Large),
            pinned(markerNotAcceptableAreaView, Qt::AlignHCenter | Qt::AlignBottom, Gap::Large),
        }
            .minimumWidth(overlayWidth + 2 * Gap::Large)
            .minimumHeight(320);
};

} // namespace ol::ui
