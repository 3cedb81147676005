/*
 * Takes the sample program through two longer journeys: one connects to a computer and drags a
 * file across, the other signs in, renames a computer and signs out with keys alone. The fixture
 * points TMPDIR at a folder of its own, where the files of both computers can be found and
 * compared. Each test starts the program on the main thread and leaves the steps to `travel`. Its
 * locators look controls up at every try, so they keep working when a list is filled late.
 */
#include "sample_host/shell/prime/SamplePrime.h"
#include "session_windows/file_transfer/FileTableView.h"
#include "tests/x11/Journey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>

namespace ol::test {
namespace {

QModelIndex rowNamed(const QAbstractItemView& view, const QString& name)
{
    const QAbstractItemModel& model = *view.model();
    // Looks through the first column, nested rows included, and gives an invalid index if nothing
    // matches. The match is exact: "Workstation 10" does not find "Workstation 10 upstairs", which
    // the wait for the new name relies on.
    return model.match(model.index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

class PrimeJourney : public Journey {
protected:
    PrimeJourney() { qputenv("TMPDIR", QFile::encodeName(m_folder.path())); }
    ~PrimeJourney() override { qputenv("TMPDIR", m_formerFolder); }

    static Locator file(const QString& pane, const QString& name)
    {
        return [=] {
            // A row is no widget of its own, so the spot lies in the viewport, whose coordinates
            // `visualRect` uses. While the pane or the row is missing the spot is empty and the
            // waits go on.
            const auto* table = tryFind<FileTableView>(nullptr, pane);
            const QModelIndex row = table ? rowNamed(*table, name) : QModelIndex();
            return row.isValid() ? Spot{table->viewport(), table->visualRect(row).center()} : Spot{};
        };
    }

    /// What the file holds whose path ends like this, on the disks that the sample makes for its two computers.
    QByteArray bytesOf(const QString& endOfPath) const
    {
        // The first match wins, so the ending should include a folder: "/mara/Rack layout.png" and
        // "/share/Rack layout.png" differ only in that.
        for (QDirIterator files(m_folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            if (QFile file(files.next()); file.fileName().endsWith(endOfPath) && file.open(QIODevice::ReadOnly))
                return file.readAll();
        }
        return {};
    }

    const std::shared_ptr<sample::SamplePrime> prime = make<sample::SamplePrime>();

private:
    // Both folders are set up before the constructor's body changes TMPDIR, so this one is still
    // the former folder.
    const QByteArray m_formerFolder = QFile::encodeName(QDir::tempPath());
    const QTemporaryDir m_folder;
};

TEST_F(PrimeJourney, ConnectsDragsAFileAcrossAndQuits)
{
    prime->start(stage);
    travel([this] {
        fillIn(u"Identifier or name"_s, u"555123987"_s);
        press(u"Return"_s);
        awaitText(u"Waiting for the first picture"_s);
        passTimeUntil(u"the remote screen"_s, [] {
            return tryFind<QWidget>(nullptr, u"Remote screen"_s) && !shows(nullptr, u"Waiting for the first picture"_s);
        });
        awaitText(u"more than one monitor"_s);
        clickButton(u"OK"_s);
        await(u"the box to close"_s, [] { return !shows(nullptr, u"more than one monitor"_s); });

        clickOn([] {
            // The button is looked for only in the window that can close the session, as other
            // windows may have one of that name.
            const auto* close = tryFind<QAbstractButton>(nullptr, u"Close the session"_s);
            auto* button = close ? tryFind<QAbstractButton>(close->window(), u"File transfer"_s) : nullptr;
            return button ? Spot{button, button->rect().center()} : Spot{};
        });
        clickMenuItem(u"Open file transfer"_s);
        const Locator picture = file(u"Files on this computer"_s, u"Rack layout.png"_s);
        const Locator inbox = file(u"Files on the remote computer"_s, u"Inbox"_s);
        passTimeUntil(u"both listings"_s, [&] { return picture().widget && inbox().widget; });

        const QByteArray sent = bytesOf(u"/mara/Rack layout.png"_s);
        // A file that is missing also reads as empty, so with nothing to send the wait for its
        // arrival would succeed at once.
        ASSERT_FALSE(sent.isEmpty());
        // The inbox row only leads to the list. The drop goes to a point 4 pixels above the list's
        // lower edge, at (200, 296) in one of 400 by 300, to land below the rows and so in the
        // shared folder itself.
        drag(picture, [&] {
            QWidget* list = inbox().widget;
            return Spot{list, {list->width() / 2, list->height() - 4}};
        });
        // Comparing the whole contents keeps the wait going while the file is only partly written.
        passTimeUntil(u"the file to arrive"_s, [&] { return bytesOf(u"/share/Rack layout.png"_s) == sent; });

        clickButton(u"Close the session"_s);
        clickButton(u"End session"_s);
        passTimeUntil(u"the session's windows to close"_s, [&] {
            return prime->connections->connections().empty() && !picture().widget
                   && !tryFind<QAbstractButton>(nullptr, u"Close the session"_s);
        });
        quit();
    });
}

TEST_F(PrimeJourney, SignsInRenamesAComputerAndSignsOutByKeyboardAlone)
{
    prime->pages->login->signOut();
    prime->start(stage);
    travel([this] {
        const auto choose = [](const QString& button) {
            tabTo(button);
            press(u"space"_s);
        };
        activate(the<QLabel>(u"Connect to a partner"_s));
        choose(u"Partners"_s);
        awaitText(u"Your computers and contacts"_s);
        choose(u"Sign in"_s);
        awaitFocus(u"Password"_s);
        // The keyboard starts out in the password field, so one step back leads to the address.
        // The tab in the text below returns to the password.
        press(u"shift+Tab"_s);
        awaitFocus(u"E-mail"_s);
        press(u"ctrl+a"_s);
        type(u"two.factor@example.com\tsecret-enough\n"_s);
        awaitText(u"authenticator app"_s);
        awaitFocus(u"Security code"_s);
        type(u"123456\n"_s);
        passTimeUntil(u"the partner list"_s, [] {
            const QWidget* list = tryFind<QAbstractItemView>(nullptr, u"Partner list"_s);
            // It is not enough that the list exists: its window must be the active one, or the
            // next keys would go elsewhere.
            return list && list->window() == QApplication::activeWindow();
        });

        // Uses the list without a check, so it is for conditions that run after the wait above has
        // found it.
        const auto lists = [](const QString& name) {
            return rowNamed(*tryFind<QAbstractItemView>(nullptr, u"Partner list"_s), name).isValid();
        };
        tabTo(u"Search"_s);
        type(u"Workstation 10"_s);
        // Once "Workstation 2" is gone the search has taken effect. End and F2 would otherwise
        // rename whichever row came last in the full list.
        passTimeUntil(u"the search"_s,
                      [&] { return tryFind<QLineEdit>(nullptr, u"Workstation 10"_s) && !lists(u"Workstation 2"_s); });
        tabTo(u"Partner list"_s);
        press(u"End"_s);
        press(u"F2"_s);
        awaitFocus(u"Name"_s);
        type(u"Workstation 10 upstairs\n"_s);
        passTimeUntil(u"the new name"_s,
                      [&] { return lists(u"Workstation 10 upstairs"_s) && !lists(u"Workstation 10"_s); });

        choose(u"Mara Okafor"_s);
        awaitText(u"Sign out"_s);
        choose(u"Sign out"_s);
        awaitText(u"Your account"_s);
        // The steps end without `quit`, as `travel` closes the windows once they have returned.
        EXPECT_FALSE(look([this] { return prime->pages->login->isSignedIn(); }));
    });
}

} // namespace
} // namespace ol::test
