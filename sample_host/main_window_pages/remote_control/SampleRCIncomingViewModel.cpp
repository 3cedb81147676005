#include "sample_host/main_window_pages/remote_control/SampleRCIncomingViewModel.h"

#include "sample_host/support/Answers.h"
#include "sample_host/support/SampleComputer.h"

#include <QRandomGenerator>

namespace ol::sample {

namespace {

QString randomPassword(QRandomGenerator& random, int length)
{
    // Leaves out what is easily mistaken when it is read out.
    constexpr QStringView alphabet = u"abcdefghjkmnpqrstuvwxyz23456789";

    QString password;
    while (password.size() < length)
        password += alphabet[random.bounded(alphabet.size())];
    return password;
}

} // namespace

SampleRCIncomingViewModel::SampleRCIncomingViewModel(std::shared_ptr<const SampleSettings> settings)
    : m_settings(std::move(settings))
{
    // The first password is predictable, which keeps screenshots alike. It guards nothing here.
    QRandomGenerator repeatable;
    orvalinkId.set(ownIdentifierText());
    orvalinkPassword.set(randomPassword(repeatable, m_settings->randomPasswordLength.get()));
    rcIncomingConnectionControlsEnabled.set(true);
    hasDynamicPassword.set(true);
    showCreateNewRandomPassword.set(true);
}

void SampleRCIncomingViewModel::createNewRandomPassword()
{
    respond(this, [this] {
        orvalinkPassword.set(randomPassword(*QRandomGenerator::system(), m_settings->randomPasswordLength.get()));
    });
}

} // namespace ol::sample
