/*
 * Keeps a control's margins and size limits and announces real changes to them. Each setter bounds
 * its value to 0 to 32767 and passes it to its class's Set, which stores and signals only when
 * something differs.
 */
#include "margins.h"

#include <algorithm>

namespace {
// Distances and limits stay within what a window system can show.
constexpr int kMaxDistance = 32767;

int Bounded(int value)
{
    return std::clamp(value, 0, kMaxDistance);
}
} // namespace

// The initial distance is stored as given, neither bounded nor announced.
TMargins::TMargins(QObject* parent, int initial)
    : QObject(parent)
    , m_margins(initial, initial, initial, initial)
{
}

void TMargins::SetLeft(int value)
{
    Set({Bounded(value), Top(), Right(), Bottom()});
}
void TMargins::SetTop(int value)
{
    Set({Left(), Bounded(value), Right(), Bottom()});
}
void TMargins::SetRight(int value)
{
    Set({Left(), Top(), Bounded(value), Bottom()});
}
void TMargins::SetBottom(int value)
{
    Set({Left(), Top(), Right(), Bounded(value)});
}

void TMargins::Assign(const TMargins& other)
{
    Set(other.m_margins);
}

void TMargins::Set(QMargins value)
{
    if (m_margins == value)
        return;
    // Stored before the signal, so that slots reading the getters see the new distances.
    m_margins = value;
    emit Changed();
}

TSizeConstraints::TSizeConstraints(QObject* parent)
    : QObject(parent)
{
}

void TSizeConstraints::SetMaxHeight(int value)
{
    Set(m_maxHeight, value);
}
void TSizeConstraints::SetMaxWidth(int value)
{
    Set(m_maxWidth, value);
}
void TSizeConstraints::SetMinHeight(int value)
{
    Set(m_minHeight, value);
}
void TSizeConstraints::SetMinWidth(int value)
{
    Set(m_minWidth, value);
}

// `member` refers to the one limit being set. Negative input becomes 0, no limit, so -5 on a limit
// already 0 emits nothing.
void TSizeConstraints::Set(int& member, int value)
{
    value = Bounded(value);
    if (member == value)
        return;
    member = value;
    emit Changed();
}

void TSizeConstraints::Assign(const TSizeConstraints& other)
{
    // Compared before the copy, which would hide the difference; four changed limits then give one
    // signal.
    const bool changed = m_maxHeight != other.m_maxHeight || m_maxWidth != other.m_maxWidth ||
                         m_minHeight != other.m_minHeight || m_minWidth != other.m_minWidth;
    m_maxHeight = other.m_maxHeight;
    m_maxWidth = other.m_maxWidth;
    m_minHeight = other.m_minHeight;
    m_minWidth = other.m_minWidth;
    if (changed)
        emit Changed();
}

QSize TSizeConstraints::Constrain(QSize size) const
{
    int w = size.width(), h = size.height();
    if (m_maxWidth > 0)
        w = std::min(w, m_maxWidth);
    if (m_maxHeight > 0)
        h = std::min(h, m_maxHeight);
    // Minimums come last so that they win: with a maximum width of 50 and a minimum of 80, 100
    // shrinks to 50, then grows to 80.
    w = std::max(w, m_minWidth);
    h = std::max(h, m_minHeight);
    return {w, h};
}
