/*
 * Carries fonts, colours, alignment and messages between nested controls and the Qt widgets
 * beneath them. A font or colour change is applied to the widget, announced by a CM method and
 * then handed down through NotifyChildren, where children that follow their parent copy it; enter
 * and leave messages climb the other way. Qt events pass BeforeEvent, which can consume them, then
 * the widget class, then AfterEvent. The flags m_takingParentFont, m_aligning and m_enabledSeen
 * tell a change coming from the parent or from Qt apart from one made on the control itself.
 */
#include "control.h"

#include "mousetracking.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// Several cursors share one Qt shape, and a value not listed gets the arrow. SetCursor handles
// crDefault itself, so it does not come through here.
Qt::CursorShape CursorShape(Vcl::TCursor cursor)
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

} // namespace

TControl::TControl(QWidget* self)
    : TComponent(self)
    , m_widget(self)
    , m_font(std::make_unique<TFont>())
{
    MouseTracker::Install();
    SetOwner(DefaultOwnerFor(self->parent()));
    QObject::connect(m_font.get(), &TFont::Changed, m_widget, [this] { FontChanged(); });
    // A new control starts with its parent's font. The flag tells FontChanged that the change
    // comes from the parent, so m_parentFont stays true. The colour is not taken over, since
    // m_parentColor starts false.
    if (TControl* parent = Parent()) {
        m_takingParentFont = true;
        m_font->Assign(*parent->Font());
        m_takingParentFont = false;
    }
    // Needed even without a parent, when no font change has reached the widget yet. During
    // construction these virtual calls run TControl's own versions, not a derived class's
    // overrides.
    ApplyFont();
    ApplyColor();
    // Controls are visible unless hidden, but Qt shows a child created under a
    // visible parent only when asked: ask once construction is complete.
    if (QWidget* parent = self->parentWidget(); parent && parent->isVisible())
        QMetaObject::invokeMethod(
            self,
            [self] {
                // An explicit show() or hide() on the widget before the event loop gets here sets
                // this attribute, and that choice stands. With the widget as context, the queued
                // call is dropped if the widget is destroyed first.
                if (!self->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    self->show();
            },
            Qt::QueuedConnection);
}

TControl::~TControl()
{
    MouseTracker::Forget(this);
    // Owned widgets tell their parent (often this one) that they are gone.
    DestroyComponents();
}

TControl* TControl::FromWidget(QWidget* widget)
{
    // A cast across to the sibling base class: it gives null for a plain Qt widget and for a null
    // pointer.
    return dynamic_cast<TControl*>(widget);
}

TControl* TControl::Parent() const
{
    // Plain Qt widgets in between are skipped, so a control inside a bare container still finds
    // the control around that container.
    for (QWidget* w = m_widget->parentWidget(); w; w = w->parentWidget())
        if (TControl* c = FromWidget(w))
            return c;
    return nullptr;
}

// Searches breadth first, looking through plain Qt widgets and stopping at each control found.
// With a plain widget holding A, followed by a control B, the result is B, A, because the contents
// of the plain widget join the end of the queue. Windows are left out along with all they contain.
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

// The call through the member pointer is virtual, so overrides run. Only the nearest controls are
// told; a child whose font or colour changes in turn tells its own.
void TControl::NotifyChildren(void (TControl::*message)())
{
    for (TControl* child : ChildControls())
        (child->*message)();
}

int TControl::Left() const
{
    return m_widget->x();
}
int TControl::Top() const
{
    return m_widget->y();
}
int TControl::Width() const
{
    return m_widget->width();
}
int TControl::Height() const
{
    return m_widget->height();
}

// The four setters go through the virtual SetBounds, so an override there sees these changes too.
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
    // Negative sizes become 0 before the comparison, so asking again for the same bounds ends here
    // without a new layout.
    const QRect r(left, top, qMax(0, width), qMax(0, height));
    if (m_widget->geometry() == r)
        return;
    const bool resized = r.size() != m_widget->size();
    m_widget->setGeometry(r);
    // A hidden widget gets its resize event only when shown; lay out now.
    if (resized)
        AlignControls();
    // An aligned control that moves or resizes makes its parent lay out again. While the parent
    // itself is placing it, m_aligning is set and the request is left out; otherwise the two would
    // call each other.
    if (m_align != Vcl::alNone && !m_aligning)
        if (TControl* parent = Parent())
            parent->AlignControls();
}

