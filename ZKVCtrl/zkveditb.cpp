#include "zkveditb.h"

#include "picture.h"
#include "registry.h"
#include "shapes.h"
#include "speedbutton.h"

#include <QEvent>
#include <utility>

ZKV_REGISTER_CLASS(TZKVEditB)

namespace {

// The flat edit's frame band on every side.
constexpr int kFrameBand = 3;
// The edit's own Top at construction, always 0, less one: the children start
// a pixel above the client area, where they are cut.
constexpr int kChildTop = -1;
constexpr int kButtonWidth = 20;
// Lefts count from the edit's width, not the client area's: a button of the
// default width ends a pixel beyond the client area, where it is cut.
constexpr int kRightGap = 5;
// Text stops this far short of the button's right end.
constexpr int kMarginBeyondButton = 4;

} // namespace

TZKVEditB::TZKVEditB(QWidget* parent)
    : TZKVEdit(parent)
{
    SetBounds(0, 0, 145, 21);
    const int w = Width();

    m_buttonBackground = new TShape(this);
    m_buttonBackground->setObjectName(QStringLiteral("ButtonBackground"));
    m_buttonBackground->Brush()->SetColor(clBtnFace);
    m_buttonBackground->Pen()->SetColor(clBtnFace);
    PlaceChild(m_buttonBackground, w - kButtonWidth - kRightGap, kButtonWidth);

    m_button = new TSpeedButton(this);
    m_button->setObjectName(QStringLiteral("Button"));
    m_button->SetShowHint(true);
    m_button->SetCursor(Vcl::crArrow);
    m_button->SetOnClick([this](QObject* sender) { FocusEdit(sender); });
    PlaceChild(m_button, w - kButtonWidth - kRightGap, kButtonWidth);

    // Created last, so it lies over the button's leftmost column.
    m_gapLine = new TShape(this);
    m_gapLine->setObjectName(QStringLiteral("GapLine"));
    m_gapLine->Pen()->SetColor(Color());
    PlaceChild(m_gapLine, w - m_button->Width() - kRightGap, 1);

    for (QWidget* child : {static_cast<QWidget*>(m_buttonBackground),
                           static_cast<QWidget*>(m_button), static_cast<QWidget*>(m_gapLine)})
        child->installEventFilter(this);
}

TZKVEditB::~TZKVEditB()
{
    // In this order, while the edit's own handlers still run: they skip
    // children that are gone.
    delete std::exchange(m_button, nullptr);
    delete std::exchange(m_gapLine, nullptr);
    delete std::exchange(m_buttonBackground, nullptr);
}

TNotifyEvent TZKVEditB::OnClickButton() const
{
    return m_button->OnClick();
}

void TZKVEditB::SetOnClickButton(const TNotifyEvent& handler)
{
    m_button->SetOnClick(handler);
}

TPicture* TZKVEditB::ButtonGlyph() const
{
    return m_button->Glyph();
}

void TZKVEditB::SetButtonGlyph(TPicture* value)
{
    m_button->SetGlyph(value);
}

int TZKVEditB::ButtonNumGlyphs() const
{
    return m_button->NumGlyphs();
}

void TZKVEditB::SetButtonNumGlyphs(int value)
{
    m_button->SetNumGlyphs(value);
}

QString TZKVEditB::ButtonHint() const
{
    return m_button->Hint();
}

void TZKVEditB::SetButtonHint(const QString& value)
{
    m_button->SetHint(value);
}

bool TZKVEditB::ButtonEnabled() const
{
    return m_button->Enabled();
}

void TZKVEditB::SetButtonEnabled(bool value)
{
    m_button->SetEnabled(value);
}

void TZKVEditB::FocusEdit(QObject*)
{
    if (hasFocus())
        return;
    SetFocus();
    SetSelStart(0);
}

