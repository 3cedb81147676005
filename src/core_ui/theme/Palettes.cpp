/*
 * Turns each colour role into a colour by way of one table, which gives the role a palette slot, a
 * light value and a dark value. Building runs from the table into a palette, either plain or with
 * a customer's colours mixed in. Reading goes back through the same slot, so the palette a widget
 * has decides what it shows; a role without a slot takes the table's value for light or dark,
 * judged by the palette's text. Both builders call `completeForStockWidgets` last, because it
 * reads roles that must already be in place.
 */
#include "core_ui/theme/Palettes.h"

#include <QApplication>
#include <QWidget>

#include <array>

namespace ol {
namespace {

// No two rows share a real slot, since `Theme::palette` would let the later one overwrite the
// earlier.
struct RoleColors {
    ColorRole role;
    QStringView name;
    // `NoRole` means that a palette cannot carry the role, so a customer's colours never change it
    // directly.
    QPalette::ColorRole paletteRole;
    // Alpha comes first, then red, green and blue: Hover's leading 0x80 makes it half transparent.
    QRgb light;
    QRgb dark;
};

// Looked up by the number of the role, so the rows have to stand in the order of `ColorRole`.
constexpr std::array roleColors{
    RoleColors{ColorRole::Window, u"Window", QPalette::Window, 0xFFF6F7F9, 0xFF15191E},
    RoleColors{ColorRole::Surface, u"Surface", QPalette::Base, 0xFFFFFFFF, 0xFF1E242B},
    RoleColors{ColorRole::Sidebar, u"Sidebar", QPalette::AlternateBase, 0xFFECEFF3, 0xFF101317},
    RoleColors{ColorRole::Border, u"Border", QPalette::Mid, 0xFFD9DFE6, 0xFF313A45},
    // Not WindowText, which a text role replaces.
    RoleColors{ColorRole::Text, u"Text", QPalette::HighlightedText, 0xFF16202A, 0xFFE8EDF2},
    RoleColors{ColorRole::SecondaryText, u"SecondaryText", QPalette::Dark, 0xFF4B5763, 0xFFB0BBC7},
    RoleColors{ColorRole::TertiaryText, u"TertiaryText", QPalette::PlaceholderText, 0xFF66727F, 0xFF8794A3},
    RoleColors{ColorRole::Accent, u"Accent", QPalette::Link, 0xFF0F766E, 0xFF2DD4BF},
    RoleColors{ColorRole::TextOnAccent, u"TextOnAccent", QPalette::BrightText, 0xFFFFFFFF, 0xFF062824},
    // Not Highlight, which marks selected text and has to be stronger. No widget draws in LinkVisited.
    RoleColors{ColorRole::Selection, u"Selection", QPalette::LinkVisited, 0xFFD5EBE8, 0xFF173A38},
    RoleColors{ColorRole::Hover, u"Hover", QPalette::Midlight, 0x80D5EBE8, 0x80173A38},
    RoleColors{ColorRole::Good, u"Good", QPalette::NoRole, 0xFF15803D, 0xFF4ADE80},
    RoleColors{ColorRole::Warning, u"Warning", QPalette::NoRole, 0xFFB45309, 0xFFFBBF24},
    RoleColors{ColorRole::Bad, u"Bad", QPalette::NoRole, 0xFFC62828, 0xFFF87171},
    RoleColors{ColorRole::Yellow, u"Yellow", QPalette::NoRole, 0xFFFACC15, 0xFFFACC15},
    // Qt itself sets text on Shadow in Light.
    RoleColors{ColorRole::Canvas, u"Canvas", QPalette::Shadow, 0xFF101317, 0xFF101317},
    RoleColors{ColorRole::TextOnCanvas, u"TextOnCanvas", QPalette::Light, 0xFFE8EDF2, 0xFFE8EDF2},
    RoleColors{ColorRole::Overlay, u"Overlay", QPalette::NoRole, 0xD91E242B, 0xD91E242B},
};

// Compares the place of each row with the number of its role. Were Surface listed before Window,
// row 0 would hold role 1 and the build would stop.
constexpr bool isInRoleOrder()
{
    for (std::size_t i = 0; i < roleColors.size(); ++i) {
        if (static_cast<std::size_t>(roleColors[i].role) != i)
            return false;
    }
    return true;
}
static_assert(isInRoleOrder());

const RoleColors& colorsOf(ColorRole role)
{
    // For a number beyond the last row, `at` throws rather than reading past the table.
    return roleColors.at(static_cast<std::size_t>(role));
}

bool isDark(const QColor& color)
{
    // Green weighs most and alpha nothing. The light theme's accent, 0xFF0F766E, comes to about
    // 0.34 and is dark; the dark theme's, 0xFF2DD4BF, comes to about 0.63 and is not.
    return 0.299 * color.redF() + 0.587 * color.greenF() + 0.114 * color.blueF() < 0.5;
}

// Sets the active, inactive and disabled colour alike. The role must have a slot, as all those
// that `customerPalette` passes do.
void setColor(QPalette& palette, ColorRole role, const QColor& color)
{
    palette.setColor(colorsOf(role).paletteRole, color);
}

/// Fills in the roles that stock widgets read from those that we name.
void completeForStockWidgets(QPalette& palette)
{
    // Read from the palette rather than the table, so that a customer's colours reach stock
    // widgets too.
    const QColor surface = Theme::color(ColorRole::Surface, palette);
    const QColor text = Theme::color(ColorRole::Text, palette);
    const QColor disabledText = Theme::mix(Theme::color(ColorRole::TertiaryText, palette), surface, 0.25);

    palette.setColor(QPalette::Button, surface);
    palette.setColor(QPalette::ToolTipBase, surface);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Highlight, Theme::mix(surface, Theme::color(ColorRole::Accent, palette), 0.35));
    // This sets all three colour groups, so the disabled colours have to come after it or they
    // would be lost.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    // Three of these slots also carry Text, TertiaryText and Accent. `Theme::color` reads the
    // active group, so changing the disabled one leaves those roles intact.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText,
                            QPalette::PlaceholderText, QPalette::Link})
        palette.setColor(QPalette::Disabled, role, disabledText);
    // What was written in a field that is now disabled still reads as text, not as a placeholder.
    palette.setColor(QPalette::Disabled, QPalette::Text, Theme::color(ColorRole::SecondaryText, palette));
}

} // namespace