int TControl::ClientWidth() const
{
    return m_widget->contentsRect().width();
}
int TControl::ClientHeight() const
{
    return m_widget->contentsRect().height();
}

void TControl::SetClientWidth(int value)
{
    // Adds what the frame takes to the wanted inner size. With Width 200 and ClientWidth 196, a
    // value of 300 gives a width of 304.
    SetWidth(value + Width() - ClientWidth());
}

void TControl::SetClientHeight(int value)
{
    SetHeight(value + Height() - ClientHeight());
}

void TControl::SetAlign(Vcl::TAlign value)
{
    if (m_align == value)
        return;
    m_align = value;
    // Also runs on a change to alNone: the control keeps its last bounds, while its aligned
    // siblings divide up the space it gave back.
    if (TControl* parent = Parent())
        parent->AlignControls();
}

// Each placed edge control cuts its strip from rect. In a 200 by 100 area, a top child 20 high
// leaves y 20 to 99, a bottom child 10 high goes to y 90, a left child 50 wide gets 50 by 70, and
// an alClient child gets 150 by 70 at (50, 20). Within one pass, earlier children lie nearer the
// edge.
void TControl::AlignControls()
{
    if (m_aligning)
        return;
    QRect rect = m_widget->contentsRect();
    const QList<TControl*> children = ChildControls();
    // Edges first, in the class library's order, then what is left for alClient.
    for (Vcl::TAlign pass : {Vcl::alTop, Vcl::alBottom, Vcl::alLeft, Vcl::alRight, Vcl::alClient}) {
        for (TControl* c : children) {
            // isHidden() rather than !isVisible(): children of a parent not yet shown must still
            // get their places.
            if (c->m_align != pass || c->m_widget->isHidden())
                continue;
            const int w = c->Width(), h = c->Height();
            QRect r;
            switch (pass) {
            case Vcl::alTop:
                r = QRect(rect.left(), rect.top(), rect.width(), h);
                rect.setTop(rect.top() + h);
                break;
            case Vcl::alBottom:
                // QRect's bottom() and right() are the last pixel inside the rectangle, hence the
                // 1 added here and for alRight.
                r = QRect(rect.left(), rect.bottom() + 1 - h, rect.width(), h);
                rect.setBottom(rect.bottom() - h);
                break;
            case Vcl::alLeft:
                r = QRect(rect.left(), rect.top(), w, rect.height());
                rect.setLeft(rect.left() + w);
                break;
            case Vcl::alRight:
                r = QRect(rect.right() + 1 - w, rect.top(), w, rect.height());
                rect.setRight(rect.right() - w);
                break;
            default:
                // rect is not reduced here, so several alClient children get the same rectangle
                // and lie on top of each other.
                r = rect;
                break;
            }
            c->m_aligning = true;
            // Edge controls larger than the area leave rect with a negative size, which becomes 0
            // here.
            c->SetBounds(r.x(), r.y(), qMax(0, r.width()), qMax(0, r.height()));
            c->m_aligning = false;
        }
    }
}

bool TControl::Enabled() const
{
    // Reads what was set on this control alone; isEnabled() would also be false under a disabled
    // parent.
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
    if (m_align != Vcl::alNone)
        if (TControl* parent = Parent())
            parent->AlignControls();
}

void TControl::SetHint(const QString& value)
{
    m_hint = value;
}

// Asks up the chain until a control with ParentShowHint off, or one without a parent, answers with
// its own flag. Nothing is cached, so a change above takes effect at once.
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
    // "Open|Opens a file" gives "Open"; a hint without '|' is used whole.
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
    // Turning it on takes the parent's font at once; turning it off keeps the current one.
    if (value)
        CMParentFontChanged();
}

void TControl::FontChanged()
{
    // A font set on the control itself no longer follows the parent.
    if (!m_takingParentFont)
        m_parentFont = false;
    // The widget gets the font first, so that overrides of CMFontChanged already find it there.
    // Children come last, as they copy this control's font.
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

void TControl::ApplyFont()
{
    m_widget->setFont(m_font->ToQFont());
    QPalette pal = m_widget->palette();
    const QColor text = ToQColor(m_font->Color());
    // The disabled group is left alone, so a disabled control keeps the palette's own disabled
    // text colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Active, role, text);
        pal.setColor(QPalette::Inactive, role, text);
    }
    m_widget->setPalette(pal);
}

void TControl::SetBaseColor(TColor value)
{
    if (m_color == value && !m_parentColor)
        return;
    // Setting a colour ends following the parent even when the value is the one already shown;
    // only the repaint and the messages are spared.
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
        // SetBaseColor has just cleared the flag, as for a colour set directly, so it is put back
        // here.
        m_parentColor = true;
    }
}

