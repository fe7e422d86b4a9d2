#include "control.h"

#include "dragging.h"
#include "keys.h"
#include "mousetracking.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolTip>
#include <algorithm>
#include <optional>
#include <vector>

Qt::CursorShape TControl::CursorShapeOf(Vcl::TCursor cursor)
{
    switch (cursor) {
    case Vcl::crNone:
        return Qt::BlankCursor;
    case Vcl::crCross:
        return Qt::CrossCursor;
    case Vcl::crIBeam:
        return Qt::IBeamCursor;
    case Vcl::crSizeNESW:
        return Qt::SizeBDiagCursor;
    case Vcl::crSizeNS:
        return Qt::SizeVerCursor;
    case Vcl::crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case Vcl::crSizeWE:
        return Qt::SizeHorCursor;
    case Vcl::crUpArrow:
        return Qt::UpArrowCursor;
    case Vcl::crHourGlass:
    case Vcl::crSQLWait:
        return Qt::WaitCursor;
    case Vcl::crDrag:
    case Vcl::crMultiDrag:
        return Qt::DragCopyCursor;
    case Vcl::crNoDrop:
    case Vcl::crNo:
        return Qt::ForbiddenCursor;
    case Vcl::crHSplit:
        return Qt::SplitHCursor;
    case Vcl::crVSplit:
        return Qt::SplitVCursor;
    case Vcl::crAppStart:
        return Qt::BusyCursor;
    case Vcl::crHelp:
        return Qt::WhatsThisCursor;
    case Vcl::crHandPoint:
        return Qt::PointingHandCursor;
    case Vcl::crSizeAll:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

namespace {

// Which widgets are controls. Asked thousands of times while a form is built
// (every parent and position lookup), where a cross-cast costs far more. A
// control is in the table from the end of its constructor to the end of its
// destructor, the same span in which the cross-cast finds it.
QHash<const QWidget*, TControl*>& LiveControls()
{
    static auto* controls = new QHash<const QWidget*, TControl*>;
    return *controls;
}

// A change of the source of the system colours reaches every control as the
// class library's system colour change.
void BroadcastSystemColorChange()
{
    const QList<TControl*> controls = LiveControls().values();
    for (TControl* control : controls)
        control->CMSysColorChange();
}

// Under desktop colours a new application palette is a system colour change.
// Qt tells windows of it and their children only through the palette they
// inherit, so whichever control hears first tells them all, once per palette.
void TakeDesktopPalette()
{
    static qint64 seen = -1;
    const qint64 key = QGuiApplication::palette().cacheKey();
    if (key == seen)
        return;
    seen = key;
    BroadcastSystemColorChange();
}

} // namespace

TControl::TControl(QWidget* self)
    : TComponent(self)
    , m_widget(self)
    , m_font(std::make_unique<TFont>())
{
    MouseTracker::Install();
    static const bool listening = [] {
        SetSystemColorsChangedHandler(BroadcastSystemColorChange);
        return true;
    }();
    Q_UNUSED(listening);
    SetOwner(DefaultOwnerFor(self->parent()));
    QObject::connect(m_font.get(), &TFont::Changed, m_widget, [this] { FontChanged(); });
    if (TControl* parent = Parent()) {
        // The parent's font, which Qt's own inheritance already gives the widget.
        const QSignalBlocker quiet(m_font.get());
        m_font->Assign(*parent->Font());
    } else {
        ApplyFont();
    }
    ApplyColor();
    // Controls are visible unless hidden, but Qt shows a child created under a
    // visible parent only when asked: ask once construction is complete.
    if (QWidget* parent = self->parentWidget(); parent && parent->isVisible())
        QMetaObject::invokeMethod(
            self,
            [self] {
                if (!self->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    self->show();
            },
            Qt::QueuedConnection);
    LiveControls().insert(self, this);
}

TControl::~TControl()
{
    MouseTracker::Forget(this);
    Dragging::Forget(this);
    // Owned widgets tell their parent (often this one) that they are gone.
    DestroyComponents();
    LiveControls().remove(m_widget);
}

TControl* TControl::FromWidget(QWidget* widget)
{
    return widget ? LiveControls().value(widget) : nullptr;
}

TControl* TControl::Parent() const
{
    for (QWidget* w = m_widget->parentWidget(); w; w = w->parentWidget())
        if (TControl* c = FromWidget(w))
            return c;
    return nullptr;
}

QList<TControl*> TControl::ChildControls() const
{
    QList<TControl*> result;
    QList<QWidget*> pending = m_widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    while (!pending.isEmpty()) {
        QWidget* w = pending.takeFirst();
        if (w->isWindow())
            continue;
        if (TControl* c = FromWidget(w))
            result.append(c);
        else
            pending += w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
    return result;
}

void TControl::NotifyChildren(void (TControl::*message)())
{
    for (TControl* child : ChildControls())
        (child->*message)();
}

namespace {

// Coordinates and sizes stay within what a window system can show, so that no
// value read from outside overflows the arithmetic that adds them up.
constexpr int kMaxCoordinate = 32767;
constexpr int kMaxExtent = 32767;

// Keys whose whole effect in a native edit comes from the character they type.
bool ActsThroughCharacter(quint16 key)
{
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ||
           (key >= VK_NUMPAD0 && key <= VK_DIVIDE) || key == VK_SPACE || key == VK_BACK ||
           key == VK_RETURN || key == VK_ESCAPE;
}

// Where the client area of the widget's parent begins: child positions count from there.
QPoint ParentClientOrigin(const QWidget* widget)
{
    if (widget->isWindow())
        return {};
    const TControl* parent = TControl::FromWidget(widget->parentWidget());
    return parent ? parent->ClientOrigin() : QPoint();
}

} // namespace

int TControl::Left() const
{
    SettleBounds();
    return m_widget->x() - ParentClientOrigin(m_widget).x();
}
int TControl::Top() const
{
    SettleBounds();
    return m_widget->y() - ParentClientOrigin(m_widget).y();
}
int TControl::Width() const
{
    SettleBounds();
    return m_widget->width();
}
int TControl::Height() const
{
    SettleBounds();
    return m_widget->height();
}

void TControl::SetLeft(int value)
{
    SetBounds(value, Top(), Width(), Height());
}
void TControl::SetTop(int value)
{
    SetBounds(Left(), value, Width(), Height());
}
void TControl::SetWidth(int value)
{
    SetBounds(Left(), Top(), value, Height());
}
void TControl::SetHeight(int value)
{
    SetBounds(Left(), Top(), Width(), value);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    SettleBounds();
    QSize size(qBound(0, width, kMaxExtent), qBound(0, height, kMaxExtent));
    if (m_constraints)
        size = m_constraints->Constrain(size);
    m_designSize = size;
    const QPoint origin = ParentClientOrigin(m_widget);
    const QRect r(QPoint(qBound(-kMaxCoordinate, left, kMaxCoordinate) + origin.x(),
                         qBound(-kMaxCoordinate, top, kMaxCoordinate) + origin.y()),
                  size);
    // Placed by anyone but the parent's layout, the control measures its
    // anchors from here.
    if (!m_placed)
        UpdateAnchorRules(r.translated(-origin));
    if (m_widget->geometry() == r)
        return;
    const bool resized = r.size() != m_widget->size();
    m_widget->setGeometry(r);
    // A hidden widget gets its resize event only when shown; lay out now.
    if (resized)
        AlignControls();
    if (m_align != Vcl::alNone && !m_placed)
        if (TControl* parent = Parent(); parent && !parent->IsLoading())
            parent->AlignControls();
}

QRect TControl::ClientRect() const
{
    SettleBounds();
    return m_widget->rect();
}

void TControl::SetClientWidth(int value)
{
    SetWidth(int(std::clamp<qint64>(qint64(value) + Width() - ClientWidth(), 0, kMaxExtent)));
}

void TControl::SetClientHeight(int value)
{
    SetHeight(int(std::clamp<qint64>(qint64(value) + Height() - ClientHeight(), 0, kMaxExtent)));
}

void TControl::SetAlign(Vcl::TAlign value)
{
    if (m_align == value || !IsEnumValue(value))
        return;
    m_align = value;
    // A parent being read aligns its children once, when it is loaded.
    if (TControl* parent = Parent(); parent && !parent->IsLoading())
        parent->AlignControls();
}

void TControl::AlignControls()
{
    if (m_aligning)
        return;
    const QScopedValueRollback<bool> aligning(m_aligning, true);
    // The contents rectangle is the class library's adjusted client rectangle:
    // a panel's bevels and a group box's caption are kept clear of.
    const QRect client = ClientRect();
    QRect rect = (m_widget->contentsRect() & client).translated(-client.topLeft());
    if (m_padding)
        rect = rect.marginsRemoved(m_padding->Value());
    const QList<TControl*> children = ChildControls();
    // Edges first, in the class library's order, then what is left for alClient.
    for (Vcl::TAlign pass : {Vcl::alTop, Vcl::alBottom, Vcl::alLeft, Vcl::alRight, Vcl::alClient}) {
        for (TControl* c : children) {
            if (c->m_align != pass || c->m_widget->isHidden())
                continue;
            const int w = c->Width(), h = c->Height();
            const QMargins m = c->m_alignWithMargins ? c->Margins()->Value() : QMargins();
            const int across = m.left() + m.right(), down = m.top() + m.bottom();
            QRect r;
            switch (pass) {
            case Vcl::alTop:
                r = QRect(rect.left() + m.left(), rect.top() + m.top(), rect.width() - across, h);
                rect.setTop(rect.top() + h + down);
                break;
            case Vcl::alBottom:
                r = QRect(rect.left() + m.left(), rect.bottom() + 1 - m.bottom() - h,
                          rect.width() - across, h);
                rect.setBottom(rect.bottom() - h - down);
                break;
            case Vcl::alLeft:
                r = QRect(rect.left() + m.left(), rect.top() + m.top(), w, rect.height() - down);
                rect.setLeft(rect.left() + w + across);
                break;
            case Vcl::alRight:
                r = QRect(rect.right() + 1 - m.right() - w, rect.top() + m.top(), w,
                          rect.height() - down);
                rect.setRight(rect.right() - w - across);
                break;
            default:
                r = rect.marginsRemoved(m);
                break;
            }
            PlaceChild(c, r);
        }
    }
    AnchorControls(children);
}

void TControl::PlaceChild(TControl* child, const QRect& bounds)
{
    child->m_placed = true;
    child->SetBounds(bounds.x(), bounds.y(), qMax(0, bounds.width()), qMax(0, bounds.height()));
    child->m_placed = false;
}

void TControl::AnchorControls(const QList<TControl*>& children)
{
    const QSize size = ClientRect().size();
    for (TControl* c : children) {
        if (c->m_align != Vcl::alNone || c->m_anchors == Vcl::TAnchors(Vcl::akLeft | Vcl::akTop) ||
            c->m_anchorParentSize.isEmpty())
            continue;
        const QRect r = c->AnchoredBounds(size);
        if (r != QRect(c->Left(), c->Top(), c->Width(), c->Height()))
            PlaceChild(c, r);
    }
}

namespace {

// Where one side of a control goes when its parent's extent changes from
// `before` to `after`: a start and a length from those it was placed with.
std::pair<int, int> AnchoredSpan(int start, int length, int before, int after, bool nearEdge,
                                 bool farEdge)
{
    const qint64 grown = qint64(after) - before;
    if (nearEdge && farEdge)
        return {start, int(std::clamp<qint64>(length + grown, 0, kMaxExtent))};
    if (farEdge)
        return {int(std::clamp<qint64>(start + grown, -kMaxCoordinate, kMaxCoordinate)), length};
    if (nearEdge)
        return {start, length};
    // Neither edge: the centre keeps its proportion of the parent.
    const qint64 centre = start + length / 2;
    const qint64 moved = (centre * after + before / 2) / before - length / 2;
    return {int(std::clamp<qint64>(moved, -kMaxCoordinate, kMaxCoordinate)), length};
}

} // namespace

QRect TControl::AnchoredBounds(QSize parentSize) const
{
    const auto [left, width] =
        AnchoredSpan(m_anchorBounds.x(), m_anchorBounds.width(), m_anchorParentSize.width(),
                     parentSize.width(), m_anchors & Vcl::akLeft, m_anchors & Vcl::akRight);
    const auto [top, height] =
        AnchoredSpan(m_anchorBounds.y(), m_anchorBounds.height(), m_anchorParentSize.height(),
                     parentSize.height(), m_anchors & Vcl::akTop, m_anchors & Vcl::akBottom);
    return {left, top, width, height};
}

void TControl::UpdateAnchorRules(const QRect& bounds)
{
    m_anchorBounds = bounds;
    const TControl* parent = m_widget->isWindow() ? nullptr : Parent();
    if (!parent) {
        m_anchorParentSize = QSize();
        return;
    }
    // While a description is read, the parent may not have its designed size
    // yet (an aligned panel gets it when loaded); the size it stored is the one
    // the designer measured the anchors from.
    const QPoint stored = parent->m_storedDesignSize;
    m_anchorParentSize = parent->IsLoading() && stored.x() > 0 && stored.y() > 0
                             ? QSize(stored.x(), stored.y())
                             : parent->ClientRect().size();
}

void TControl::SetAnchors(Vcl::TAnchors value)
{
    if (m_anchors == value)
        return;
    m_anchors = value;
    UpdateAnchorRules(QRect(Left(), Top(), Width(), Height()));
}

TMargins* TControl::Margins() const
{
    if (!m_margins) {
        m_margins = std::make_unique<TMargins>();
        QObject::connect(m_margins.get(), &TMargins::Changed, m_widget, [this] {
            if (m_alignWithMargins && m_align != Vcl::alNone)
                if (TControl* parent = Parent(); parent && !parent->IsLoading())
                    parent->AlignControls();
        });
    }
    return m_margins.get();
}

void TControl::SetMargins(TMargins* value)
{
    if (value)
        Margins()->Assign(*value);
}

void TControl::SetAlignWithMargins(bool value)
{
    if (m_alignWithMargins == value)
        return;
    m_alignWithMargins = value;
    if (m_align != Vcl::alNone)
        if (TControl* parent = Parent(); parent && !parent->IsLoading())
            parent->AlignControls();
}

TPadding* TControl::Padding() const
{
    if (!m_padding) {
        m_padding = std::make_unique<TPadding>();
        QObject::connect(m_padding.get(), &TPadding::Changed, m_widget, [this] {
            if (!IsLoading())
                const_cast<TControl*>(this)->AlignControls();
        });
    }
    return m_padding.get();
}

void TControl::SetPadding(TPadding* value)
{
    if (value)
        Padding()->Assign(*value);
}

TSizeConstraints* TControl::Constraints() const
{
    if (!m_constraints) {
        m_constraints = std::make_unique<TSizeConstraints>();
        QObject::connect(m_constraints.get(), &TSizeConstraints::Changed, m_widget,
                         [this] { const_cast<TControl*>(this)->ConstraintsChanged(); });
    }
    return m_constraints.get();
}

void TControl::SetConstraints(TSizeConstraints* value)
{
    if (value)
        Constraints()->Assign(*value);
}

void TControl::ConstraintsChanged()
{
    SetBounds(Left(), Top(), Width(), Height());
}

void TControl::SetStoredDesignSize(QPoint value)
{
    m_storedDesignSize = QPoint(qBound(0, value.x(), kMaxExtent), qBound(0, value.y(), kMaxExtent));
}

void TControl::SetBiDiMode(Vcl::TBiDiMode value)
{
    if (IsEnumValue(value))
        m_biDiMode = value;
}

void TControl::SetHelpType(Vcl::THelpType value)
{
    if (IsEnumValue(value))
        m_helpType = value;
}

bool TControl::Enabled() const
{
    return !m_widget->testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool value)
{
    m_widget->setEnabled(value);
    // Under a disabled parent Qt sends no change, but the control's own flag did.
    if (m_enabledSeen != value) {
        m_enabledSeen = value;
        CMEnabledChanged();
    }
}

bool TControl::Visible() const
{
    return !m_widget->isHidden();
}

void TControl::SetVisible(bool value)
{
    if (Visible() == value)
        return;
    m_widget->setVisible(value);
}

void TControl::SetHint(const QString& value)
{
    m_hint = value;
}

bool TControl::ShowHint() const
{
    if (m_parentShowHint)
        if (TControl* parent = Parent())
            return parent->ShowHint();
    return m_showHint;
}

void TControl::SetShowHint(bool value)
{
    m_showHint = value;
    m_parentShowHint = false;
}

void TControl::SetParentShowHint(bool value)
{
    m_parentShowHint = value;
}

void TControl::CMParentShowHintChanged() {}

QString TControl::HintText() const
{
    QString text = m_hint.section(QLatin1Char('|'), 0, 0);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void TControl::SetFont(TFont* value)
{
    if (value)
        m_font->Assign(*value);
}

void TControl::SetParentFont(bool value)
{
    if (m_parentFont == value)
        return;
    m_parentFont = value;
    if (value)
        CMParentFontChanged();
}

void TControl::FontChanged()
{
    // A font set on the control itself no longer follows the parent.
    if (!m_takingParentFont)
        m_parentFont = false;
    ApplyFont();
    CMFontChanged();
    NotifyChildren(&TControl::CMParentFontChanged);
}

void TControl::CMParentFontChanged()
{
    if (!m_parentFont)
        return;
    if (TControl* parent = Parent()) {
        m_takingParentFont = true;
        m_font->Assign(*parent->Font());
        m_takingParentFont = false;
    }
}

void TControl::CMFontChanged()
{
    m_widget->update();
}

namespace {

void SetTextRoles(QPalette& pal, const QColor& text)
{
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Active, role, text);
        pal.setColor(QPalette::Inactive, role, text);
    }
}

} // namespace

void TControl::ApplyFont()
{
    m_widget->setFont(m_font->ToQFont());
    ApplyTextColor();
}

void TControl::ApplyTextColor()
{
    const QScopedValueRollback<bool> applying(m_applyingPalette, true);
    QPalette pal = m_widget->palette();
    SetTextRoles(pal, FontColorOnBackground());
    m_widget->setPalette(pal);
}

bool TControl::ShowsParentWidgetBackground() const
{
    return m_parentColor && !m_widget->isWindow() && m_widget->parentWidget() && !Parent();
}

QColor TControl::BackgroundColor() const
{
    if (ShowsParentWidgetBackground()) {
        const QWidget* parent = m_widget->parentWidget();
        return parent->palette().color(parent->backgroundRole());
    }
    return ToQColor(m_color);
}

QColor TControl::FontColorOnBackground() const
{
    return ShowsParentWidgetBackground() ? TextColorOn(m_font->Color(), BackgroundColor())
                                         : TextColorOn(m_font->Color(), m_color);
}

void TControl::CMSysColorChange()
{
    ApplyColor();
    ApplyTextColor();
    m_widget->update();
}

void TControl::SetBaseColor(TColor value)
{
    if (m_color == value && !m_parentColor)
        return;
    m_parentColor = false;
    if (m_color == value)
        return;
    m_color = value;
    ApplyColor();
    CMColorChanged();
    NotifyChildren(&TControl::CMParentColorChanged);
}

void TControl::SetParentColor(bool value)
{
    if (m_parentColor == value)
        return;
    m_parentColor = value;
    if (value)
        CMParentColorChanged();
}

void TControl::CMParentColorChanged()
{
    if (!m_parentColor)
        return;
    if (TControl* parent = Parent()) {
        SetBaseColor(parent->BaseColor());
        m_parentColor = true;
    } else if (ShowsParentWidgetBackground()) {
        ApplyColor();
        m_widget->update();
    }
}

void TControl::CMColorChanged()
{
    m_widget->update();
}

void TControl::ApplyColor()
{
    // The palette set here comes back as a palette change, which is not news.
    const QScopedValueRollback<bool> applying(m_applyingPalette, true);
    if (ShowsParentWidgetBackground()) {
        // No background of its own: Qt gives the control its parent's, and
        // follows that parent's palette from then on.
        QPalette pal;
        SetTextRoles(pal, FontColorOnBackground());
        m_widget->setPalette(pal);
        return;
    }
    QPalette pal = m_widget->palette();
    const QColor color = ToQColor(m_color);
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Base, color);
    // Under desktop colours the text may have to move off the font's colour
    // to stay readable on this background.
    if (SystemColors() == TSystemColors::Desktop)
        SetTextRoles(pal, FontColorOnBackground());
    m_widget->setPalette(pal);
}

void TControl::SetCursor(Vcl::TCursor value)
{
    if (!IsEnumValue(value))
        return;
    m_cursor = value;
    if (value == Vcl::crDefault)
        m_widget->unsetCursor();
    else
        m_widget->setCursor(CursorShapeOf(value));
}

int TControl::TabOrder() const
{
    if (m_tabOrder >= 0)
        return m_tabOrder;
    if (TControl* parent = Parent())
        return int(parent->ChildControls().indexOf(const_cast<TControl*>(this)));
    return 0;
}

void TControl::SetTabOrder(int value)
{
    m_tabOrder = value;
    // While a description is read, the parent links its children once at the end.
    if (TControl* parent = Parent(); parent && !IsLoading())
        parent->LinkTabOrder();
}

void TControl::LinkTabOrder()
{
    struct Link {
        int order;
        TControl* control;
    };
    std::vector<Link> chain;
    const QList<TControl*> children = ChildControls();
    for (int i = 0; i < children.size(); ++i) {
        TControl* c = children[i];
        if (c->m_widget->focusPolicy() & Qt::TabFocus)
            chain.push_back({c->m_tabOrder >= 0 ? c->m_tabOrder : i, c});
    }
    std::stable_sort(chain.begin(), chain.end(),
                     [](const Link& a, const Link& b) { return a.order < b.order; });
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1].control->m_widget, chain[i].control->m_widget);
}

