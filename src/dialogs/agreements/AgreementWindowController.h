#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"

#include <QString>

#include <memory>

namespace ol {

namespace ui {
struct AgreementWindow;
}

/// A plain text to accept or decline. Escape and the close box decline.
class AgreementWindowController : public OLDialogWindowController {
public:
    ~AgreementWindowController() override;

protected:
    AgreementWindowController(QString title, QString text);

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;

    const QString m_title;
    const QString m_text;
    std::unique_ptr<ui::AgreementWindow> m_view;
};

class OLDisclaimerWindowController final : public AgreementWindowController {
public:
    explicit OLDisclaimerWindowController(QString disclaimerText);

    /// Runs application-modal, and returns whether the user accepted.
    static bool showDisclaimer(const QString& text);
};

class OLTermsOfServiceWindowController final : public AgreementWindowController {
public:
    explicit OLTermsOfServiceWindowController(QString termsOfServiceText);

    /// Runs application-modal, and returns whether the user accepted.
    static bool showTermsOfService(const QString& text);
};

} // namespace ol
