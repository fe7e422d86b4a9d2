/*
 * Keeps a three-way state in m_state and lays a coloured frame shape over the box. Input arrives
 * as a click command, an accelerator or a press on the frame, and all three step the state through
 * CycleState, which hands the next one to SetState. SetState stores it, updates the look and Qt's
 * checked flag, then calls Click. User handlers can run inside those calls and may delete the
 * control, so several methods hold a QPointer to test before going on.
 */
#include "zkvcheckbox.h"

#include "registry.h"
#include "shapes.h"

#include <QMouseEvent>
#include <QPointer>

ZKV_REGISTER_CLASS(TZKVCheckBox)

namespace {
// The frame covers the box's 13 x 13 cell.
constexpr int kFrameSize = 13;
} // namespace

TZKVCustomCheckBox::TZKVCustomCheckBox(QWidget* parent)
    : TButtonControl(parent)
{
    // Color is declared clWindow, but the control shows its parent's colour
    // until a Color of its own is set.
    SetColor(clWindow);
    SetParentColor(true);
    SetWidth(97);
    SetHeight(17);
    SetTabStop(true);
    m_frameShape = new TShape(this);
    m_frameShape->setObjectName(QStringLiteral("FrameShape"));
    m_frameShape->Pen()->SetColor(m_colorFrame);
    m_frameShape->Brush()->SetStyle(TBrush::bsClear);
    m_frameShape->Pen()->SetWidth(2);
    m_frameShape->installEventFilter(this);
}

TZKVCustomCheckBox::~TZKVCustomCheckBox()
{
    // While this object is still whole: the shape's last events pass our filter.
    delete m_frameShape;
}

void TZKVCustomCheckBox::SetColorFrame(TColor value)
{
    if (m_colorFrame != value)
        m_colorFrame = value;
    // Runs for an equal value too. While the control is disabled the new colour is just stored,
    // and CMEnabledChanged shows it later.
    ShowFrameColor();
}

void TZKVCustomCheckBox::ShowFrameColor()
{
    m_frameShape->Pen()->SetColor(Enabled() ? m_colorFrame : clBtnHighlight);
}

void TZKVCustomCheckBox::SetHintSecondLine(const QString& value)
{
    m_hintSecondLine = value;
    FlatStyle::AppendHintLine(*this, value);
}

void TZKVCustomCheckBox::SetAlignment(Vcl::TAlignment value)
{
    if (!IsEnumValue(value))
        return;
    // WMSize knows two places for the frame, left and right, so a centred value is dropped and the
    // old side stays.
    if (value != Vcl::taLeftJustify && value != Vcl::taRightJustify)
        return;
    if (m_alignment == value)
        return;
    m_alignment = value;
    RecreateWnd();
}

// Setting false on a grayed box is a real change: Checked already reads false, but State goes from
// cbGrayed to cbUnchecked and so can click.
void TZKVCustomCheckBox::SetChecked(bool value)
{
    SetState(value ? Vcl::cbChecked : Vcl::cbUnchecked);
    Repaint();
}

void TZKVCustomCheckBox::SetState(Vcl::TCheckBoxState value)
{
    if (!IsEnumValue(value))
        return;
    if (m_state != value) {
        m_state = value;
        // m_state is set before this, so handlers run from here on read the new state. The cast
        // needs TLookState to number its values as TCheckBoxState does.
        SetCheckLook(TLookState(value));
        // OnClick reads the new state through Qt as well.
        QPointer<QObject> alive(this);
        ShowChecked(value == Vcl::cbChecked);
        if (!alive)
            return;
        if (!ClicksDisabled())
            Click();
    }
    Repaint();
}

void TZKVCustomCheckBox::CycleState()
{
    switch (m_state) {
    case Vcl::cbUnchecked:
        SetState(m_allowGrayed ? Vcl::cbGrayed : Vcl::cbChecked);
        break;
    case Vcl::cbChecked:
        SetState(Vcl::cbUnchecked);
        break;
    // Taken whatever m_allowGrayed says, since code can set the grayed state without it.
    case Vcl::cbGrayed:
        SetState(Vcl::cbChecked);
        break;
    }
    Repaint();
}