void TControl::CMColorChanged()
{
    m_widget->update();
}

void TControl::ApplyColor()
{
    QPalette pal = m_widget->palette();
    const QColor color = ToQColor(m_color);
    // Set for every colour group, so the background stays the same when the control is disabled or
    // its window inactive.
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Base, color);
    m_widget->setPalette(pal);
}

void TControl::SetCursor(Vcl::TCursor value)
{
    m_cursor = value;
    // Without a cursor of its own the widget shows that of its parent widget.
    if (value == Vcl::crDefault)
        m_widget->unsetCursor();
    else
        m_widget->setCursor(CursorShape(value));
}

int TControl::TabOrder() const
{
    // An order that was set wins; otherwise the control's position among its parent's controls
    // serves.
    if (m_tabOrder >= 0)
        return m_tabOrder;
    if (TControl* parent = Parent())
        return int(parent->ChildControls().indexOf(const_cast<TControl*>(this)));
    return 0;
}

void TControl::SetTabOrder(int value)
{
    m_tabOrder = value;
    TControl* parent = Parent();
    // While loading the value is only stored; Loaded calls again to build the chain.
    if (!parent || IsLoading())
        return;
    QList<TControl*> chain;
    for (TControl* c : parent->ChildControls())
        if (c->m_widget->focusPolicy() & Qt::TabFocus)
            chain.append(c);
    // Controls with equal orders keep their child order. With A at 2, B at 0 and C at 1 the chain
    // is B, C, A, and the loop links B to C, then C to A.
    std::stable_sort(chain.begin(), chain.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->m_widget, chain[i]->m_widget);
}

void TControl::SetTabStop(bool value)
{
    m_tabStop = value;
    // With the tab stop off, the control can still take focus by a click. One that took no focus
    // by Tab keeps its policy unchanged.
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

void TControl::HandleNeeded()
{
    if (m_handleAllocated)
        return;
    // Set before CreateWnd, so a HandleNeeded call made from there returns instead of creating
    // again.
    m_handleAllocated = true;
    CreateWnd();
}

void TControl::RecreateWnd()
{
    // With no window yet there is nothing to reset; the first show creates it from the current
    // settings.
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
    // Each level passes itself on, so a parent receives its nearest child control as the source,
    // not the control where the message began.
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
void TControl::WMSetFocus() {}
void TControl::WMKillFocus() {}

void TControl::Click()
{
    if (m_onClick)
        m_onClick(Self());
}

void TControl::DblClick()
{
    if (m_onDblClick)
        m_onDblClick(Self());
}

void TControl::Loaded()
{
    TComponent::Loaded();
    if (m_tabOrder >= 0)
        SetTabOrder(m_tabOrder);
    AlignControls();
}

bool TControl::HandleClickEvent(QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Other buttons go on to the Qt widget class. The cast above relies on BeforeEvent passing
    // only mouse events.
    if (mouse->button() != Qt::LeftButton)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_clickPending = true;
        break;
    case QEvent::MouseButtonRelease: {
        // The click is only the release of a press that began here, over the control.
        const bool click = m_clickPending && m_widget->rect().contains(mouse->position().toPoint());
        // Cleared before Click, so a handler that runs its own event loop does not start with a
        // press still pending.
        m_clickPending = false;
        if (click)
            Click();
        break;
    }
    case QEvent::MouseButtonDblClick:
        // A double click arrives as press, release, double click, release. The first release makes
        // the Click; m_clickPending is not set here, so the second makes none.
        DblClick();
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

// Returns false when the event is used up and must not reach the Qt widget class.
bool TControl::BeforeEvent(QEvent* event)
{
    if (m_clickEvents &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick))
        return !HandleClickEvent(event);
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (ShowHint() && !HintText().isEmpty())
            QToolTip::showText(help->globalPos(), HintText(), m_widget);
        else
            QToolTip::hideText();
        // Used up even when there is no hint to show, so the widget class's own tooltip handling
        // does not run.
        return false;
    }
    return true;
}

void TControl::AfterEvent(QEvent* event)
{
    switch (event->type()) {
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
        // Each call does nothing unless the control follows its parent in that respect. ShowHint
        // needs no such step, since it asks the parent each time.
        CMParentFontChanged();
        CMParentColorChanged();
        break;
    default:
        break;
    }
}
