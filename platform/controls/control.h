// Controls: components that are Qt widgets. TControl is the mix-in that gives a
// widget the class library's behaviour (geometry by Left/Top/Width/Height,
// alignment, parent font and colour, hints, enter/leave messages, a window
// lifecycle); TWidgetControl<W> joins it to a Qt widget class W.
#pragma once

#include "colors.h"
#include "component.h"
#include "font.h"
#include "margins.h"
#include "vcl.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <memory>

class TControl : public TComponent {
public:
    explicit TControl(QWidget* self);
    ~TControl() override;

    QWidget* Widget() const { return m_widget; }
    // The nearest enclosing control.
    TControl* Parent() const;
    static TControl* FromWidget(QWidget* widget);

    // Geometry in pixels. Left and Top are in the parent's client area, which for
    // a framed parent begins inside its frame; a window's are on the screen.
    int Left() const;
    void SetLeft(int value);
    int Top() const;
    void SetTop(int value);
    int Width() const;
    void SetWidth(int value);
    int Height() const;
    void SetHeight(int value);
    virtual void SetBounds(int left, int top, int width, int height);
    // The client area in the widget's own coordinates: the whole widget unless a
    // frame lies outside it, as the native border of an edit or a list does.
    virtual QRect ClientRect() const;
    QPoint ClientOrigin() const { return ClientRect().topLeft(); }
    int ClientWidth() const { return ClientRect().width(); }
    virtual void SetClientWidth(int value);
    int ClientHeight() const { return ClientRect().height(); }
    virtual void SetClientHeight(int value);
    // The size the control was last given through SetBounds (its default size
    // until then): what it asks of a Qt layout.
    QSize DesignSize() const
    {
        SettleBounds();
        return m_designSize;
    }
    Vcl::TAlign Align() const { return m_align; }
    void SetAlign(Vcl::TAlign value);

    // The parent's edges the control keeps its distance to when the parent is
    // resized; with neither edge of a direction, the control keeps its centre
    // at the same proportion of the parent. Distances count from where the
    // control was last placed and the parent's client size then: while a
    // description is read, the parent's DesignSize when it has one.
    Vcl::TAnchors Anchors() const { return m_anchors; }
    void SetAnchors(Vcl::TAnchors value);
    // Margins keep an aligned control clear of its neighbours and of the
    // parent's edges when AlignWithMargins is set.
    TMargins* Margins() const;
    void SetMargins(TMargins* value);
    bool AlignWithMargins() const { return m_alignWithMargins; }
    void SetAlignWithMargins(bool value);
    // The inset of the client area that the aligned children fill.
    TPadding* Padding() const;
    void SetPadding(TPadding* value);
    // Limits every size the control is given.
    TSizeConstraints* Constraints() const;
    void SetConstraints(TSizeConstraints* value);
    // The client size the control had in the form designer, as a description
    // stores it (width, height): the size its anchored children measure from.
    // (0, 0) when none was stored.
    QPoint StoredDesignSize() const { return m_storedDesignSize; }
    void SetStoredDesignSize(QPoint value);

