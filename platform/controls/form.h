// A form: a top-level window whose contents are read from a form description.
//
// Of the form's published set, these work as in the class library: Caption,
// ClientWidth/ClientHeight, Position, BorderStyle, BorderIcons, Icon,
// Constraints (the window's smallest and largest client size), KeyPreview,
// WindowState, FormStyle's fsStayOnTop, Menu (a reference resolved by name),
// ActiveControl, AlphaBlend with AlphaBlendValue (the window's opacity) and the
// events OnCreate, OnShow, OnHide, OnCloseQuery, OnClose, OnDestroy, OnResize,
// OnActivate, OnDeactivate and OnPaint. Stored without effect: AutoScroll (the
// form does not scroll its contents), AutoSize, BorderWidth, DefaultMonitor
// (the window system places windows), FormStyle's MDI styles, GlassFrame,
// HelpFile, HorzScrollBar and VertScrollBar, OldCreateOrder, PopupMode,
// PopupParent, PrintScale, Scaled, ScreenSnap, SnapBuffer, TransparentColor,
// TransparentColorValue, UseDockManager, PixelsPerInch and TextHeight, besides
// the stored-only properties every control has (see control.h).
#pragma once

#include "control.h"
#include "formparts.h"
#include "picture.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class TForm : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_INPUT_EVENTS
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(TGlassFrame* GlassFrame READ GlassFrame)
    Q_PROPERTY(TFormScrollBar* HorzScrollBar READ HorzScrollBar)
    Q_PROPERTY(TFormScrollBar* VertScrollBar READ VertScrollBar)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TPicture* Icon READ Icon WRITE SetIcon)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
    Q_PROPERTY(QObject* ActiveControl READ ActiveControl WRITE SetActiveControl)
    Q_PROPERTY(bool AlphaBlend READ AlphaBlend WRITE SetAlphaBlend)
    Q_PROPERTY(int AlphaBlendValue READ AlphaBlendValue WRITE SetAlphaBlendValue)
    Q_PROPERTY(bool AutoScroll READ AutoScroll WRITE SetAutoScroll)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(TDefaultMonitor DefaultMonitor READ DefaultMonitor WRITE SetDefaultMonitor)
    Q_PROPERTY(TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(QString HelpFile READ HelpFile WRITE SetHelpFile)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
    Q_PROPERTY(QObject* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool OldCreateOrder READ OldCreateOrder WRITE SetOldCreateOrder)
    Q_PROPERTY(TPopupMode PopupMode READ PopupMode WRITE SetPopupMode)
    Q_PROPERTY(QObject* PopupParent READ PopupParent WRITE SetPopupParent)
    Q_PROPERTY(TPrintScale PrintScale READ PrintScale WRITE SetPrintScale)
    Q_PROPERTY(bool Scaled READ Scaled WRITE SetScaled)
    Q_PROPERTY(bool ScreenSnap READ ScreenSnap WRITE SetScreenSnap)
    Q_PROPERTY(int SnapBuffer READ SnapBuffer WRITE SetSnapBuffer)
    Q_PROPERTY(bool TransparentColor READ TransparentColor WRITE SetTransparentColor)
    Q_PROPERTY(
        TColor TransparentColorValue READ TransparentColorValue WRITE SetTransparentColorValue)
    Q_PROPERTY(bool UseDockManager READ UseDockManager WRITE SetUseDockManager)
    Q_PROPERTY(TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(TNotifyEvent OnActivate READ OnActivate WRITE SetOnActivate DESIGNABLE false)
    Q_PROPERTY(TCloseEvent OnClose READ OnClose WRITE SetOnClose DESIGNABLE false)
    Q_PROPERTY(
        TCloseQueryEvent OnCloseQuery READ OnCloseQuery WRITE SetOnCloseQuery DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnCreate READ OnCreate WRITE SetOnCreate DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnDeactivate READ OnDeactivate WRITE SetOnDeactivate DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnDestroy READ OnDestroy WRITE SetOnDestroy DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnHide READ OnHide WRITE SetOnHide DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnPaint READ OnPaint WRITE SetOnPaint DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnResize READ OnResize WRITE SetOnResize DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnShow READ OnShow WRITE SetOnShow DESIGNABLE false)

public:
    enum TPosition : int {
        poDesigned,
        poDefault,
        poDefaultPosOnly,
        poDefaultSizeOnly,
        poScreenCenter,
        poDesktopCenter,
        poMainFormCenter,
        poOwnerFormCenter
    };
    Q_ENUM(TPosition)
    enum TFormBorderStyle : int {
        bsNone,
        bsSingle,
        bsSizeable,
        bsDialog,
        bsToolWindow,
        bsSizeToolWin
    };
    Q_ENUM(TFormBorderStyle)
    enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4, biHelp = 0x8 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)
    enum TWindowState : int { wsNormal, wsMinimized, wsMaximized };
    Q_ENUM(TWindowState)
    enum TFormStyle : int { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
    Q_ENUM(TFormStyle)
    enum TDefaultMonitor : int { dmDesktop, dmPrimary, dmMainForm, dmActiveForm };
    Q_ENUM(TDefaultMonitor)
    enum TPopupMode : int { pmNone, pmAuto, pmExplicit };
    Q_ENUM(TPopupMode)
    enum TPrintScale : int { poNone, poProportional, poPrintToFit };
    Q_ENUM(TPrintScale)

    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& value) { setWindowTitle(value); }
    // A form's Width and Height are those of its client area: the window
    // manager owns the frame.
    void SetClientWidth(int value) override;
    void SetClientHeight(int value) override;
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition value)
    {
        if (IsEnumValue(value))
            m_position = value;
    }
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons value);
    TPicture* Icon() const { return m_icon; }
    void SetIcon(TPicture* value);
    int PixelsPerInch() const { return 96; }
    void SetPixelsPerInch(int) {}
    int TextHeight() const { return m_textHeight; }
    void SetTextHeight(int value) { m_textHeight = value; }

    // The control that has the focus when the form is shown; forgotten when
    // it is freed.
    QObject* ActiveControl() const { return m_activeControl; }
    void SetActiveControl(QObject* value);
    // AlphaBlendValue is the window's opacity, 0 to 255, while AlphaBlend is set.
    bool AlphaBlend() const { return m_alphaBlend; }
    void SetAlphaBlend(bool value);
    int AlphaBlendValue() const { return m_alphaBlendValue; }
    void SetAlphaBlendValue(int value);
    bool AutoScroll() const { return m_autoScroll; }
    // Made when a description first sets them.
    TGlassFrame* GlassFrame();
    TFormScrollBar* HorzScrollBar();
    TFormScrollBar* VertScrollBar();
    void SetAutoScroll(bool value) { m_autoScroll = value; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value) { m_autoSize = value; }
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int value) { m_borderWidth = qMax(0, value); }
    TDefaultMonitor DefaultMonitor() const { return m_defaultMonitor; }
    void SetDefaultMonitor(TDefaultMonitor value);
    // fsStayOnTop keeps the window above the others; the MDI styles are kept
    // without a frame window to put children in.
    TFormStyle FormStyle() const { return m_formStyle; }
    void SetFormStyle(TFormStyle value);
    QString HelpFile() const { return m_helpFile; }
    void SetHelpFile(const QString& value) { m_helpFile = value; }
    // The form's OnKeyDown, OnKeyPress and OnKeyUp run before those of the
    // focused control, which sees no key the form cleared.
    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool value) { m_keyPreview = value; }
    // The form's menu component; forgotten when it is freed. A menu with a
    // MenuBarFor(QWidget* window) method returning a widget puts that widget
    // across the top of the window, above the client area, which keeps its
    // size: the window grows by the bar's height and the controls stay where
    // they are in the client area.
    QObject* Menu() const { return m_menu; }
    void SetMenu(QObject* value);
    // The window's menu bar; nullptr without a menu that makes one.
    QWidget* MenuBar() const { return m_menuBar; }
    QRect ClientRect() const override;
    bool OldCreateOrder() const { return m_oldCreateOrder; }
    void SetOldCreateOrder(bool value) { m_oldCreateOrder = value; }
    TPopupMode PopupMode() const { return m_popupMode; }
    void SetPopupMode(TPopupMode value)
    {
        if (IsEnumValue(value))
            m_popupMode = value;
    }
    QObject* PopupParent() const { return m_popupParent; }
    void SetPopupParent(QObject* value) { m_popupParent = value; }
    TPrintScale PrintScale() const { return m_printScale; }
    void SetPrintScale(TPrintScale value)
    {
        if (IsEnumValue(value))
            m_printScale = value;
    }
    // Qt scales every window by the screen's device pixel ratio itself.
    bool Scaled() const { return m_scaled; }
    void SetScaled(bool value) { m_scaled = value; }
    // Snapping to the screen's edges is the window manager's.
    bool ScreenSnap() const { return m_screenSnap; }
    void SetScreenSnap(bool value) { m_screenSnap = value; }
    int SnapBuffer() const { return m_snapBuffer; }
    void SetSnapBuffer(int value) { m_snapBuffer = qMax(0, value); }
    // A colour keyed out of the window needs a compositor's help: kept only.
    bool TransparentColor() const { return m_transparentColor; }
    void SetTransparentColor(bool value) { m_transparentColor = value; }
    TColor TransparentColorValue() const { return m_transparentColorValue; }
    void SetTransparentColorValue(TColor value) { m_transparentColorValue = value; }
    bool UseDockManager() const { return m_useDockManager; }
    void SetUseDockManager(bool value) { m_useDockManager = value; }
    // The window's state: set before showing, it is the state the window shows in.
    TWindowState WindowState() const;
    void SetWindowState(TWindowState value);

    TNotifyEvent OnActivate() const { return m_onActivate; }
    void SetOnActivate(const TNotifyEvent& handler) { m_onActivate = handler; }
    TCloseEvent OnClose() const { return m_onClose; }
    void SetOnClose(const TCloseEvent& handler) { m_onClose = handler; }
    TCloseQueryEvent OnCloseQuery() const { return m_onCloseQuery; }
    void SetOnCloseQuery(const TCloseQueryEvent& handler) { m_onCloseQuery = handler; }
    TNotifyEvent OnCreate() const { return m_onCreate; }
    void SetOnCreate(const TNotifyEvent& handler) { m_onCreate = handler; }
    TNotifyEvent OnDeactivate() const { return m_onDeactivate; }
    void SetOnDeactivate(const TNotifyEvent& handler) { m_onDeactivate = handler; }
    TNotifyEvent OnDestroy() const { return m_onDestroy; }
    void SetOnDestroy(const TNotifyEvent& handler) { m_onDestroy = handler; }
    TNotifyEvent OnHide() const { return m_onHide; }
    void SetOnHide(const TNotifyEvent& handler) { m_onHide = handler; }
    TNotifyEvent OnPaint() const { return m_onPaint; }
    void SetOnPaint(const TNotifyEvent& handler) { m_onPaint = handler; }
    TNotifyEvent OnResize() const { return m_onResize; }
    void SetOnResize(const TNotifyEvent& handler) { m_onResize = handler; }
    TNotifyEvent OnShow() const { return m_onShow; }
    void SetOnShow(const TNotifyEvent& handler) { m_onShow = handler; }

    // Shows the window where Position puts it, with the border BorderStyle asks.
    void Show();
    // Asks OnCloseQuery, then closes as OnClose's Action says: caHide hides,
    // caFree hides and frees the form later, caMinimize minimises, caNone
    // leaves it open.
    Q_INVOKABLE void Close() { close(); }
    // Whether the form may close: OnCloseQuery's answer, yes without one.
    Q_INVOKABLE bool CloseQuery();
    // Frees the form once the events under way are handled. OnDestroy runs
    // then, while the whole form still exists; a form deleted directly is
    // already partly gone when its destructor runs and calls no handler.
    Q_INVOKABLE void Release() { deleteLater(); }
    // Runs OnCreate, once: the form reader calls it when the description is read.
    void DoCreate();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void ConstraintsChanged() override;
    bool PreviewsKeys() const override { return m_keyPreview; }

