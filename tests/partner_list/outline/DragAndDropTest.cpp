/*
 * Drags rows and files onto the partner outline and checks what the drop handler lets through,
 * where moved entries end up and which message boxes report a failure. Row drags take the data
 * from writeItems() straight to the view's drop(), whereas files arrive as Qt drag events on the
 * viewport. The outcome of a move or a send comes after the drop has returned, so the helpers
 * settle before they look at it.
 */
#include "partner_list/outline/OLPartnerListDragAndDropHandlerImpl.h"
#include "sample_host/support/Answers.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "tests/partner_list/outline/OutlineFixture.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/NothingShows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QScopeGuard>

namespace ol::test {
namespace {

class PartnerDragTest : public OutlineFixture {
protected:
    PartnerDragTest()
    {
        dragAndDropHandler =
            OLPLDragAndDropHandlerFactoryImpl(sample::moveToGroupViewModelFactory(account),
                                              sample::sendFileViewModelFactory(account), sample::messageBoxFactory())
                .newPLDragAndDropHandler();
        // Comes after the handler has been made, because show() is where the outline is given it.
        show();
    }

    // Null if none of the named rows may move. Each name must exist in the account, as item() goes
    // by its identifier.
    std::unique_ptr<QMimeData> drag(const QStringList& names) const
    {
        OLPLItems items;
        for (const QString& name : names)
            items.push_back(item(name));
        return dragAndDropHandler->writeItems(items);
    }

    Qt::DropAction dropRows(const QMimeData& rows, const QPoint& position) const
    {
        return view->drop({DraggingInfo::Source::ThisOutline, rows}, position);
    }

    /// As another application does it.
    bool dropFromOutside(const QMimeData& data, const QString& row) const
    {
        QDragEnterEvent enter(placeOf(row), Qt::CopyAction, &data, Qt::LeftButton, {});
        QDragMoveEvent move(placeOf(row), Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop(placeOf(row), Qt::CopyAction, &data, Qt::LeftButton, {});
        for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &drop})
            QApplication::sendEvent(view->viewport(), event);
        // Looked at before settle(), since a box may open only once the drop event has been
        // handled.
        EXPECT_TRUE(shownBoxes().isEmpty()) << "No box opens during a drop";
        settle();
        return drop.isAccepted();
    }