std::optional<QPalette::ColorRole> paletteRoleFor(ColorRole role)
{
    // Good, Warning, Bad, Yellow and Overlay end up as `nullopt`.
    const QPalette::ColorRole paletteRole = colorsOf(role).paletteRole;
    return paletteRole == QPalette::NoRole ? std::nullopt : std::optional(paletteRole);
}

std::optional<ColorRole> colorRoleNamed(QStringView name)
{
    // The match is exact and minds case: "text" finds nothing.
    for (const RoleColors& colors : roleColors) {
        if (colors.name == name)
            return colors.role;
    }
    return std::nullopt;
}

QPalette customerPalette(const CustomerColors& colors)
{
    // Cards and fields must carry the customer's text, so that decides which way the rest goes.
    const bool dark =
        colors.text.isValid() ? !isDark(colors.text) : colors.background.isValid() && isDark(colors.background);
    // White text gives Dark whatever the background; a dark background alone also gives Dark; with
    // neither colour it is Light. `appearanceOf` later judges the finished palette by its text and
    // agrees, so the status colours fit.
    QPalette palette = Theme::palette(dark ? Appearance::Dark : Appearance::Light);
    // Reads `palette` by reference, so it has to be used before the customer's colours are
    // written: until then the palette still holds the theme's.
    const auto orTheme = [&](const QColor& color, ColorRole role) {
        return color.isValid() ? color : Theme::color(role, palette);
    };
    const QColor window = orTheme(colors.background, ColorRole::Window);
    const QColor text = orTheme(colors.text, ColorRole::Text);
    const QColor accent = orTheme(colors.accent, ColorRole::Accent);
    // Moves cards away from the text's lightness to gain contrast. A channel of 192 in a light
    // window becomes 246, one of 40 in a dark window becomes 30.
    const QColor surface = Theme::mix(window, dark ? Qt::black : Qt::white, dark ? 0.25 : 0.85);
    const QColor selection = Theme::mix(surface, accent, 0.2);
    QColor hover = selection;
    // Half transparent, like the theme's own Hover, so that the ground beneath still shows
    // through.
    hover.setAlphaF(0.5F);

    setColor(palette, ColorRole::Window, window);
    setColor(palette, ColorRole::Surface, surface);
    setColor(palette, ColorRole::Sidebar, Theme::mix(window, Qt::black, 0.05));
    setColor(palette, ColorRole::Border, Theme::mix(window, text, 0.18));
    setColor(palette, ColorRole::Text, text);
    setColor(palette, ColorRole::SecondaryText, Theme::mix(text, window, 0.18));
    setColor(palette, ColorRole::TertiaryText, Theme::mix(text, window, 0.33));
    setColor(palette, ColorRole::Accent, accent);
    // Chosen by the accent alone, not by `dark`: a dark accent takes the light theme's white, a
    // bright one the dark theme's deep green.
    setColor(palette, ColorRole::TextOnAccent,
             Theme::color(ColorRole::TextOnAccent, isDark(accent) ? Appearance::Light : Appearance::Dark));
    setColor(palette, ColorRole::Selection, selection);
    setColor(palette, ColorRole::Hover, hover);
    completeForStockWidgets(palette);
    return palette;
}