void TControl::SetTabStop(bool value)
{
    m_tabStop = value;
    if (value)
        m_widget->setFocusPolicy(Qt::StrongFocus);
    else if (m_widget->focusPolicy() & Qt::TabFocus)
        m_widget->setFocusPolicy(Qt::ClickFocus);
}

void TControl::Repaint()
{
    m_widget->repaint();
}
void TControl::Invalidate()
{
    m_widget->update();
}
bool TControl::Focused() const
{
    return m_widget->hasFocus();
}
void TControl::SetFocus()
{
    m_widget->setFocus(Qt::OtherFocusReason);
}

namespace {
TControl::EventErrorHandler g_eventErrorHandler = nullptr;
} // namespace

void TControl::SetEventErrorHandler(EventErrorHandler handler)
{
    g_eventErrorHandler = handler;
}

void TControl::HandleEventError(std::exception_ptr error)
{
    if (!g_eventErrorHandler)
        std::rethrow_exception(error);
    g_eventErrorHandler(error);
}

void TControl::HandleNeeded()
{
    if (m_handleAllocated)
        return;
    m_handleAllocated = true;
    CreateWnd();
}

void TControl::RecreateWnd()
{
    if (!m_handleAllocated)
        return;
    DestroyWnd();
    m_handleAllocated = false;
    HandleNeeded();
}