    // Stored for the description's sake, without effect here: Qt always paints
    // through a back buffer, draws the pack's own frames itself, lays out left
    // to right, has no help system and no visual styles; the Explicit bounds
    // are the designer's memory of the bounds before alignment.
    bool ParentBackground() const { return m_parentBackground; }
    void SetParentBackground(bool value) { m_parentBackground = value; }
    bool DoubleBuffered() const { return m_doubleBuffered; }
    void SetDoubleBuffered(bool value) { m_doubleBuffered = value; }
    int ExplicitLeft() const { return m_explicitBounds.x(); }
    void SetExplicitLeft(int value) { m_explicitBounds.moveLeft(value); }
    int ExplicitTop() const { return m_explicitBounds.y(); }
    void SetExplicitTop(int value) { m_explicitBounds.moveTop(value); }
    int ExplicitWidth() const { return m_explicitBounds.width(); }
    void SetExplicitWidth(int value) { m_explicitBounds.setWidth(value); }
    int ExplicitHeight() const { return m_explicitBounds.height(); }
    void SetExplicitHeight(int value) { m_explicitBounds.setHeight(value); }
    Vcl::TBiDiMode BiDiMode() const { return m_biDiMode; }
    void SetBiDiMode(Vcl::TBiDiMode value);
    bool ParentBiDiMode() const { return m_parentBiDiMode; }
    void SetParentBiDiMode(bool value) { m_parentBiDiMode = value; }
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool value) { m_ctl3D = value; }
    bool ParentCtl3D() const { return m_parentCtl3D; }
    void SetParentCtl3D(bool value) { m_parentCtl3D = value; }
    Vcl::THelpType HelpType() const { return m_helpType; }
    void SetHelpType(Vcl::THelpType value);
    QString HelpKeyword() const { return m_helpKeyword; }
    void SetHelpKeyword(const QString& value) { m_helpKeyword = value; }
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int value) { m_helpContext = value; }
    Vcl::TStyleElements StyleElements() const { return m_styleElements; }
    void SetStyleElements(Vcl::TStyleElements value) { m_styleElements = value; }

    // The control's own flag. A container may keep it without disabling its
    // Qt widget (and so its children), as the class library's group box does.
    virtual bool Enabled() const;
    virtual void SetEnabled(bool value);
    bool Visible() const;
    void SetVisible(bool value);

    QString Hint() const { return m_hint; }
    virtual void SetHint(const QString& value);
    bool ShowHint() const;
    void SetShowHint(bool value);
    bool ParentShowHint() const { return m_parentShowHint; }
    void SetParentShowHint(bool value);
    // The text the hint window shows: the part before '|', character 13 breaking lines.
    QString HintText() const;

    TFont* Font() const { return m_font.get(); }
    void SetFont(TFont* value);
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value);

    // The published colour; by default the base colour, which the window paints
    // its background with.
    virtual TColor Color() const { return m_color; }
    virtual void SetColor(TColor value) { SetBaseColor(value); }
    TColor BaseColor() const { return m_color; }
    void SetBaseColor(TColor value);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool value);
    // A control with ParentColor in a parent that is not a control (a plain
    // QWidget, a Designer form) shows that parent's background, as Qt's own
    // widgets do, and paints none of its own.
    bool ShowsParentWidgetBackground() const;
    // The background the control shows, and its font's colour as drawn on it.
    QColor BackgroundColor() const;
    QColor FontColorOnBackground() const;

    Vcl::TCursor Cursor() const { return m_cursor; }
    void SetCursor(Vcl::TCursor value);
    int TabOrder() const;
    void SetTabOrder(int value);
    bool TabStop() const { return m_tabStop; }
    virtual void SetTabStop(bool value);
    int Tag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }

    // The menu a right click or the menu key opens over the control: a
    // component with a Popup(int X, int Y) method taking screen coordinates. A
    // control without one leaves the click to its parent. Forgotten when freed.
    QObject* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QObject* value) { m_popupMenu = value; }
    // The action the control follows: the action gives it its caption, hint,
    // enabled and checked state, and runs on Click when there is no OnClick.
    // Any component with RegisterClient, UnRegisterClient and Execute methods.
    QObject* Action() const { return m_action; }
    void SetAction(QObject* value);

    TNotifyEvent OnClick() const { return m_onClick; }
    void SetOnClick(const TNotifyEvent& handler) { m_onClick = handler; }
    TNotifyEvent OnDblClick() const { return m_onDblClick; }
    void SetOnDblClick(const TNotifyEvent& handler) { m_onDblClick = handler; }
    TNotifyEvent OnEnter() const { return m_onEnter; }
    void SetOnEnter(const TNotifyEvent& handler) { m_onEnter = handler; }
    TNotifyEvent OnExit() const { return m_onExit; }
    void SetOnExit(const TNotifyEvent& handler) { m_onExit = handler; }
    TKeyEvent OnKeyDown() const { return m_onKeyDown; }
    void SetOnKeyDown(const TKeyEvent& handler) { m_onKeyDown = handler; }
    TKeyPressEvent OnKeyPress() const { return m_onKeyPress; }
    void SetOnKeyPress(const TKeyPressEvent& handler) { m_onKeyPress = handler; }
    TKeyEvent OnKeyUp() const { return m_onKeyUp; }
    void SetOnKeyUp(const TKeyEvent& handler) { m_onKeyUp = handler; }
    TMouseEvent OnMouseDown() const { return m_onMouseDown; }
    void SetOnMouseDown(const TMouseEvent& handler) { m_onMouseDown = handler; }
    TMouseMoveEvent OnMouseMove() const { return m_onMouseMove; }
    void SetOnMouseMove(const TMouseMoveEvent& handler);
    TMouseEvent OnMouseUp() const { return m_onMouseUp; }
    void SetOnMouseUp(const TMouseEvent& handler) { m_onMouseUp = handler; }

    // Dragging inside the program: dmAutomatic starts a drag from a left press
    // once the mouse moves; BeginDrag starts one from code.
    Vcl::TDragMode DragMode() const { return m_dragMode; }
    void SetDragMode(Vcl::TDragMode value);
    Vcl::TCursor DragCursor() const { return m_dragCursor; }
    void SetDragCursor(Vcl::TCursor value);
    void BeginDrag(bool Immediate, int Threshold = -1);
    bool Dragging() const;
    TStartDragEvent OnStartDrag() const { return m_onStartDrag; }
    void SetOnStartDrag(const TStartDragEvent& handler) { m_onStartDrag = handler; }
    TDragOverEvent OnDragOver() const { return m_onDragOver; }
    void SetOnDragOver(const TDragOverEvent& handler) { m_onDragOver = handler; }
    TDragDropEvent OnDragDrop() const { return m_onDragDrop; }
    void SetOnDragDrop(const TDragDropEvent& handler) { m_onDragDrop = handler; }
    TEndDragEvent OnEndDrag() const { return m_onEndDrag; }
    void SetOnEndDrag(const TEndDragEvent& handler) { m_onEndDrag = handler; }
    // The drag steps, each firing its event. A control accepts a drop only
    // when it has an OnDragOver handler that leaves Accept set.
    virtual void DoStartDrag(QObject*& DragObject);
    virtual void DragOver(QObject* Source, int X, int Y, Vcl::TDragState State, bool& Accept);
    virtual void DragDrop(QObject* Source, int X, int Y);
    virtual void DoEndDrag(QObject* Target, int X, int Y);

    static Qt::CursorShape CursorShapeOf(Vcl::TCursor cursor);

    // Paints at once.
    void Repaint();
    void Invalidate();
    bool Focused() const;
    void SetFocus();

    // The window: created when first shown or asked for, recreated to reset the
    // native state.
    bool HandleAllocated() const { return m_handleAllocated; }
    void HandleNeeded();
    void RecreateWnd();

    // Lays out the children that have an Align other than alNone, within the
    // padding and with their margins, then moves the anchored ones.
    void AlignControls();

    // Messages, called in the class library's order. Overrides call the inherited
    // handler where the class library's handling comes first.
    virtual void CMMouseEnter(TControl* source);
    virtual void CMMouseLeave(TControl* source);
    virtual void CMEnabledChanged();
    virtual void CMColorChanged();
    virtual void CMFontChanged();
    virtual void CMParentFontChanged();
    virtual void CMParentColorChanged();
    virtual void CMParentShowHintChanged();
    // The system colours changed (their source, or the desktop palette they
    // come from): the control takes them again and repaints.
    virtual void CMSysColorChange();
    virtual void WMSetFocus();
    virtual void WMKillFocus();

    virtual void Click();
    virtual void DblClick();

    // Keys and mouse, raised by the class library around the native handling:
    // KeyDown and KeyPress before it (a key or character set to 0 goes no
    // further), MouseDown, MouseMove and MouseUp after it. Each fires its event;
    // overrides put their own steps before or after the inherited call.
    virtual void KeyDown(quint16& Key, Vcl::TShiftState Shift);
    virtual void KeyPress(QChar& Key);
    virtual void KeyUp(quint16& Key, Vcl::TShiftState Shift);
    virtual void MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y);
    virtual void MouseMove(Vcl::TShiftState Shift, int X, int Y);
    virtual void MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y);

    void Loaded() override;

    // Entry points for the Qt widget class this control is joined to. Neither
    // may be called once the event may have freed the control.
    bool BeforeEvent(QEvent* event);
    void AfterEvent(QEvent* event);
    // Raises the mouse event of a Qt mouse event at a point of the client area;
    // false when the event is none of the control's (a press on its frame).
    bool RaiseMouseEvent(const QMouseEvent& event, QPoint client);
    // An error a handler raised while Qt delivered an event: shown by the
    // application here, inside the pack's own code, because Qt's frames
    // between here and the application's notify have no cleanups to run on
    // the way out. Without the pack's application object it goes on up.
    static void HandleEventError(std::exception_ptr error);
    // Who shows such an error: the application object sets itself here while
    // it lives, so that controls need not know the application.
    using EventErrorHandler = void (*)(std::exception_ptr error);
    static void SetEventErrorHandler(EventErrorHandler handler);
    // Whether the control takes Tab itself (a memo with WantTabs, the page
    // control its Ctrl+Tab); others leave Ctrl+Tab to the page control around them.
    virtual bool WantsTab() const { return false; }