    QString groupOf(const QString& name) const
    {
        settle();
        return account->entryNamed(name)->group()->name();
    }
};

TEST_F(PartnerDragTest, CarriesOnlyWhatMayMove)
{
    EXPECT_FALSE(drag({u"Servers"_s}));
    // Servers is a group and is left out of a mixed selection, so the text names just the other
    // two.
    EXPECT_EQ(drag({u"Reception PC"_s, u"Servers"_s, u"Backup"_s})->text(), u"Reception PC, Backup"_s);
}

TEST_F(PartnerDragTest, MovesRowsIntoTheGroupOfTheRowBelowThem)
{
    const auto rows = drag({u"Reception PC"_s, u"Workstation 2"_s});
    // Three drops that must move nothing: at the foot of the viewport, on Warehouse, and on
    // Servers with data that claims to come from another view.
    EXPECT_EQ(dropRows(*rows, view->viewport()->rect().bottomLeft()), Qt::IgnoreAction);
    EXPECT_EQ(dropRows(*rows, placeOf(u"Warehouse"_s)), Qt::IgnoreAction);
    EXPECT_EQ(view->drop({DraggingInfo::Source::OtherView, *rows}, placeOf(u"Servers"_s)), Qt::IgnoreAction);

    // The data still carries Workstation 2 when it is dropped. The missing entry must not stop
    // Reception PC from moving, and a drop on Backup means the group that Backup is in.
    account->remove(account->entryNamed(u"Workstation 2"_s));
    EXPECT_EQ(dropRows(*rows, placeOf(u"Backup"_s)), Qt::MoveAction);
    EXPECT_EQ(groupOf(u"Reception PC"_s), u"Servers"_s);
}

TEST_F(PartnerDragTest, ShowsFailedMovesOneByOneUntilTheyAreSkipped)
{
    account->add(sample::AccountEntry::Kind::Computer, u"Scales"_s, account->entryNamed(u"Warehouse"_s));
    const auto rows = drag({u"Loading dock"_s, u"Packing station"_s, u"Scales"_s});
    // The inner lambda copies both arguments because it runs after answer() has returned. The
    // check box is clicked before the button, as pressing the button finishes the box.
    const auto answer = [](const QString& remaining, bool skips) {
        return [=](const ShownBox& box) {
            EXPECT_TRUE(box.checkBox()->text().contains(remaining));
            if (skips)
                box.checkBox()->click();
            box.pressDefault();
        };
    };
    // All three moves out of Warehouse fail. The first box speaks of 2 remaining and is just
    // confirmed; the second speaks of 1 and is told to skip, so Scales gets no box of its own.
    // Both answers must be in place before the drop.
    const NextBox first(answer(u"2"_s, false));
    const NextBox second(answer(u"1"_s, true));
    dropRows(*rows, placeOf(u"Servers"_s));

    EXPECT_EQ(groupOf(u"Scales"_s), u"Warehouse"_s);
    EXPECT_TRUE(second.title.contains(u"Packing station"_s));
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(PartnerDragTest, AMoveThatFailsAfterTheHostHasTornDownOpensNothing)
{
    using namespace std::chrono_literals;
    // Held in an optional so that it can end midway, between the drop and its answer.
    std::optional<Application::UserInterfaceUp> up(std::in_place);
    sample::setAnswerTiming(sample::AnswerTiming::Late);
    // Puts the timing back however the test ends, so that later tests get their answers in the
    // next turn again.
    const auto restore = qScopeGuard([] { sample::setAnswerTiming(sample::AnswerTiming::NextTurn); });
    dropRows(*drag({u"Loading dock"_s}), placeOf(u"Servers"_s));
    up.reset();
    {
        const NothingShows nothing(*desktop, "as the move failed after the host had torn its user interface down");
        desktop->advance(1min);
        settle();
    }
    EXPECT_EQ(groupOf(u"Loading dock"_s), u"Warehouse"_s);
}

TEST_F(PartnerDragTest, SendsDroppedFilesAndRefusesAllElse)
{
    QObject listener;
    QStringList recipients;
    account->actionRequested.listen(&listener,
                                    [&](auto, const sample::Entry& to, auto) { recipients.append(to->name()); });

    QMimeData data;
    data.setUrls({QUrl(u"https://example.com/a"_s)});
    // Row data brought in from outside along with a web address. Neither is a local file, so the
    // drop is refused even on a row that takes files.
    data.setData(BuddyDragAndDropPBoardType, drag({u"Reception PC"_s})->data(BuddyDragAndDropPBoardType));
    EXPECT_FALSE(dropFromOutside(data, u"Backup"_s));

    // The running program is a file that is sure to exist. The same data goes to both rows, so the
    // refusal by the first is due to the row.
    data.setUrls({QUrl::fromLocalFile(QApplication::applicationFilePath())});
    EXPECT_FALSE(dropFromOutside(data, u"Mail relay"_s));
    EXPECT_TRUE(dropFromOutside(data, u"Backup"_s));

    // A folder is local but not a file. Unlike the refusals above, this one is explained in a box,
    // which opens after the drop and is not modal.
    data.setUrls({QUrl::fromLocalFile(QDir::tempPath())});
    EXPECT_FALSE(dropFromOutside(data, u"Backup"_s));
    EXPECT_EQ(shownBox().title, u"Only files can be sent"_s);
    EXPECT_FALSE(shownBox().isModal);
    EXPECT_EQ(recipients, QStringList{u"Backup"_s});
}

TEST_F(PartnerDragTest, AFailedSendShowsAlsoAfterTheListHasGone)
{
    const sample::Entry backup = account->entryNamed(u"Backup"_s);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QApplication::applicationFilePath())});
    const auto dropFile = [&] {
        // The row takes the file only while it is online, so the presence changes right after the
        // drop to make the send fail later.
        backup->presence.set(OLPLItemIndicatorType::Online);
        EXPECT_TRUE(dropFromOutside(file, u"Backup"_s));
        // Before the host has begun to send.
        backup->presence.set(OLPLItemIndicatorType::Offline);
    };
    expectLateError(
        LateError::ShowsWhileTheApplicationRuns, dropFile,
        [&] {
            // Lets go of all that the drop went through: the windows, the outline and the handler.
            // The error must reach the user without them.
            stage.closeWindows();
            stage.release();
            outline.reset();
            dragAndDropHandler.reset();
        },
        u"Backup is offline"_s);
}

} // namespace
} // namespace ol::test