private:
    // Puts the whole window, frame included, in the middle of the screen.
    void CentreOnScreen();
    bool HasFixedSize() const;
    void UpdateWindowFlags();
    void UpdateFixedSize();
    void DoDestroy();
    int MenuBarHeight() const;
    // The bar's height changed from `before`: the controls move with the
    // client area, and the window keeps its client size.
    void MenuBarChanged(int before);
    void PlaceMenuBar();
    void FocusActiveControl();
    // Fires a notification unless the description is still being read.
    void Notify(const TNotifyEvent& handler);

    TPosition m_position = poDesigned;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    TPicture* m_icon;
    int m_textHeight = 13;
    // The window system adds the frame after showing: centre again once it has.
    bool m_centring = false;
    QPointer<QObject> m_activeControl;
    bool m_alphaBlend = false;
    int m_alphaBlendValue = 255;
    bool m_autoScroll = true;
    // Kept out of the form's children, which are its controls and components.
    std::unique_ptr<TGlassFrame> m_glassFrame;
    std::unique_ptr<TFormScrollBar> m_horzScrollBar;
    std::unique_ptr<TFormScrollBar> m_vertScrollBar;
    bool m_autoSize = false;
    int m_borderWidth = 0;
    TDefaultMonitor m_defaultMonitor = dmActiveForm;
    TFormStyle m_formStyle = fsNormal;
    QString m_helpFile;
    bool m_keyPreview = false;
    QPointer<QObject> m_menu;
    QPointer<QWidget> m_menuBar;
    bool m_oldCreateOrder = false;
    TPopupMode m_popupMode = pmNone;
    QPointer<QObject> m_popupParent;
    TPrintScale m_printScale = poProportional;
    bool m_scaled = true;
    bool m_screenSnap = false;
    int m_snapBuffer = 10;
    bool m_transparentColor = false;
    TColor m_transparentColorValue = clBlack;
    bool m_useDockManager = false;
    bool m_created = false;
    bool m_destroyed = false;
    TNotifyEvent m_onActivate;
    TCloseEvent m_onClose;
    TCloseQueryEvent m_onCloseQuery;
    TNotifyEvent m_onCreate;
    TNotifyEvent m_onDeactivate;
    TNotifyEvent m_onDestroy;
    TNotifyEvent m_onHide;
    TNotifyEvent m_onPaint;
    TNotifyEvent m_onResize;
    TNotifyEvent m_onShow;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)