protected:
    // A control with click events turns a left press and release over it into
    // Click, and a left double click into DblClick (the second press makes no
    // Click of its own). For controls that have no other use for the mouse.
    void SetClickEvents(bool on) { m_clickEvents = on; }

    // A control that fits its bounds to its content only when they are needed (a
    // label measuring its text) brings them up to date here; every read of the
    // bounds through this class, and every SetBounds, comes here first.
    virtual void SettleBounds() const {}
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // Applies the font and colour to the Qt widget's font and palette.
    virtual void ApplyFont();
    virtual void ApplyColor();
    // The text roles alone: the font's colour as it shows on the background.
    void ApplyTextColor();
    // The constraints changed: the control takes a size within them.
    virtual void ConstraintsChanged();
    // Whether this window sees the keys of its controls before they do (a
    // form's KeyPreview).
    virtual bool PreviewsKeys() const { return false; }

private:
    bool HandleClickEvent(QEvent* event);
    bool HandleKeyEvent(QKeyEvent* event);
    // The window that sees this control's keys first, if any.
    TControl* KeyPreviewer() const;
    // Sends a key the handlers changed to the native handling.
    void ForwardKey(const QKeyEvent& original, int qtKey, Qt::KeyboardModifiers modifiers,
                    const QString& text);
    void ForwardCharacter(const QKeyEvent& original, QChar typed);
    void FontChanged();
    void NotifyChildren(void (TControl::*message)());
    QList<TControl*> ChildControls() const;
    // Chains the children's keyboard focus in TabOrder, the others in creation order.
    void LinkTabOrder();
    // Remembers the bounds and the parent's size that the anchors measure from.
    void UpdateAnchorRules(const QRect& bounds);
    // The bounds the anchors give the control in a parent of this client size.
    QRect AnchoredBounds(QSize parentSize) const;
    void AnchorControls(const QList<TControl*>& children);
    // Places a child as its parent's layout asks, without new anchor rules.
    void PlaceChild(TControl* child, const QRect& bounds);

    QWidget* m_widget;
    std::unique_ptr<TFont> m_font;
    Vcl::TAlign m_align = Vcl::alNone;
    QString m_hint;
    bool m_showHint = false;
    bool m_parentShowHint = true;
    bool m_parentFont = true;
    bool m_parentColor = false;
    bool m_takingParentFont = false;
    bool m_applyingPalette = false;
    TColor m_color = clBtnFace;
    Vcl::TCursor m_cursor = Vcl::crDefault;
    bool m_tabStop = false;
    int m_tag = 0;
    int m_tabOrder = -1;
    bool m_handleAllocated = false;
    // Laying out the children, and being placed by the parent's layout.
    bool m_aligning = false;
    bool m_placed = false;
    bool m_enabledSeen = true;
    bool m_clickEvents = false;
    bool m_clickPending = false;
    bool m_forwardingKey = false;
    bool m_mouseCaptured = false;
    QSize m_designSize;
    Vcl::TAnchors m_anchors = Vcl::TAnchors(Vcl::akLeft | Vcl::akTop);
    // Made when first asked for: most controls keep the defaults.
    mutable std::unique_ptr<TMargins> m_margins;
    mutable std::unique_ptr<TPadding> m_padding;
    mutable std::unique_ptr<TSizeConstraints> m_constraints;
    bool m_alignWithMargins = false;
    QRect m_anchorBounds;
    QSize m_anchorParentSize;
    QPoint m_storedDesignSize;
    bool m_parentBackground = false;
    bool m_doubleBuffered = false;
    bool m_parentBiDiMode = true;
    bool m_ctl3D = true;
    bool m_parentCtl3D = true;
    QRect m_explicitBounds;
    Vcl::TBiDiMode m_biDiMode = Vcl::bdLeftToRight;
    Vcl::THelpType m_helpType = Vcl::htContext;
    QString m_helpKeyword;
    int m_helpContext = 0;
    Vcl::TStyleElements m_styleElements =
        Vcl::TStyleElements(Vcl::seFont | Vcl::seClient | Vcl::seBorder);
    QPointer<QObject> m_popupMenu;
    QPointer<QObject> m_action;
    TNotifyEvent m_onClick;
    TNotifyEvent m_onDblClick;
    TNotifyEvent m_onEnter;
    TNotifyEvent m_onExit;
    TKeyEvent m_onKeyDown;
    TKeyPressEvent m_onKeyPress;
    TKeyEvent m_onKeyUp;
    TMouseEvent m_onMouseDown;
    TMouseMoveEvent m_onMouseMove;
    TMouseEvent m_onMouseUp;
    Vcl::TDragMode m_dragMode = Vcl::dmManual;
    Vcl::TCursor m_dragCursor = Vcl::crDrag;
    TStartDragEvent m_onStartDrag;
    TDragOverEvent m_onDragOver;
    TDragDropEvent m_onDragDrop;
    TEndDragEvent m_onEndDrag;
};

