/*
 * Draws an etched frame with a caption set into its top edge, and keeps the contents margins clear
 * of both. The margins and the frame's position follow from the font's text height, so a font
 * change recomputes the margins. The caption also supplies the shortcut that event() turns into a
 * focus move.
 */
#include "customgroupbox.h"

#include "accessibleevents.h"
#include "canvas.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

TCustomGroupBox::TCustomGroupBox(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetClickEvents(true);
    SetBounds(0, 0, 185, 105);
    SetParentColor(true);
    UpdateAlignArea();
}

void TCustomGroupBox::SetCaption(const QString& value)
{
    if (m_caption == value)
        return;
    m_caption = value;
    // The old accelerator must go first, or its key would stay grabbed once m_shortcut is
    // overwritten.
    releaseShortcut(m_shortcut);
    m_shortcut = grabShortcut(QKeySequence::mnemonic(value));
    CMTextChanged();
    NotifyNameChanged(this);
}

void TCustomGroupBox::CMTextChanged()
{
    update();
    AlignControls();
}

void TCustomGroupBox::UpdateAlignArea()
{
    const int text = TextHeight(*Font());
    // Room for the caption plus the edge: a text height of 13 gives a top margin of 15.
    setContentsMargins(2, text + 2, 2, 2);
}

void TCustomGroupBox::CMFontChanged()
{
    TWidgetControl<QWidget>::CMFontChanged();
    UpdateAlignArea();
}

void TCustomGroupBox::resizeEvent(QResizeEvent* event)
{
    TWidgetControl<QWidget>::resizeEvent(event);
    update();
}

void TCustomGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    Paint(painter);
}

void TCustomGroupBox::Paint(QPainter& painter)
{
    const bool ownBackground = !ShowsParentWidgetBackground();
    if (ownBackground)
        FillRect(painter, rect(), BaseColor());
    const int h = TextHeight(*Font());
    // The top edge runs through the caption's middle: height 13 puts it at y = 5, and the
    // rectangle is 5 shorter so that its bottom stays on the widget's.
    QRect r(0, h / 2 - 1, width(), height() - (h / 2 - 1));
    DrawEdge(painter, r, EDGE_ETCHED, BF_RECT);
    if (m_caption.isEmpty())
        return;
    const QRect text = CalcTextRect(font(), m_caption, QRect(8, 0, 0, 0), DT_SINGLELINE);
    // Must come after DrawEdge: it wipes the line behind the caption, one pixel wider on either
    // side.
    if (ownBackground)
        FillRect(painter, text.adjusted(-1, 0, 1, 0), BaseColor());
    painter.setPen(Enabled() ? FontColorOnBackground() : ToQColor(clGrayText));
    DrawText(painter, m_caption, text, DT_SINGLELINE);
}

bool TCustomGroupBox::event(QEvent* event)
{
    // The caption's accelerator gives the focus to the first child that takes it.
    if (event->type() == QEvent::Shortcut) {
        // Goes by the order of the direct children, not the tab order; if none qualifies, the
        // focus stays and the shortcut still counts as handled.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isEnabled() && child->isVisible() && (child->focusPolicy() & Qt::TabFocus)) {
                child->setFocus(Qt::ShortcutFocusReason);
                break;
            }
        return true;
    }
    return TWidgetControl<QWidget>::event(event);
}