void TZKVCustomCheckBox::Click()
{
    Changed();
    TButtonControl::Click();
}

void TZKVCustomCheckBox::CNCommand(int code)
{
    // Other notification codes end here; they are not passed to the base.
    if (code == BN_CLICKED)
        CycleState();
}

bool TZKVCustomCheckBox::CMDialogChar(QChar c)
{
    if (!IsAccel(c) || !CanFocus())
        return TButtonControl::CMDialogChar(c);
    SetFocus();
    // The state steps only if the focus really arrived; the character counts as handled either
    // way.
    if (Focused()) {
        QPointer<QObject> alive(this);
        CycleState();
        if (!alive)
            return true;
        emit clicked(isChecked());
    }
    Repaint();
    return true;
}

void TZKVCustomCheckBox::MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    QPointer<QObject> alive(this);
    TButtonControl::MouseDown(Button, Shift, X, Y);
    if (alive && Button == Vcl::mbLeft)
        Repaint();
}

void TZKVCustomCheckBox::MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    QPointer<QObject> alive(this);
    TButtonControl::MouseUp(Button, Shift, X, Y);
    if (alive && Button == Vcl::mbLeft)
        Repaint();
}

void TZKVCustomCheckBox::CMMouseEnter(TControl* source)
{
    TButtonControl::CMMouseEnter(source);
    m_hot.Enter(*this, m_hotTrack);
    // Comes last because the handler may delete the control, and nothing after it touches a
    // member.
    if (m_onMouseEnter)
        m_onMouseEnter(Self());
}

void TZKVCustomCheckBox::CMMouseLeave(TControl* source)
{
    TButtonControl::CMMouseLeave(source);
    m_hot.Leave(*this, m_hotTrack);
    if (m_onMouseExit)
        m_onMouseExit(Self());
}

void TZKVCustomCheckBox::CMEnabledChanged()
{
    TButtonControl::CMEnabledChanged();
    ShowFrameColor();
}

void TZKVCustomCheckBox::CreateWnd()
{
    TButtonControl::CreateWnd();
    // m_state outlives the window, so a new window takes its look from it. SetState is not
    // involved, so there is no click.
    SetCheckLook(TLookState(m_state));
}

void TZKVCustomCheckBox::WMSize()
{
    TButtonControl::WMSize();
    if (!m_frameShape)
        return;
    // In the default 97 x 17 control the frame sits at (0, 2), since 17 / 2 - 6 = 2; with
    // taLeftJustify its left edge is 97 - 13 = 84.
    const int left = m_alignment == Vcl::taLeftJustify ? Width() - kFrameSize : 0;
    // Integer division on purpose: a 10-pixel box puts the frame at -1.
    m_frameShape->SetBounds(left, Height() / 2 - 6, kFrameSize, kFrameSize);
    Invalidate();
}

void TZKVCustomCheckBox::FrameShapeMouseDown(Qt::MouseButton button, QPoint pos)
{
    // pos counts from the shape's own corner, so 0 to 12 passes on both axes. Other presses change
    // nothing, though eventFilter still consumes them.
    if (button != Qt::LeftButton || !QRect(0, 0, kFrameSize, kFrameSize).contains(pos))
        return;
    QPointer<QObject> alive(this);
    CycleState();
    if (!alive)
        return;
    Repaint();
    emit clicked(isChecked());
}

bool TZKVCustomCheckBox::eventFilter(QObject* watched, QEvent* event)
{
    // Handlers run from here: an error they raise is shown before it
    // unwinds through Qt's event delivery.
    try {
        if (watched != m_frameShape)
            return TButtonControl::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A second press of a double click is a press for the shape too.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            FrameShapeMouseDown(mouse->button(), mouse->position().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease:
            // Neither the box's click nor its MouseUp: the press was the shape's.
            return true;
        default:
            return false;
        }
    } catch (...) {
        HandleEventError(std::current_exception());
        return true;
    }
}

TZKVCheckBox::TZKVCheckBox(QWidget* parent)
    : TZKVCustomCheckBox(parent)
{
}
