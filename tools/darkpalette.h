// A dark desktop's palette, as such themes paint one: dark faces and fields,
// light text, the light and dark shades on either side of the face. The
// palette tests run the controls under it and the screenshot tool draws the
// demo with it; header-only, so that neither depends on the other's library.
#pragma once

#include <QColor>
#include <QPalette>

inline QPalette DarkDesktopPalette()
{
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QRgb rgb) {
        p.setColor(QPalette::All, role, QColor::fromRgb(rgb));
    };
    set(QPalette::Window, 0x353535);
    set(QPalette::WindowText, 0xf0f0f0);
    set(QPalette::Base, 0x262626);
    set(QPalette::AlternateBase, 0x303030);
    set(QPalette::Text, 0xf0f0f0);
    set(QPalette::Button, 0x353535);
    set(QPalette::ButtonText, 0xf0f0f0);
    set(QPalette::Light, 0x5a5a5a);
    set(QPalette::Midlight, 0x474747);
    set(QPalette::Mid, 0x2b2b2b);
    set(QPalette::Dark, 0x1e1e1e);
    set(QPalette::Shadow, 0x000000);
    set(QPalette::Highlight, 0x2a82da);
    set(QPalette::HighlightedText, 0xffffff);
    set(QPalette::ToolTipBase, 0x202020);
    set(QPalette::ToolTipText, 0xf0f0f0);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(0x8a8a8a));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgb(0x8a8a8a));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgb(0x8a8a8a));
    return p;
}