// Joins TControl to a Qt widget class.
template <class W> class TWidgetControl : public W, public TControl {
public:
    explicit TWidgetControl(QWidget* parent = nullptr)
        : W(parent)
        , TControl(this)
    {
    }

    // A layout gives the control the size it was designed with, and may shrink
    // it down to what Qt's widget needs, never below.
    QSize sizeHint() const override
    {
        return DesignSize().isEmpty() ? W::sizeHint() : DesignSize();
    }
    QSize minimumSizeHint() const override
    {
        return DesignSize().isEmpty() ? W::minimumSizeHint()
                                      : W::minimumSizeHint().boundedTo(DesignSize());
    }

protected:
    bool event(QEvent* e) override
    {
        // Handlers may free the control, and a deferred delete always does:
        // nothing may touch it after that.
        if (e->type() == QEvent::DeferredDelete)
            return W::event(e);
        QPointer<QObject> alive(this);
        try {
            if (!BeforeEvent(e))
                return true;
            if (!alive)
                return true;
            const bool result = W::event(e);
            if (alive)
                AfterEvent(e);
            return result;
        } catch (...) {
            HandleEventError(std::current_exception());
            return true;
        }
    }
};

// Published properties every control shares. Used inside a Q_OBJECT class that
// derives from TWidgetControl.
#define ZKV_CONTROL_PROPERTIES                                                                     \
    Q_PROPERTY(int Left READ Left WRITE SetLeft)                                                   \
    Q_PROPERTY(int Top READ Top WRITE SetTop)                                                      \
    Q_PROPERTY(int Width READ Width WRITE SetWidth)                                                \
    Q_PROPERTY(int Height READ Height WRITE SetHeight)                                             \
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)                                        \
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)                                         \
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)                                         \
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)                                               \
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)                                      \
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)                    \
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)                                                \
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)                                \
    Q_PROPERTY(int Color READ Color WRITE SetColor)                                                \
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)                             \
    Q_PROPERTY(Vcl::TCursor Cursor READ Cursor WRITE SetCursor)                                    \
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)                                       \
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)                                         \
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)                                                      \
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)                                \
    Q_PROPERTY(bool AlignWithMargins READ AlignWithMargins WRITE SetAlignWithMargins)              \
    Q_PROPERTY(TMargins* Margins READ Margins WRITE SetMargins)                                    \
    Q_PROPERTY(TPadding* Padding READ Padding WRITE SetPadding)                                    \
    Q_PROPERTY(TSizeConstraints* Constraints READ Constraints WRITE SetConstraints)                \
    Q_PROPERTY(QPoint DesignSize READ StoredDesignSize WRITE SetStoredDesignSize)                  \
    Q_PROPERTY(bool ParentBackground READ ParentBackground WRITE SetParentBackground)              \
    Q_PROPERTY(bool DoubleBuffered READ DoubleBuffered WRITE SetDoubleBuffered)                    \
    Q_PROPERTY(int ExplicitLeft READ ExplicitLeft WRITE SetExplicitLeft)                           \
    Q_PROPERTY(int ExplicitTop READ ExplicitTop WRITE SetExplicitTop)                              \
    Q_PROPERTY(int ExplicitWidth READ ExplicitWidth WRITE SetExplicitWidth)                        \
    Q_PROPERTY(int ExplicitHeight READ ExplicitHeight WRITE SetExplicitHeight)                     \
    Q_PROPERTY(Vcl::TBiDiMode BiDiMode READ BiDiMode WRITE SetBiDiMode)                            \
    Q_PROPERTY(bool ParentBiDiMode READ ParentBiDiMode WRITE SetParentBiDiMode)                    \
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)                                               \
    Q_PROPERTY(bool ParentCtl3D READ ParentCtl3D WRITE SetParentCtl3D)                             \
    Q_PROPERTY(Vcl::THelpType HelpType READ HelpType WRITE SetHelpType)                            \
    Q_PROPERTY(QString HelpKeyword READ HelpKeyword WRITE SetHelpKeyword)                          \
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)                              \
    Q_PROPERTY(Vcl::TStyleElements StyleElements READ StyleElements WRITE SetStyleElements)        \
    Q_PROPERTY(QObject* PopupMenu READ PopupMenu WRITE SetPopupMenu)

