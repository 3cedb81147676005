/*
 * Declares an invitation view model that hands its mail to the desktop's mail program, and the
 * factory for the different kinds of invitation.
 */
#pragma once

#include "view_models/ui_base/OLMailInvitationViewModel.h"

namespace ol::sample {

/// Sends by opening a mailto address.
class SampleMailInvitationViewModel : public OLMailInvitationViewModel {
public:
    SampleMailInvitationViewModel(const QString& windowCaption, const QString& defaultSubject,
                                  const QString& defaultText, QString recipient = {});

    void sendMail() override;

private:
    // Fixed at construction; empty when the invitation names nobody.
    QString m_recipient;
};

OLMailInvitationViewModelFactory mailInvitationViewModelFactory();

} // namespace ol::sample