void TControl::CreateWnd() {}
void TControl::DestroyWnd() {}

void TControl::CMMouseEnter(TControl*)
{
    if (TControl* parent = Parent())
        parent->CMMouseEnter(this);
}

void TControl::CMMouseLeave(TControl*)
{
    if (TControl* parent = Parent())
        parent->CMMouseLeave(this);
}

void TControl::CMEnabledChanged()
{
    m_widget->update();
}
void TControl::WMSetFocus()
{
    if (m_onEnter)
        m_onEnter(Self());
}

void TControl::WMKillFocus()
{
    if (m_onExit)
        m_onExit(Self());
}

namespace {

// Whether `object` has a method of this normalised signature: a reference set
// to a component of another kind is left alone rather than warned about.
bool HasMethod(const QObject* object, const char* signature)
{
    return object && object->metaObject()->indexOfMethod(signature) >= 0;
}

// A popup menu opens over a control on a right click unless its AutoPopup is
// off: then only when the program asks.
bool OpensOnRightClick(const QObject* menu)
{
    if (!HasMethod(menu, "Popup(int,int)"))
        return false;
    const QVariant autoPopup = menu->property("AutoPopup");
    return !autoPopup.isValid() || autoPopup.toBool();
}

} // namespace

void TControl::SetAction(QObject* value)
{
    if (m_action == value)
        return;
    if (HasMethod(m_action, "UnRegisterClient(QObject*)"))
        QMetaObject::invokeMethod(m_action, "UnRegisterClient", Qt::DirectConnection,
                                  Q_ARG(QObject*, Self()));
    m_action = value;
    if (HasMethod(m_action, "RegisterClient(QObject*)"))
        QMetaObject::invokeMethod(m_action, "RegisterClient", Qt::DirectConnection,
                                  Q_ARG(QObject*, Self()));
}