// The action of a control that runs one (a button, a tool button).
#define ZKV_ACTION_PROPERTY Q_PROPERTY(QObject* Action READ Action WRITE SetAction)

#define ZKV_CLICK_EVENTS                                                                           \
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick DESIGNABLE false)                \
    Q_PROPERTY(TNotifyEvent OnDblClick READ OnDblClick WRITE SetOnDblClick DESIGNABLE false)

#define ZKV_DRAG_EVENTS                                                                            \
    Q_PROPERTY(Vcl::TDragMode DragMode READ DragMode WRITE SetDragMode)                            \
    Q_PROPERTY(Vcl::TCursor DragCursor READ DragCursor WRITE SetDragCursor)                        \
    Q_PROPERTY(TStartDragEvent OnStartDrag READ OnStartDrag WRITE SetOnStartDrag DESIGNABLE false) \
    Q_PROPERTY(TDragOverEvent OnDragOver READ OnDragOver WRITE SetOnDragOver DESIGNABLE false)     \
    Q_PROPERTY(TDragDropEvent OnDragDrop READ OnDragDrop WRITE SetOnDragDrop DESIGNABLE false)     \
    Q_PROPERTY(TEndDragEvent OnEndDrag READ OnEndDrag WRITE SetOnEndDrag DESIGNABLE false)

