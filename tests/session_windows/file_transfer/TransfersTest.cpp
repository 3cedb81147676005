/*
 * Runs copies in both directions through the sample model and checks the files, the queue cards
 * and the questions asked on the way. Transfers begin from the buttons or from drag and drop, and
 * go forward when the test moves the clock. Later tests feed in names that lead out of the folder,
 * switch off the queue in favour of a log and a progress window, and drop data from this and other
 * programs. A card is counted by its progress bar, and a drop is judged by the action it was taken
 * with.
 */
#include "tests/session_windows/file_transfer/FileTransferFixture.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>

using namespace testing;
using namespace std::chrono_literals;
using namespace ol::L10nGlobal;

namespace ol::test {
namespace {

class TransfersTest : public FileTransferFixture {
protected:
    void send(const QString& name)
    {
        select(local, name);
        click(window, IDS_SEND);
    }

    /// Gives the action with which the drop was taken.
    static Qt::DropAction drop(const QMimeData& data, FileTableView* table, QPoint place,
                               Qt::DropActions actions = Qt::CopyAction)
    {
        QDragEnterEvent enter(place, actions, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(table->viewport(), &enter);
        // A drop event starts out ignored. If the table refuses the drag on entering, the drop is
        // not delivered, as in a real drag, and the result is IgnoreAction.
        QDropEvent release(place, actions, &data, Qt::LeftButton, {});
        if (enter.isAccepted())
            QCoreApplication::sendEvent(table->viewport(), &release);
        settle();
        return release.isAccepted() ? release.dropAction() : Qt::IgnoreAction;
    }

    qsizetype cardCount() const
    {
        // Each card has one progress bar, and bars that are not visible do not count.
        return std::ranges::count_if(visibleWidgets(window),
                                     [](QWidget* each) { return qobject_cast<QProgressBar*>(each); });
    }
};

TEST_F(TransfersTest, CopiesBothWaysAndClearsOnlyFinishedCards)
{
    send(u"Invoices"_s);
    select(remote, u"Logs"_s);
    click(window, IDS_FT_RECEIVE);
    // This file is too large to finish in the five seconds below, while the two folders do finish.
    // That is why clearing leaves one card.
    send(u"Site survey.mp4"_s);
    EXPECT_FALSE(shows(window, IDS_FT_QUEUE_EMPTY));
    letTransfersRun();
    EXPECT_EQ(contentOf(remotePath(u"Invoices/Hours.csv"_s)), contentOf(localPath(u"Invoices/Hours.csv"_s)));
    EXPECT_TRUE(contentOf(localPath(u"Logs/backup.log"_s)).startsWith("02:00"));

    click(window, IDS_FT_QUEUE_CLEAR);
    EXPECT_EQ(cardCount(), 1);
    // No comes first and must leave the transfer running, so that there is still something to
    // cancel with Yes.
    for (const QString& answer : {IDS_NO(), IDS_YES()}) {
        const NextBox question(answer);
        click(window, IDS_FT_QUEUE_CANCEL);
        EXPECT_EQ(shows(window, u"Cancelled"_s), answer == IDS_YES());
    }
    // Cancelling must also take away the part of the file that was already written.
    EXPECT_THAT(column(remote).filter(u"survey"_s), IsEmpty());
    click(window, IDS_REMOVE);
    EXPECT_TRUE(shows(window, IDS_FT_QUEUE_EMPTY));
}

TEST_F(TransfersTest, ScrollsToTheNewestCard)
{
    // Seven cards are more than the list can show at once, so the first bar has to be scrolled out
    // completely while the last is visible in full.
    for (int i = 0; i < 7; ++i)
        send(u"Site survey.mp4"_s);
    const auto bars = window->findChildren<QProgressBar*>();
    EXPECT_TRUE(bars.first()->visibleRegion().isEmpty());
    EXPECT_EQ(bars.last()->visibleRegion().boundingRect(), bars.last()->rect());
}

TEST_F(TransfersTest, FileQuestionsGiveTheAnswerOfTheirButton)
{
    const std::pair<QString, OLFileExistsAnswer> answers[] = {{u"Skip"_s, OLFileExistsAnswer::Skip},
                                                              {u"Cancel"_s, OLFileExistsAnswer::Cancel},
                                                              {u"Replace"_s, OLFileExistsAnswer::Replace},
                                                              {u"Replace all"_s, OLFileExistsAnswer::ReplaceAll}};
    for (const auto& [button, answer] : answers) {
        const NextBox box(button);
        // The value 9 is the fallback for a callback that nobody handles. It equals none of the
        // expected answers, so a missing handler cannot pass for a real one.
        EXPECT_EQ(model->fileAlreadyExistsCallback.callOr(OLFileExistsAnswer(9), u"T"_s, u"M"_s), answer);
    }

    const auto fail = [&](bool canSkip) {
        return model->fileErrorCallback.callOr(OLFileErrorAnswer(9), u"T"_s, u"M"_s, canSkip);
    };
    const NextBox skip(u"Skip"_s);
    EXPECT_EQ(fail(true), OLFileErrorAnswer::Skip);
    const NextBox cancel;
    EXPECT_EQ(fail(true), OLFileErrorAnswer::Cancel);
    // When skipping is not possible, the box has a single OK button, and pressing it still means
    // Cancel.
    EXPECT_EQ(fail(false), OLFileErrorAnswer::Cancel);
    EXPECT_THAT(shownBox().buttons, ElementsAre(IDS_OK()));
}

TEST_F(TransfersTest, ReplacesAFileOnlyWhenToldTo)
{
    const QByteArray theirs = contentOf(remotePath(u"Notes.txt"_s));
    // Replace comes last because it changes the remote file that the other two rounds compare
    // with.
    for (const QString& answer : {u"Skip"_s, u"Cancel"_s, u"Replace"_s}) {
        send(u"Notes.txt"_s);
        const NextBox question(answer);
        // The question comes up while the transfer runs, so its answer is arranged before the
        // clock moves.
        letTransfersRun(1s);
        EXPECT_EQ(contentOf(remotePath(u"Notes.txt"_s)) != theirs, answer == u"Replace");
    }
}

TEST_F(TransfersTest, ClosingTheWindowUnderAQuestionCancels)
{
    // The member is emptied before close() runs, so the fixture gives up its hold on the
    // controller while the question is still open.
    const NextBox question([this](const ShownBox&) { std::exchange(controller, nullptr)->close(); });
    const auto ask = [&] { return model->fileAlreadyExistsCallback.callOr(OLFileExistsAnswer(9), u"T"_s, u"M"_s); };
    EXPECT_EQ(ask(), OLFileExistsAnswer::Cancel);
    // The window is gone by now, and the answer must still be Cancel and not the fallback 9.
    EXPECT_EQ(ask(), OLFileExistsAnswer::Cancel);
}

TEST_F(TransfersTest, RefusesAReceivedNameThatLeavesItsFolder)
{
    // Two of the names begin with a dot, so they would have no row to select while hidden entries
    // are off.
    model->remoteViewModel->showHiddenEntriesState.set(true);
    for (const QString& name : {u"../escaped"_s, localPath(u"../escaped"_s), u".."_s}) {
        // The absolute path names a file that can be read, so the name is the one reason for
        // refusal.
        list(*model->remoteViewModel, {{.name = name, .absolutePath = u"/srv/share/setup.log"_s}});
        select(remote, name);
        click(window, IDS_FT_RECEIVE);
        letTransfersRun(1s);
        EXPECT_TRUE(shownBox().message.contains(u"not allowed"));
        shownBox().pressDefault();
    }
    EXPECT_FALSE(QFile::exists(localPath(u"../escaped"_s)));
}

TEST_F(TransfersTest, MakesAndDeletesNothingOutsideTheFolderShown)
{
    model->remoteViewModel->showHiddenEntriesState.set(true);
    focus(remote);
    // The names try the parent folder, a file in a subfolder and an absolute path to a file that
    // exists. The confirmation is answered with Delete each time, so the refusal has to come
    // afterwards.
    for (const QString& name : {u".."_s, u"Drivers/Read me.txt"_s, remotePath(u"Notes.txt"_s)}) {
        list(*model->remoteViewModel, {{.type = Type::Folder, .name = name}});
        select(remote, name);
        const NextBox question(IDS_DELETE);
        chooseMenuItem(menu(), {IDS_FILETRANSFER_MENU_MOVE_TO_TRASH});
        settle();
        EXPECT_TRUE(shownBox().message.contains(u"could not be deleted")) << qPrintable(name);
        shownBox().pressDefault();
    }
    // The log file is checked too, because deleting the parent would have taken everything with
    // it.
    for (const QString& file : {u"Drivers/Read me.txt"_s, u"Notes.txt"_s, u"Logs/backup.log"_s})
        EXPECT_TRUE(QFile::exists(remotePath(file))) << qPrintable(file);

    for (const QString& name : {u".."_s, u"Drivers/Made"_s, localPath(u"Made"_s)}) {
        whileBlocked([&] {
            typeInto(findField(window->attachedSheet()), name);
            click(window->attachedSheet(), IDS_OK);
        });
        chooseMenuItem(menu(), {IDS_FILETRANSFER_MENU_NEW_FOLDER});
        // A box must appear for each of these names, and closing it clears the way for the next
        // round.
        shownBox().pressDefault();
    }
    EXPECT_FALSE(QFile::exists(remotePath(u"Drivers/Made"_s)));
    EXPECT_FALSE(QFile::exists(localPath(u"Made"_s)));
}

TEST_F(TransfersTest, WithoutAQueueThereIsALogAndAProgressWindowThatTakesTheQuestions)
{
    model->queuingSupported.set(false);
    // The two messages end up as "<b>ab": markup stays plain text, and no line break is put
    // between them.
    controller->writeMessageToLogWithMessage(u"<b>a"_s);
    controller->writeMessageToLogWithMessage(u"b"_s);
    EXPECT_TRUE(find<QPlainTextEdit>(window)->toPlainText().endsWith(u"<b>ab"));

    send(u"Site survey.mp4"_s);
    // A guarded pointer, as the progress window can be destroyed while the test still refers to
    // it.
    QPointer progress = OLWindow::of(findButton(nullptr, IDS_CANCEL));
    model->fileInfoCallback(u"T"_s, u"M"_s);
    EXPECT_EQ(shownBox().sheetParent, progress);
    shownBox().pressDefault();

    const NextBox keepGoing(IDS_NO);
    // Closing asks the same question as the cancel button, and No keeps the window open.
    progress->performClose();
    EXPECT_TRUE(progress->isVisible());

    // The progress window closes while its question is open. That must not count as a yes, so the
    // file still arrives within the 30 seconds.
    const NextBox unanswered([this](const ShownBox&) { model->closeProgressWindowCallback(); });
    click(progress, IDS_CANCEL);
    letTransfersRun(30s);
    EXPECT_TRUE(QFile::exists(remotePath(u"Site survey.mp4"_s)));

    send(u"Handover.pdf"_s);
    const NextBox stop(IDS_YES);
    click(nullptr, IDS_CANCEL);
    letTransfersRun();
    EXPECT_FALSE(QFile::exists(remotePath(u"Handover.pdf"_s)));
}

TEST_F(TransfersTest, DragCarriesItsEntriesThroughANewListing)
{
    select(local, u"Handover.pdf"_s);
    select(local, u"Rack layout.png"_s, Qt::ControlModifier);
    const auto dragged = local->dragData();
    ASSERT_TRUE(dragged);
    // The drag data was taken before this file disappeared and both panes changed. The drop must
    // copy what is left of it, which is the picture alone.
    QFile::remove(localPath(u"Handover.pdf"_s));
    model->localViewModel->refresh();
    model->remoteViewModel->navigateToPath(u"/srv/share/Inbox"_s);
    settle();

    EXPECT_EQ(drop(*dragged, remote, emptyPlaceOf(remote)), Qt::CopyAction);
    letTransfersRun();
    EXPECT_THAT(column(remote), ElementsAre(u"Rack layout.png"_s));

    model->localViewModel->navigateToPath(localPath(u"Invoices"_s), {});
    settle();
    EXPECT_EQ(drop(*dragged, remote, emptyPlaceOf(remote)), Qt::CopyAction);
    // The drop is accepted, but the local pane has moved to another folder and no card is added to
    // the one from the first drop.
    EXPECT_EQ(cardCount(), 1);
}

TEST_F(TransfersTest, RefusesDragsAndDropsThatMakeNoSense)
{
    select(local, IDS_FT_RECENT_ITEMS_ENTRY);
    EXPECT_FALSE(local->dragData());

    select(remote, u"setup.log"_s);
    const auto dragged = remote->dragData();
    QMimeData forged;
    // The format name is taken from a real drag, so the table recognises the data and has to
    // reject it by its content.
    forged.setData(dragged->formats().first(), "\xff\x01");
    EXPECT_EQ(drop(forged, local, emptyPlaceOf(local)), Qt::IgnoreAction);
    EXPECT_EQ(drop(*dragged, remote, emptyPlaceOf(remote)), Qt::IgnoreAction);
    // The centre of the folder's row refuses the drop, while a point ten pixels lower takes it.
    // That one accepted drop accounts for the single card counted below.
    EXPECT_EQ(drop(*dragged, local, placeOf(local, u"Photos"_s)), Qt::IgnoreAction);
    EXPECT_EQ(drop(*dragged, local, placeOf(local, u"Photos"_s) + QPoint(0, 10)), Qt::CopyAction);
    // With an empty path there is no folder to receive into.
    model->localViewModel->currentPath.set({});
    EXPECT_EQ(drop(*dragged, local, emptyPlaceOf(local)), Qt::IgnoreAction);
    EXPECT_EQ(cardCount(), 1);

    model->remoteViewModel->dragEnabled.set(false);
    EXPECT_FALSE(remote->dragData());
}

TEST_F(TransfersTest, OneFileFromAnotherProgramIsRevealed)
{
    // Links are offered by default, because a file from outside is revealed and not copied. With
    // copying as the one action on offer, the same file is refused.
    const auto dropUrls = [this](const QList<QUrl>& urls, Qt::DropActions actions = Qt::CopyAction | Qt::LinkAction) {
        QMimeData data;
        data.setUrls(urls);
        return drop(data, local, emptyPlaceOf(local), actions);
    };
    const QUrl file = QUrl::fromLocalFile(localPath(u"Invoices/Hours.csv"_s));
    // Two files are refused even when they are the same one.
    EXPECT_EQ(dropUrls({file, file}), Qt::IgnoreAction);
    EXPECT_EQ(dropUrls({file}, Qt::CopyAction), Qt::IgnoreAction);
    EXPECT_EQ(dropUrls({QUrl(u"https://example.com/a"_s)}), Qt::IgnoreAction);

    // The focus starts in the other pane, so the check below shows that the drop moved it.
    focus(remote);
    EXPECT_EQ(dropUrls({file}), Qt::LinkAction);
    // The pane has opened the folder that holds the file and selected it there.
    EXPECT_THAT(selection(local), ElementsAre(u"Hours.csv"_s));
    EXPECT_EQ(window->focusWidget(), local);

    // A folder is opened itself, and the trailing slash does not end up in the path.
    dropUrls({QUrl::fromLocalFile(localPath(u"Photos/"_s))});
    EXPECT_EQ(model->localViewModel->currentPath(), localPath(u"Photos"_s));
    EXPECT_EQ(cardCount(), 0);
}

} // namespace
} // namespace ol::test