void TControl::Click()
{
    if (m_onClick)
        m_onClick(Self());
    else if (HasMethod(m_action, "Execute()") && !IsDesigning())
        QMetaObject::invokeMethod(m_action, "Execute", Qt::DirectConnection);
}

void TControl::DblClick()
{
    if (m_onDblClick)
        m_onDblClick(Self());
}

void TControl::KeyDown(quint16& Key, Vcl::TShiftState Shift)
{
    if (m_onKeyDown)
        m_onKeyDown(Self(), Key, Shift);
}

void TControl::KeyPress(QChar& Key)
{
    if (m_onKeyPress)
        m_onKeyPress(Self(), Key);
}

void TControl::KeyUp(quint16& Key, Vcl::TShiftState Shift)
{
    if (m_onKeyUp)
        m_onKeyUp(Self(), Key, Shift);
}

void TControl::MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    if (m_onMouseDown)
        m_onMouseDown(Self(), Button, Shift, X, Y);
}

void TControl::MouseMove(Vcl::TShiftState Shift, int X, int Y)
{
    if (m_onMouseMove)
        m_onMouseMove(Self(), Shift, X, Y);
}

void TControl::MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    if (m_onMouseUp)
        m_onMouseUp(Self(), Button, Shift, X, Y);
}

void TControl::SetDragMode(Vcl::TDragMode value)
{
    if (IsEnumValue(value))
        m_dragMode = value;
}