#define ZKV_MOUSE_EVENTS                                                                           \
    ZKV_DRAG_EVENTS                                                                                \
    Q_PROPERTY(TMouseEvent OnMouseDown READ OnMouseDown WRITE SetOnMouseDown DESIGNABLE false)     \
    Q_PROPERTY(TMouseMoveEvent OnMouseMove READ OnMouseMove WRITE SetOnMouseMove DESIGNABLE false) \
    Q_PROPERTY(TMouseEvent OnMouseUp READ OnMouseUp WRITE SetOnMouseUp DESIGNABLE false)

#define ZKV_KEY_EVENTS                                                                             \
    Q_PROPERTY(TNotifyEvent OnEnter READ OnEnter WRITE SetOnEnter DESIGNABLE false)                \
    Q_PROPERTY(TNotifyEvent OnExit READ OnExit WRITE SetOnExit DESIGNABLE false)                   \
    Q_PROPERTY(TKeyEvent OnKeyDown READ OnKeyDown WRITE SetOnKeyDown DESIGNABLE false)             \
    Q_PROPERTY(TKeyPressEvent OnKeyPress READ OnKeyPress WRITE SetOnKeyPress DESIGNABLE false)     \
    Q_PROPERTY(TKeyEvent OnKeyUp READ OnKeyUp WRITE SetOnKeyUp DESIGNABLE false)

// Key and mouse events of a control that takes the keyboard focus.
#define ZKV_INPUT_EVENTS                                                                           \
    ZKV_MOUSE_EVENTS                                                                               \
    ZKV_KEY_EVENTS