void TZKVEditB::SetBounds(int left, int top, int width, int height)
{
    TZKVEdit::SetBounds(left, top, width, height);
    // Qt holds a hidden widget's resize back until it is shown; the children
    // must follow at once all the same.
    if (testAttribute(Qt::WA_PendingResizeEvent))
        WMSize();
}

void TZKVEditB::resizeEvent(QResizeEvent* event)
{
    TZKVEdit::resizeEvent(event);
    WMSize();
}

void TZKVEditB::WMSize()
{
    if (!m_button)
        return;
    const int w = Width();
    // The block keeps to the default button's place whatever the button's width.
    PlaceChild(m_buttonBackground, w - kButtonWidth - kRightGap, m_buttonBackground->Width());
    PlaceChild(m_button, w - m_button->Width() - kRightGap, m_button->Width());
    PlaceChild(m_gapLine, w - m_button->Width() - kRightGap, m_gapLine->Width());
}

void TZKVEditB::PlaceChild(TControl* child, int left, int width)
{
    // The client height and the row cut off at either end.
    child->SetBounds(left, kChildTop, width, Height() - 4);
}

void TZKVEditB::ClipToClient(QWidget* child) const
{
    QRegion visible = QRegion(ClientRect().translated(-child->pos())) & child->rect();
    // An empty mask would show the whole child: one pixel outside it shows nothing.
    if (visible.isEmpty())
        visible = QRegion(-1, -1, 1, 1);
    child->setMask(visible);
}

bool TZKVEditB::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        ClipToClient(static_cast<QWidget*>(watched));
    return TZKVEdit::eventFilter(watched, event);
}

void TZKVEditB::SetRightMargin()
{
    QMargins margins = textMargins();
    margins.setRight(kFrameBand + m_button->Width() + kMarginBeyondButton);
    setTextMargins(margins);
}

void TZKVEditB::ShowGapLineColor()
{
    m_gapLine->Pen()->SetColor(Enabled() ? Color() : clBtnHighlight);
}

void TZKVEditB::CreateWnd()
{
    TZKVEdit::CreateWnd();
    SetRightMargin();
    if (!IsDesigning())
        m_button->SetFlat(Flat() && !hasFocus());
    else if (!Flat())
        m_button->SetFlat(false);
    else if (!Enabled())
        m_button->SetFlat(true);
}

void TZKVEditB::Change()
{
    TZKVEdit::Change();
    if (m_button)
        SetRightMargin();
}

void TZKVEditB::CMEnabledChanged()
{
    TZKVEdit::CMEnabledChanged();
    if (!m_button)
        return;
    m_button->SetEnabled(Enabled());
    ShowGapLineColor();
    if (IsDesigning())
        m_button->SetFlat(!Enabled() && Flat());
    if (!Enabled() && Flat())
        m_button->SetFlat(true);
}

void TZKVEditB::CMColorChanged()
{
    TZKVEdit::CMColorChanged();
    if (m_gapLine)
        ShowGapLineColor();
}

void TZKVEditB::CMFontChanged()
{
    TZKVEdit::CMFontChanged();
    if (m_button)
        SetRightMargin();
}

void TZKVEditB::CMParentFontChanged()
{
    TZKVEdit::CMParentFontChanged();
    if (m_button)
        SetRightMargin();
}

void TZKVEditB::CMMouseEnter(TControl* source)
{
    TZKVEdit::CMMouseEnter(source);
    if (m_button && Flat())
        m_button->SetFlat(false);
}

void TZKVEditB::CMMouseLeave(TControl* source)
{
    TZKVEdit::CMMouseLeave(source);
    if (m_button && Flat())
        m_button->SetFlat(!hasFocus());
}

void TZKVEditB::WMSetFocus()
{
    TZKVEdit::WMSetFocus();
    if (m_button && Flat())
        m_button->SetFlat(false);
}

void TZKVEditB::WMKillFocus()
{
    TZKVEdit::WMKillFocus();
    if (m_button && Flat())
        m_button->SetFlat(true);
}
