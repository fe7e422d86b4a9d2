// Parts of a form's published set that describe the window system's own
// furniture: the scroll bars of a scrolling form and the glass frame. Real
// descriptions set them; Qt draws neither, so they are kept as written.
#pragma once

#include "colors.h"

#include <QObject>

// How a form's horizontal or vertical scroll bar behaves when AutoScroll
// scrolls the form's contents.
class TFormScrollBar : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ButtonSize MEMBER m_buttonSize)
    Q_PROPERTY(TColor Color MEMBER m_color)
    Q_PROPERTY(int Increment MEMBER m_increment)
    Q_PROPERTY(int Margin MEMBER m_margin)
    Q_PROPERTY(bool ParentColor MEMBER m_parentColor)
    Q_PROPERTY(int Position MEMBER m_position)
    Q_PROPERTY(int Range MEMBER m_range)
    Q_PROPERTY(int Size MEMBER m_size)
    Q_PROPERTY(bool Smooth MEMBER m_smooth)
    Q_PROPERTY(TScrollBarStyle Style MEMBER m_style)
    Q_PROPERTY(int ThumbSize MEMBER m_thumbSize)
    Q_PROPERTY(bool Tracking MEMBER m_tracking)
    Q_PROPERTY(bool Visible MEMBER m_visible)

public:
    enum TScrollBarStyle : int { ssRegular, ssFlat, ssHotTrack };
    Q_ENUM(TScrollBarStyle)

    explicit TFormScrollBar(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    int Range() const { return m_range; }
    bool Visible() const { return m_visible; }

private:
    int m_buttonSize = 0;
    TColor m_color = clBtnHighlight;
    int m_increment = 8;
    int m_margin = 0;
    bool m_parentColor = true;
    int m_position = 0;
    int m_range = 0;
    int m_size = 0;
    bool m_smooth = false;
    TScrollBarStyle m_style = ssRegular;
    int m_thumbSize = 0;
    bool m_tracking = false;
    bool m_visible = true;
};

// The part of the window frame drawn as glass on the desktops that have it.
class TGlassFrame : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Enabled MEMBER m_enabled)
    Q_PROPERTY(int Left MEMBER m_left)
    Q_PROPERTY(int Top MEMBER m_top)
    Q_PROPERTY(int Right MEMBER m_right)
    Q_PROPERTY(int Bottom MEMBER m_bottom)
    Q_PROPERTY(bool SheetOfGlass MEMBER m_sheetOfGlass)

public:
    explicit TGlassFrame(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    bool Enabled() const { return m_enabled; }

private:
    bool m_enabled = false;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    bool m_sheetOfGlass = false;
};
