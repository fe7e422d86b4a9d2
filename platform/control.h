// Controls: components that are Qt widgets. TControl is the mix-in that gives a
// widget the class library's behaviour (geometry by Left/Top/Width/Height,
// alignment, parent font and colour, hints, enter/leave messages, a window
// lifecycle); TWidgetControl<W> joins it to a Qt widget class W.
#pragma once

#include "colors.h"
#include "component.h"
#include "font.h"
#include "vcl.h"

#include <QEvent>
#include <QWidget>
#include <memory>

class TControl : public TComponent {
public:
    explicit TControl(QWidget* self);
    ~TControl() override;

    QWidget* Widget() const { return m_widget; }
    // The nearest enclosing control.
    TControl* Parent() const;
    static TControl* FromWidget(QWidget* widget);

    // Geometry, relative to the parent, in pixels.
    int Left() const;
    void SetLeft(int value);
    int Top() const;
    void SetTop(int value);
    int Width() const;
    void SetWidth(int value);
    int Height() const;
    void SetHeight(int value);
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const;
    virtual void SetClientWidth(int value);
    virtual int ClientHeight() const;
    virtual void SetClientHeight(int value);
    Vcl::TAlign Align() const { return m_align; }
    void SetAlign(Vcl::TAlign value);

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

    Vcl::TCursor Cursor() const { return m_cursor; }
    void SetCursor(Vcl::TCursor value);
    int TabOrder() const;
    void SetTabOrder(int value);
    bool TabStop() const { return m_tabStop; }
    virtual void SetTabStop(bool value);
    int Tag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }

    TNotifyEvent OnClick() const { return m_onClick; }
    void SetOnClick(const TNotifyEvent& handler) { m_onClick = handler; }
    TNotifyEvent OnDblClick() const { return m_onDblClick; }
    void SetOnDblClick(const TNotifyEvent& handler) { m_onDblClick = handler; }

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

    // Lays out the children that have an Align other than alNone.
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
    virtual void WMSetFocus();
    virtual void WMKillFocus();

    virtual void Click();
    virtual void DblClick();

    void Loaded() override;

    // Entry points for the Qt widget class this control is joined to.
    bool BeforeEvent(QEvent* event);
    void AfterEvent(QEvent* event);

protected:
    // A control with click events turns a left press and release over it into
    // Click, and a left double click into DblClick (the second press makes no
    // Click of its own). For controls that have no other use for the mouse.
    void SetClickEvents(bool on) { m_clickEvents = on; }

    virtual void CreateWnd();
    virtual void DestroyWnd();
    // Applies the font and colour to the Qt widget's font and palette.
    virtual void ApplyFont();
    virtual void ApplyColor();

private:
    bool HandleClickEvent(QEvent* event);
    void FontChanged();
    void NotifyChildren(void (TControl::*message)());
    QList<TControl*> ChildControls() const;

    QWidget* m_widget;
    std::unique_ptr<TFont> m_font;
    Vcl::TAlign m_align = Vcl::alNone;
    QString m_hint;
    bool m_showHint = false;
    bool m_parentShowHint = true;
    bool m_parentFont = true;
    bool m_parentColor = false;
    bool m_takingParentFont = false;
    TColor m_color = clBtnFace;
    Vcl::TCursor m_cursor = Vcl::crDefault;
    bool m_tabStop = false;
    int m_tag = 0;
    int m_tabOrder = -1;
    bool m_handleAllocated = false;
    bool m_aligning = false;
    bool m_enabledSeen = true;
    bool m_clickEvents = false;
    bool m_clickPending = false;
    TNotifyEvent m_onClick;
    TNotifyEvent m_onDblClick;
};

// Joins TControl to a Qt widget class.
template <class W> class TWidgetControl : public W, public TControl {
public:
    explicit TWidgetControl(QWidget* parent = nullptr)
        : W(parent)
        , TControl(this)
    {
    }

protected:
    bool event(QEvent* e) override
    {
        if (!BeforeEvent(e))
            return true;
        const bool result = W::event(e);
        AfterEvent(e);
        return result;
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
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

#define ZKV_CLICK_EVENTS                                                                           \
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)                                 \
    Q_PROPERTY(TNotifyEvent OnDblClick READ OnDblClick WRITE SetOnDblClick)
