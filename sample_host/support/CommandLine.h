/*
 * Holds what the command line can ask for, with defaults for whatever it leaves out.
 */
#pragma once

#include "core_ui/theme/Roles.h"

#include <QStringList>

#include <tl/expected.hpp>

#include <optional>

namespace ol::sample {

// `parseOptions` casts a list position to this type, so the order must match its list of names.
enum class Edition { Prime, Keeper, Helpora, Promptaid, Meetgate };

struct Options {
    Edition edition = Edition::Prime;
    bool firstRun = false;
    // Empty if neither --light nor --dark was given.
    std::optional<Appearance> appearance;
    bool touchBar = false;
    bool listScenes = false;
    QString scene;
    QString screenshot;
    bool help = false;
};

/// The error is one line for the user.
tl::expected<Options, QString> parseOptions(const QStringList& arguments);

QString usage();

} // namespace ol::sample