void TControl::SetDragCursor(Vcl::TCursor value)
{
    if (IsEnumValue(value))
        m_dragCursor = value;
}

void TControl::BeginDrag(bool Immediate, int Threshold)
{
    Dragging::Begin(this, QCursor::pos(), Immediate, Threshold);
}

bool TControl::Dragging() const
{
    return Dragging::IsSource(this) && Dragging::Active();
}

void TControl::DoStartDrag(QObject*& DragObject)
{
    if (m_onStartDrag)
        m_onStartDrag(Self(), DragObject);
}

void TControl::DragOver(QObject* Source, int X, int Y, Vcl::TDragState State, bool& Accept)
{
    Accept = bool(m_onDragOver);
    if (m_onDragOver)
        m_onDragOver(Self(), Source, X, Y, State, Accept);
}

void TControl::DragDrop(QObject* Source, int X, int Y)
{
    if (m_onDragDrop)
        m_onDragDrop(Self(), Source, X, Y);
}

void TControl::DoEndDrag(QObject* Target, int X, int Y)
{
    if (m_onEndDrag)
        m_onEndDrag(Self(), Target, X, Y);
}

void TControl::SetOnMouseMove(const TMouseMoveEvent& handler)
{
    m_onMouseMove = handler;
    // Qt reports moves without a button only to widgets that ask for them.
    if (handler)
        m_widget->setMouseTracking(true);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    LinkTabOrder();
    AlignControls();
}

