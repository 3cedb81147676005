/*
 * Carries out what a chat asks of its surroundings, by passing each request to the desktop, the
 * invitation picker or the error handler. Answers return through the callback that came with the
 * request, and none comes if the user chooses no files. Files to send are reported together as one
 * list, while files to attach are reported singly, each with a PNG thumbnail if one could be made.
 */
#include "dialogs/web_chat/WebChatHost.h"

#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "dialogs/web_chat/OLWebChatInformUserErrorHandler.h"
#include "ui_base/invitation/OLInvitationSelectViewControllerFactory.h"
#include "ui_base/thumbnails/OLQLThumbnailGenerator.h"

#include <QBuffer>
#include <QImage>

namespace ol {

namespace {

constexpr QSize thumbnailSize(256, 256);

void chooseFiles(QWidget* parent, OLWebChatDelegate::FilesCallback didChoose)
{
    Desktop::current().beginOpenPanel({.allowsMultipleSelection = true}, parent,
                                      [didChoose = std::move(didChoose)](const QList<QUrl>& files) {
                                          // An empty list means that nothing was chosen. The
                                          // callback then stays silent, so no caller may count on
                                          // an answer.
                                          if (!files.isEmpty())
                                              didChoose(files);
                                      });
}

std::optional<QByteArray> asPng(const std::optional<QImage>& image)
{
    QBuffer buffer;
    // A missing image and a failed encoding both end in nullopt, so the receiver never gets
    // half-written data. save() opens the buffer itself.
    if (image && image->save(&buffer, "PNG"))
        return buffer.data();
    return std::nullopt;
}

} // namespace

WebChatHost::WebChatHost(std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory)
    : m_invitationFactory(std::move(invitationFactory))
{
}

void WebChatHost::selectFilesToSendWithResponseCallback(FilesCallback callback)
{
    chooseFiles(chatWindow(), std::move(callback));
}

void WebChatHost::selectFilesToAttachWithResponseCallback(AttachmentCallback callback)
{
    // With a null parent the panel is not tied to chatWindow(). The callback is copied into each
    // request because it runs once per file.
    chooseFiles(nullptr, [callback](const QList<QUrl>& files) {
        const auto generator = make<OLQLThumbnailGenerator>();
        for (const QUrl& file : files) {
            generator->requestThumbnailForFile(
                file, thumbnailSize, OLQLThumbnailGenerator::IconFallback::Off,
                [callback, file](const std::optional<QImage>& thumbnail) { callback(file, asPng(thumbnail)); });
        }
    });
}

void WebChatHost::inviteContactToChatWithExcludedIds(const QList<quint64>& excludedIds, ContactsCallback callback)
{
    // Without a factory the request ends here, and the callback is not called.
    if (!m_invitationFactory)
        return;

    const auto didSelect = [callback](const auto& accountIds, const auto&, const auto&) { callback(accountIds); };
    if (auto picker = m_invitationFactory->viewControllerForChatInvitation(didSelect, excludedIds))
        OLViewContainerWindowController::show(std::move(picker));
}

void WebChatHost::revealInFinderWithUrl(const QUrl& url)
{
    Desktop::current().revealFiles({url});
}

void WebChatHost::requestUserAttention()
{
    Desktop::current().requestUserAttention();
}

void WebChatHost::handleErrorWithError(OLWebChatInformUserError error, int number)
{
    OLWebChatInformUserErrorHandler::handleError(error, number);
}

} // namespace ol
