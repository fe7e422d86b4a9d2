#include "zkvcombobox.h"

#include "registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>

ZKV_REGISTER_CLASS(TZKVComboBox)

namespace {

// The classic vertical scroll bar at 96 dpi.
constexpr int kScrollBarWidth = 16;

TCustomComboBox::TComboBoxStyle NativeStyleOf(TZKVCustomComboBox::TStyles styles)
{
    switch (styles) {
    case TZKVCustomComboBox::scDropDownList:
        return TCustomComboBox::csDropDownList;
    case TZKVCustomComboBox::scOwnerDrawFixed:
        return TCustomComboBox::csOwnerDrawFixed;
    case TZKVCustomComboBox::scOwnerDrawVariable:
        return TCustomComboBox::csOwnerDrawVariable;
    case TZKVCustomComboBox::scDropDown:
    default:
        return TCustomComboBox::csDropDown;
    }
}
// Three one-pixel rings around the edit.
constexpr int kFrameBand = 3;

// A rectangle as the native calls give it: right and bottom are outside.
QRect WinRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// Qt's look of the closed box gives way to the pack's frame and button: the
// style draws none of it, lays the edit inside the rings left of the button,
// takes the button for the arrow that opens the list, and drops the list
// below the box as the native one does.
class FlatComboStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    static QStyle* Instance()
    {
        static QPointer<QStyle> instance;
        if (!instance) {
            instance = new FlatComboStyle(QStyleFactory::create(QApplication::style()->name()));
            instance->setParent(qApp);
        }
        return instance;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        if (control != CC_ComboBox)
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* box = qobject_cast<const TZKVCustomComboBox*>(widget);
        if (control != CC_ComboBox || !box)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const int w = option->rect.width(), h = option->rect.height();
        const int button = box->ButtonWidth();
        switch (part) {
        // One pixel of the box's colour between the edit and the button.
        case SC_ComboBoxEditField:
            return WinRect(kFrameBand, kFrameBand, w - button - 1, h - kFrameBand);
        case SC_ComboBoxArrow:
            return WinRect(w - button, 0, w, h);
        case SC_ComboBoxFrame:
        case SC_ComboBoxListBoxPopup:
            return option->rect;
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_ComboBox_Popup && qobject_cast<const TZKVCustomComboBox*>(widget))
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// The list is a window of its own whose parent is the box: focus in the list
// is focus in the box.
bool HoldsFocus(const QWidget* box)
{
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w == box)
            return true;
    return false;
}

} // namespace

TZKVCustomComboBox::TZKVCustomComboBox(QWidget* parent)
    : TZKVCustomComboBox(parent, scDropDown)
{
}

TZKVCustomComboBox::TZKVCustomComboBox(QWidget* parent, TStyles styles)
    : TCustomComboBox(parent, NativeStyleOf(styles))
    , m_styles(IsEnumValue(styles) ? styles : scDropDown)
    , m_buttonWidth(kScrollBarWidth + 2)
{
    setStyle(FlatComboStyle::Instance());
}

void TZKVCustomComboBox::SetFlat(bool value)
{
    if (value == m_flat)
        return;
    m_flat = value;
    RedrawFrame();
    Repaint();
}

void TZKVCustomComboBox::showPopup()
{
    // The list drops below the box as a plain list, not as the application
    // style's menu-like popup, whose scroll arrows the flat style turns off:
    // rows past DropDownCount are reached with a scroll bar, as in the native
    // list. Qt sets the bar's policy once, when it makes the list, which may
    // be before the box took the flat style.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TCustomComboBox::showPopup();
}

void TZKVCustomComboBox::SetColor(TColor value)
{
    if (value == m_enabledColor)
        return;
    m_enabledColor = value;
    if (Enabled())
        SetBaseColor(value);
}

void TZKVCustomComboBox::SetColorDisable(TColor value)
{
    m_colorDisable = value;
    SetBaseColor(Enabled() ? m_enabledColor : m_colorDisable);
    Repaint();
}

void TZKVCustomComboBox::SetHintSecondLine(const QString& value)
{
    m_hintSecondLine = value;
    FlatStyle::AppendHintLine(*this, value);
}

void TZKVCustomComboBox::SetStyles(TStyles value)
{
    if (!IsEnumValue(value))
        return;
    if (value == m_styles)
        return;
    m_styles = value;
    SetStyle(NativeStyleOf(value));
}

bool TZKVCustomComboBox::IsActive() const
{
    if (IsDesigning())
        return Enabled();
    return m_mouseInside || HoldsFocus(this);
}

FrameLook TZKVCustomComboBox::BorderLook() const
{
    if (!m_flat)
        return FlatStyle::SunkenTwoRings();
    if (IsActive())
        return FlatStyle::Sunken(m_enabledColor);
    // At rest a disabled box's inner ring is the window colour, not ColorDisable.
    return FlatStyle::Resting(Enabled() ? m_enabledColor : clWindow);
}

void TZKVCustomComboBox::RedrawFrame()
{
    update();
}

