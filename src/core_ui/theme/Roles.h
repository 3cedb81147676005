#pragma once

namespace ol {

enum class Appearance { Light, Dark };

/// What a colour is for. `Theme::color` gives the colour itself.
enum class ColorRole {
    Window,
    Surface, ///< Cards, fields, lists and bars.
    Sidebar,
    Border,
    Text,
    SecondaryText,
    TertiaryText, ///< Also placeholders and whatever is offline.
    Accent,
    TextOnAccent, ///< Also readable on Good, Warning and Bad.
    Selection,
    Hover,
    Good,
    Warning,
    Bad,
    Yellow, ///< Reads as yellow in both themes; too light for text, it tints a ground that takes Text.
    Canvas, ///< Behind a remote picture; dark in both themes.
    TextOnCanvas,
    Overlay, ///< The translucent ground of what floats over a remote picture; takes TextOnCanvas.
};

enum class TypeStyle {
    Body,
    Caption, ///< The size of Body; it is set apart by SecondaryText.
    Small,   ///< A row's second line, a badge.
    Strong,
    Heading,
    Title,
    Figure, ///< Identifiers and passwords: large and fixed-width.
    Code,   ///< Fixed-width at the size of Body.
};

enum class ButtonKind {
    Normal,      ///< Bordered. A push button's default.
    Accent,      ///< Filled: what the person came to do. One to a window or card.
    Destructive, ///< Bordered, with its title in the Bad colour.
    Link,        ///< Only its title, in the accent colour and without padding.
    Flat,        ///< No border until hovered or checked. A tool button's default.
};

namespace Gap {
inline constexpr int None = 0;
inline constexpr int Tiny = 4;
inline constexpr int Small = 8;
inline constexpr int Medium = 12;
inline constexpr int Large = 16;
inline constexpr int Window = 24;
} // namespace Gap

namespace Metric {
inline constexpr int ControlHeight = 30;
inline constexpr int ControlRadius = 6;
inline constexpr int CardRadius = 10;
inline constexpr int CardPadding = 20;
inline constexpr int RowHeight = 24;
inline constexpr int RowRadius = 4;
inline constexpr int PopupRadius = 8; ///< Menus, and lists that drop down.
inline constexpr int ToolbarHeight = 44;
inline constexpr int FooterHeight = 32;
inline constexpr int WidgetPanelWidth = 280;
inline constexpr int FocusRingWidth = 2;
inline constexpr int StatusDot = 8;
inline constexpr int SmallIcon = 16; ///< In rows, menus and push buttons.
inline constexpr int Icon = 20;      ///< In toolbars, sidebars and icon buttons.
inline constexpr int LargeIcon = 32;
inline constexpr int DialogIcon = 48;
inline constexpr int HeroIcon = 56; ///< Above the text of an empty page.
} // namespace Metric

} // namespace ol