QPalette Theme::palette(Appearance appearance)
{
    QPalette palette;
    for (const RoleColors& colors : roleColors) {
        // Roles without a slot are left out; `color` finds them in the table when asked.
        if (colors.paletteRole != QPalette::NoRole)
            palette.setColor(colors.paletteRole, color(colors.role, appearance));
    }
    completeForStockWidgets(palette);
    return palette;
}

Appearance Theme::appearanceOf(const QPalette& palette)
{
    // Text must keep its slot. Without one, `color` would call back here to learn the appearance,
    // and the two would never end.
    return isDark(color(ColorRole::Text, palette)) ? Appearance::Light : Appearance::Dark;
}

Appearance Theme::appearanceOf(const QWidget* widget)
{
    return appearanceOf(widget ? widget->palette() : QApplication::palette());
}

QColor Theme::color(ColorRole role, Appearance appearance)
{
    const RoleColors& colors = colorsOf(role);
    // `fromRgba` keeps the alpha that Hover and Overlay need; `fromRgb` would make them opaque.
    return QColor::fromRgba(appearance == Appearance::Dark ? colors.dark : colors.light);
}

QColor Theme::color(ColorRole role, const QPalette& palette)
{
    const auto paletteRole = paletteRoleFor(role);
    // The active group is read even for a disabled or inactive widget, so a role has one colour in
    // every state.
    return paletteRole ? palette.color(QPalette::Active, *paletteRole) : color(role, appearanceOf(palette));
}

QColor Theme::color(ColorRole role, const QWidget* widget)
{
    return color(role, widget ? widget->palette() : QApplication::palette());
}

QColor Theme::mix(const QColor& from, const QColor& to, double amount)
{
    // Each channel is rounded by itself, alpha included: from 0 to 255 by 0.25 gives 64. The
    // amount is not clamped.
    const auto between = [amount](int a, int b) { return qRound(a + (b - a) * amount); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue()),
            between(from.alpha(), to.alpha())};
}

QColor Theme::personColor(const QString& key)
{
    // The remainder picks the place, so a checksum of 13 takes the colour at index 5. Reordering
    // the list or changing its length would give people other colours.
    static constexpr std::array<QRgb, 8> colors{0x7C5CBF, 0x3B6FB6, 0xB5533C, 0x2F7D5B,
                                                0xA8477A, 0x8A6A1F, 0x2B7A8C, 0x5A64C4};
    // Not qHash, which may differ from one machine to the next.
    return QColor::fromRgb(colors.at(qChecksum(key.toUtf8()) % colors.size()));
}

} // namespace ol