void TZKVCustomComboBox::CMMouseEnter(TControl* source)
{
    TCustomComboBox::CMMouseEnter(source);
    if (!m_mouseInside && Enabled()) {
        m_mouseInside = true;
        RedrawFrame();
    }
    if (m_onMouseEnter)
        m_onMouseEnter(Self());
}

void TZKVCustomComboBox::CMMouseLeave(TControl* source)
{
    TCustomComboBox::CMMouseLeave(source);
    if (m_mouseInside && Enabled()) {
        m_mouseInside = false;
        RedrawFrame();
    }
    if (m_onMouseExit)
        m_onMouseExit(Self());
}

void TZKVCustomComboBox::CMEnabledChanged()
{
    TCustomComboBox::CMEnabledChanged();
    SetBaseColor(Enabled() ? m_enabledColor : m_colorDisable);
    Repaint();
}

void TZKVCustomComboBox::WMSetFocus()
{
    TCustomComboBox::WMSetFocus();
    if (!IsDesigning())
        RedrawFrame();
}

void TZKVCustomComboBox::WMKillFocus()
{
    TCustomComboBox::WMKillFocus();
    if (!IsDesigning())
        RedrawFrame();
}

void TZKVCustomComboBox::CNCommand(int code)
{
    if (code == CBN_CLOSEUP && m_onCloseUp)
        m_onCloseUp(Self());
    TCustomComboBox::CNCommand(code);
}

void TZKVCustomComboBox::MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    // Only a press that opened the list presses the button.
    if (DroppedDown()) {
        m_buttonPressed = true;
        m_buttonTracking = true;
        Invalidate();
    }
    TCustomComboBox::MouseDown(Button, Shift, X, Y);
}

void TZKVCustomComboBox::MouseMove(Vcl::TShiftState Shift, int X, int Y)
{
    if (m_buttonTracking)
        TrackButton(QPoint(X, Y) + ClientOrigin());
    TCustomComboBox::MouseMove(Shift, X, Y);
}

void TZKVCustomComboBox::MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    // A point no box contains: the release always lets the button up.
    TrackButton(QPoint(-1, -1));
    TCustomComboBox::MouseUp(Button, Shift, X, Y);
}

void TZKVCustomComboBox::TrackButton(QPoint pos)
{
    const QRect button = WinRect(width() - m_buttonWidth, 0, width(), height());
    if (m_buttonPressed && !button.contains(pos)) {
        m_buttonPressed = false;
        RedrawFrame();
    }
}

void TZKVCustomComboBox::paintEvent(QPaintEvent* event)
{
    // An editable box's text belongs to its line edit, and the style draws no
    // frame or arrow here: Qt's own paint would add nothing, so skip it.
    if (isEditable()) {
        QPainter painter(this);
        PaintBackground(painter);
        PaintFrame(painter);
        if (Style() != csSimple)
            PaintButton(painter);
        return;
    }
    {
        QPainter painter(this);
        PaintBackground(painter);
    }
    TCustomComboBox::paintEvent(event);
    QPainter painter(this);
    PaintFrame(painter);
    if (Style() != csSimple)
        PaintButton(painter);
}

void TZKVCustomComboBox::PaintBackground(QPainter& painter) const
{
    const int w = width(), h = height();
    FillRect(painter, rect(), BaseColor());
    // Qt draws no arrow of its own here, so the flat one greys out itself.
    const unsigned inactive = Enabled() ? 0u : unsigned(DFCS_INACTIVE);
    const unsigned state = DFCS_SCROLLCOMBOBOX | DFCS_FLAT | inactive;
    DrawFrameControl(painter, WinRect(w - m_buttonWidth + 1, 1, w - 1, h - 1), DFC_SCROLL, state);
}

void TZKVCustomComboBox::PaintFrame(QPainter& painter) const
{
    DrawRings(painter, rect(), BorderLook());
}

void TZKVCustomComboBox::PaintButton(QPainter& painter) const
{
    if (!m_flat)
        return;
    const int w = width(), h = height();
    const QRect button = WinRect(w - m_buttonWidth, 2, w - 2, h - 2);
    // The raised edge lies wholly outside the arrow area, so it needs no clip.
    if (IsActive()) {
        DrawEdge(painter, button, EDGE_RAISED, m_buttonPressed ? BF_RECT | BF_FLAT : BF_RECT);
        return;
    }
    // At rest the face covers the button but for the arrow area, which keeps
    // the arrow painted underneath: the four bands around that area.
    const QRect face = button.adjusted(1, 1, -1, -1);
    const QRect arrow = WinRect(w - m_buttonWidth + 4, 4, w - 4, h - 4);
    FillRect(painter, QRect(face.left(), face.top(), face.width(), arrow.top() - face.top()),
             clBtnFace);
    FillRect(painter, WinRect(face.left(), arrow.bottom() + 1, face.right() + 1, face.bottom() + 1),
             clBtnFace);
    FillRect(painter, WinRect(face.left(), arrow.top(), arrow.left(), arrow.bottom() + 1),
             clBtnFace);
    FillRect(painter, WinRect(arrow.right() + 1, arrow.top(), face.right() + 1, arrow.bottom() + 1),
             clBtnFace);
}

TZKVComboBox::TZKVComboBox(QWidget* parent)
    : TZKVCustomComboBox(parent)
{
}