bool TControl::HandleClickEvent(QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    QPointer<QObject> alive(Self());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_clickPending = true;
        break;
    case QEvent::MouseButtonRelease: {
        // The click is only the release of a press that began here, over the control.
        const bool click = m_clickPending && m_widget->rect().contains(mouse->position().toPoint());
        m_clickPending = false;
        if (click)
            Click();
        break;
    }
    case QEvent::MouseButtonDblClick:
        DblClick();
        break;
    default:
        return false;
    }
    event->accept();
    if (alive)
        RaiseMouseEvent(*mouse, mouse->position().toPoint() - ClientOrigin());
    return true;
}

bool TControl::HandleKeyEvent(QKeyEvent* event)
{
    // A key a handler changed comes back here on its way to the native handling.
    if (m_forwardingKey)
        return true;
    // A previewing window saw its controls' keys before they did; Qt hands it
    // again those a control leaves unused.
    if (PreviewsKeys())
        if (QWidget* focus = QApplication::focusWidget();
            focus && focus != m_widget && m_widget->isAncestorOf(focus))
            return true;
    const bool press = event->type() == QEvent::KeyPress;
    // Ctrl+Tab turns the page wherever the focus is, before the control's own
    // handlers see the key, unless the control types tabs.
    if ((event->modifiers() & Qt::ControlModifier) &&
        (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && !WantsTab()) {
        event->ignore();
        return false;
    }
    QPointer<QObject> alive(Self());
    TControl* const previewer = KeyPreviewer();
    const quint16 originalKey = VirtualKeyOf(*event);
    quint16 key = originalKey;
    const Vcl::TShiftState shift = ShiftStateOf(event->modifiers());
    // A previewing window has the key first, and may take it by clearing it.
    if (previewer) {
        if (press)
            previewer->KeyDown(key, shift);
        else
            previewer->KeyUp(key, shift);
        if (!alive)
            return false;
    }
    if (key != 0 || originalKey == 0) {
        if (press)
            KeyDown(key, shift);
        else
            KeyUp(key, shift);
    }
    if (!alive)
        return false;
    // A cleared key stops everything the key would do, its character included.
    if (key == 0 && originalKey != 0) {
        event->accept();
        return false;
    }
    const QChar originalChar = press ? CharOf(*event) : QChar();
    QChar typed = originalChar;
    if (!originalChar.isNull()) {
        if (previewer)
            previewer->KeyPress(typed);
        if (alive && !typed.isNull())
            KeyPress(typed);
        if (!alive)
            return false;
    }
    if (key == originalKey && typed == originalChar)
        return true;
    // A handler changed the key or its character. The class library's native
    // control sees them apart, as a key that acts by itself (arrows, Delete)
    // and then a character that acts (letters type, Backspace deletes, Ctrl+V
    // pastes); Qt's widgets see one event, so each part goes as one of its own.
    event->accept();
    if (!ActsThroughCharacter(key))
        ForwardKey(*event, key == originalKey ? event->key() : QtKeyOf(key), event->modifiers(),
                   QString());
    if (alive && !typed.isNull()) {
        if (typed == originalChar)
            ForwardKey(*event, event->key(), event->modifiers(), event->text());
        else
            ForwardCharacter(*event, typed);
    }
    return false;
}

TControl* TControl::KeyPreviewer() const
{
    QWidget* window = m_widget->window();
    if (window == m_widget)
        return nullptr;
    TControl* form = FromWidget(window);
    return form && form->PreviewsKeys() ? form : nullptr;
}

void TControl::ForwardKey(const QKeyEvent& original, int qtKey, Qt::KeyboardModifiers modifiers,
                          const QString& text)
{
    QPointer<QObject> alive(Self());
    QKeyEvent forwarded(original.type(), qtKey, modifiers, text, original.isAutoRepeat(),
                        original.count());
    m_forwardingKey = true;
    QCoreApplication::sendEvent(m_widget, &forwarded);
    if (alive)
        m_forwardingKey = false;
}

void TControl::ForwardCharacter(const QKeyEvent& original, QChar typed)
{
    const char16_t code = typed.unicode();
    if (code == VK_BACK)
        return ForwardKey(original, Qt::Key_Backspace, Qt::NoModifier, QString(typed));
    if (code == VK_RETURN)
        return ForwardKey(original, Qt::Key_Return, Qt::NoModifier, QString(typed));
    if (code == VK_ESCAPE)
        return ForwardKey(original, Qt::Key_Escape, Qt::NoModifier, QString(typed));
    if (code >= 1 && code <= 26)
        return ForwardKey(original, Qt::Key_A + code - 1, Qt::ControlModifier, QString(typed));
    // No key of its own: Qt's edits insert the text of an unknown key.
    ForwardKey(original, 0, Qt::NoModifier, QString(typed));
}

bool TControl::RaiseMouseEvent(const QMouseEvent& event, QPoint client)
{
    const auto buttonOf = [](Qt::MouseButton button) -> std::optional<Vcl::TMouseButton> {
        switch (button) {
        case Qt::LeftButton:
            return Vcl::mbLeft;
        case Qt::RightButton:
            return Vcl::mbRight;
        case Qt::MiddleButton:
            return Vcl::mbMiddle;
        default:
            return std::nullopt;
        }
    };
    Vcl::TShiftState shift = ShiftStateOf(event.modifiers(), event.buttons());
    const QPoint global = event.globalPosition().toPoint();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The frame outside the client area takes presses of its own.
        if (!ClientRect().contains(client + ClientOrigin()))
            return false;
        if (const auto button = buttonOf(event.button())) {
            QPointer<QObject> alive(Self());
            m_mouseCaptured = true;
            shift.setFlag(Vcl::ssDouble, event.type() == QEvent::MouseButtonDblClick);
            MouseDown(*button, shift, client.x(), client.y());
            if (alive && *button == Vcl::mbLeft && m_dragMode == Vcl::dmAutomatic &&
                event.type() == QEvent::MouseButtonPress)
                Dragging::Begin(this, global, false, -1);
            return true;
        }
        return false;
    case QEvent::MouseMove:
        // A running drag has the mouse: the source sees no moves of its own.
        if (Dragging::IsSource(this)) {
            QPointer<QObject> alive(Self());
            const bool wasActive = Dragging::Active();
            Dragging::Move(global);
            if (wasActive || !alive)
                return true;
        }
        // A pressed button keeps the mouse for the control, wherever it goes.
        if (!m_mouseCaptured && !ClientRect().contains(client + ClientOrigin()))
            return false;
        MouseMove(shift, client.x(), client.y());
        return true;
    case QEvent::MouseButtonRelease:
        if (Dragging::IsSource(this) && event.button() == Qt::LeftButton) {
            QPointer<QObject> alive(Self());
            const bool dropped = Dragging::Active();
            Dragging::Release(global);
            if (!alive)
                return true;
            if (dropped) {
                m_mouseCaptured = false;
                return true;
            }
        }
        if (!m_mouseCaptured)
            return false;
        m_mouseCaptured = event.buttons() != Qt::NoButton;
        if (const auto button = buttonOf(event.button())) {
            MouseUp(*button, shift, client.x(), client.y());
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TControl::BeforeEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return HandleKeyEvent(static_cast<QKeyEvent*>(event));
    if (m_clickEvents &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick))
        return !HandleClickEvent(event);
    if (event->type() == QEvent::ContextMenu && OpensOnRightClick(m_popupMenu)) {
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        if (HasMethod(m_popupMenu, "SetPopupComponent(QObject*)"))
            QMetaObject::invokeMethod(m_popupMenu, "SetPopupComponent", Qt::DirectConnection,
                                      Q_ARG(QObject*, Self()));
        QMetaObject::invokeMethod(m_popupMenu, "Popup", Qt::DirectConnection, Q_ARG(int, at.x()),
                                  Q_ARG(int, at.y()));
        return false;
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (ShowHint() && !HintText().isEmpty())
            QToolTip::showText(help->globalPos(), HintText(), m_widget);
        else
            QToolTip::hideText();
        return false;
    }
    return true;
}

void TControl::AfterEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The class library gives the mouse to the control under it, never
        // also to its parent: the event stops here.
        if (RaiseMouseEvent(*mouse, mouse->position().toPoint() - ClientOrigin()))
            mouse->accept();
        break;
    }
    case QEvent::EnabledChange:
        // Qt tells every descendant; the class library tells only the control
        // whose own Enabled changed.
        if (Enabled() == m_enabledSeen)
            break;
        m_enabledSeen = Enabled();
        CMEnabledChanged();
        break;
    case QEvent::Show:
        HandleNeeded();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // Whether Visible or Qt's setVisible() changed: the parent lays out
        // its aligned controls again.
        if (m_align != Vcl::alNone)
            if (TControl* parent = Parent())
                parent->AlignControls();
        break;
    case QEvent::Resize:
        AlignControls();
        break;
    case QEvent::FocusIn:
        WMSetFocus();
        break;
    case QEvent::FocusOut:
        WMKillFocus();
        break;
    case QEvent::ParentChange:
        CMParentFontChanged();
        CMParentColorChanged();
        break;
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        // The classic colours stay what they were; the desktop's are the palette.
        if (SystemColors() != TSystemColors::Desktop || m_applyingPalette)
            break;
        TakeDesktopPalette();
        // A parent that is not a control may have changed its background.
        if (ShowsParentWidgetBackground())
            ApplyColor();
        break;
    default:
        break;
    }
}
