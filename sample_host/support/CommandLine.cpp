/*
 * Turns the command line into `Options` or a line of error text, and holds the help text. Checking
 * stops at the first problem: syntax, then stray arguments, clashing flags and an unknown edition.
 * Nothing is printed here, as flags such as --help only set a field for the caller to act on.
 */
#include "sample_host/support/CommandLine.h"

#include "foundation/Strings.h"

#include <QCommandLineParser>

namespace ol::sample {

tl::expected<Options, QString> parseOptions(const QStringList& arguments)
{
    // The position in this list is cast to `Edition` below, so both must keep the same order:
    // "keeper" is at 1, which is Edition::Keeper.
    const QStringList editions{u"prime"_s, u"keeper"_s, u"helpora"_s, u"promptaid"_s, u"meetgate"_s};

    QCommandLineParser parser;
    for (const QString& flag : {u"first-run"_s, u"light"_s, u"dark"_s, u"touch-bar"_s, u"list-scenes"_s, u"help"_s})
        parser.addOption(QCommandLineOption(flag));
    // The last value is the default, so without --edition the index below is 0.
    parser.addOption({u"edition"_s, {}, u"name"_s, editions.first()});
    parser.addOption({u"scene"_s, {}, u"name"_s});
    parser.addOption({u"screenshot"_s, {}, u"file"_s});

    // Unlike `process`, `parse` leaves it to the caller to report an error. It skips the first
    // argument as the program's name.
    if (!parser.parse(arguments))
        return tl::unexpected(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return tl::unexpected(u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().first()));
    if (parser.isSet(u"light"_s) && parser.isSet(u"dark"_s))
        return tl::unexpected(u"Choose either --light or --dark."_s);
    // Gives -1 for a name that is not listed. Case matters, so "Prime" is refused.
    const auto edition = editions.indexOf(parser.value(u"edition"_s));
    if (edition < 0)
        return tl::unexpected(u"Unknown edition '%1'."_s.arg(parser.value(u"edition"_s)));

    Options options{
        .edition = Edition(edition),
        .firstRun = parser.isSet(u"first-run"_s),
        .touchBar = parser.isSet(u"touch-bar"_s),
        .listScenes = parser.isSet(u"list-scenes"_s),
        .scene = parser.value(u"scene"_s),
        .screenshot = parser.value(u"screenshot"_s),
        .help = parser.isSet(u"help"_s),
    };
    if (parser.isSet(u"light"_s))
        options.appearance = Appearance::Light;
    if (parser.isSet(u"dark"_s))
        options.appearance = Appearance::Dark;
    return options;
}

QString usage()
{
    // Written by hand, so a new option or edition has to be added here as well.
    return uR"(Usage: orvalink-sample [options]
Runs the Orvalink user interface on sample data.

  --edition NAME     prime (the default), keeper, helpora, promptaid or meetgate
  --first-run        Start with the setup assistant (prime and keeper)
  --light, --dark    Ignore the desktop's appearance
  --touch-bar        Show touch bars as a strip at the foot of their windows
  --list-scenes      Print the name of every scene
  --scene NAME       Show one scene instead of an edition
  --screenshot FILE  Draw the scene or edition to a PNG file and exit; needs no display
  --help             Print this text)"_s;
}

} // namespace ol::sample
