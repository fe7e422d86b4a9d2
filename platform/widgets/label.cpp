#include "label.h"

#include "accessibleevents.h"
#include "canvas.h"
#include "registry.h"

#include <QImage>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

ZKV_REGISTER_CLASS(TLabel)

TCustomLabel::TCustomLabel(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetClickEvents(true);
    setFocusPolicy(Qt::NoFocus);
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAlignment(Vcl::TAlignment value)
{
    if (!IsEnumValue(value))
        return;
    if (m_alignment == value)
        return;
    // Bounds fitted before the change keep the edge the old alignment held.
    SettleBounds();
    m_alignment = value;
    update();
}

void TCustomLabel::SetAutoSize(bool value)
{
    if (m_autoSize == value)
        return;
    // Turning AutoSize off keeps the size it gave.
    SettleBounds();
    m_autoSize = value;
    AdjustBounds();
}

void TCustomLabel::SetCaption(const QString& value)
{
    if (m_caption == value)
        return;
    m_caption = value;
    UpdateShortcut();
    AdjustBounds();
    update();
    NotifyNameChanged(this);
}

void TCustomLabel::SetFocusControl(QWidget* value)
{
    m_focusControl = value;
    UpdateShortcut();
}

void TCustomLabel::SetLayout(Vcl::TTextLayout value)
{
    if (!IsEnumValue(value))
        return;
    if (m_layout == value)
        return;
    m_layout = value;
    update();
}

void TCustomLabel::SetShowAccelChar(bool value)
{
    if (m_showAccelChar == value)
        return;
    m_showAccelChar = value;
    UpdateShortcut();
    AdjustBounds();
    update();
}

void TCustomLabel::SetTransparent(bool value)
{
    if (m_transparent == value)
        return;
    m_transparent = value;
    update();
}

void TCustomLabel::SetWordWrap(bool value)
{
    if (m_wordWrap == value)
        return;
    // Wrapping keeps the width the label had, as fitted to its text before.
    SettleBounds();
    m_wordWrap = value;
    AdjustBounds();
    update();
}

void TCustomLabel::CMFontChanged()
{
    TWidgetControl<QWidget>::CMFontChanged();
    AdjustBounds();
}

void TCustomLabel::Loaded()
{
    TWidgetControl<QWidget>::Loaded();
    AdjustBounds();
}

unsigned TCustomLabel::TextFormat() const
{
    return DT_EXPANDTABS | (m_wordWrap ? unsigned(DT_WORDBREAK) : 0u) |
           AlignmentFormat(m_alignment);
}

void TCustomLabel::AdjustBounds()
{
    if (IsLoading() || !m_autoSize)
        return;
    // Measuring text loads its font, which is most of what a label costs to
    // create: a label no one sees yet is measured when it is shown, or as soon as
    // anyone reads or sets its bounds, so nothing can observe the delay.
    if (!isVisible()) {
        m_boundsPending = true;
        return;
    }
    MeasureBounds();
}

void TCustomLabel::SettleBounds() const
{
    if (m_boundsPending)
        const_cast<TCustomLabel*>(this)->MeasureBounds();
}

void TCustomLabel::MeasureBounds()
{
    m_boundsPending = false;
    if (!m_autoSize)
        return;
    // Measuring goes through DoDrawText so that a label drawing its text
    // differently is also sized for it. With DT_CALCRECT nothing is drawn: one
    // pixel, made once, is all the painter needs.
    static QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(font());
    QRect rect(0, 0, Width(), Height());
    DoDrawText(painter, rect,
               DT_EXPANDTABS | DT_CALCRECT | (m_wordWrap ? unsigned(DT_WORDBREAK) : 0u));
    // A wrapping label keeps its width and grows by lines.
    const int width = m_wordWrap ? Width() : rect.width();
    int left = Left();
    if (m_alignment == Vcl::taRightJustify)
        left += Width() - width;
    SetBounds(left, Top(), width, rect.height());
}

void TCustomLabel::DoDrawText(QPainter& painter, QRect& rect, unsigned flags)
{
    QString text = GetLabelText();
    // An empty caption still measures one space wide and one line high, so the
    // label stays visible and clickable.
    if ((flags & DT_CALCRECT) &&
        (text.isEmpty() || (m_showAccelChar && text == QLatin1String("&"))))
        text += QLatin1Char(' ');
    if (!m_showAccelChar)
        flags |= DT_NOPREFIX;
    painter.setFont(font());
    if (flags & DT_CALCRECT) {
        rect = DrawText(painter, text, rect, flags);
        return;
    }
    if (!Enabled()) {
        painter.setPen(ToQColor(clBtnHighlight));
        DrawText(painter, text, rect.translated(1, 1), flags);
        painter.setPen(ToQColor(clBtnShadow));
        DrawText(painter, text, rect, flags);
    } else {
        painter.setPen(FontColorOnBackground());
        DrawText(painter, text, rect, flags);
    }
}

void TCustomLabel::Paint(QPainter& painter)
{
    PaintBackground(painter);
    PaintText(painter);
}

void TCustomLabel::PaintBackground(QPainter& painter)
{
    if (!m_transparent && !ShowsParentWidgetBackground())
        FillRect(painter, rect(), BaseColor());
}

void TCustomLabel::PaintText(QPainter& painter)
{
    QRect rect = this->rect();
    const unsigned format = TextFormat();
    if (m_layout != Vcl::tlTop) {
        QRect calc = rect;
        DoDrawText(painter, calc, format | DT_CALCRECT);
        const int spare = height() - (calc.top() + calc.height());
        rect.translate(0, m_layout == Vcl::tlBottom ? spare : spare / 2);
    }
    DoDrawText(painter, rect, format);
}

void TCustomLabel::paintEvent(QPaintEvent*)
{
    // Drawn without having been shown (rendered off screen): fit first.
    SettleBounds();
    QPainter painter(this);
    Paint(painter);
}

void TCustomLabel::UpdateShortcut()
{
    if (m_shortcutId) {
        releaseShortcut(m_shortcutId);
        m_shortcutId = 0;
    }
    // Only a label that has somewhere to send the focus claims its key, so that
    // the key still reaches other controls otherwise.
    if (m_focusControl && m_showAccelChar) {
        const QKeySequence key = QKeySequence::mnemonic(m_caption);
        if (!key.isEmpty())
            m_shortcutId = grabShortcut(key);
    }
}

bool TCustomLabel::event(QEvent* e)
{
    if (e->type() == QEvent::Show)
        SettleBounds();
    if (e->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(e)->shortcutId() == m_shortcutId) {
        if (m_focusControl && Enabled() && m_focusControl->isEnabled() &&
            m_focusControl->isVisible())
            m_focusControl->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return TWidgetControl<QWidget>::event(e);
}

TLabel::TLabel(QWidget* parent)
    : TCustomLabel(parent)
{
}
