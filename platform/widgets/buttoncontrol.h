// A windowed button on QAbstractButton, as the class library's check boxes and
// radio buttons sit on the native button. The native side is ours: it reports a
// click or a double click as a CNCommand code, routes the caption's accelerator
// to CMDialogChar, and draws the classic flat box or circle beside a one-line
// caption, the same on every desktop theme. Whether the button is checked is
// the subclasses' business; they push the state to show into the look and into
// Qt's own checked state, so that Qt's API reads and changes the same state.
#pragma once

#include "control.h"

#include <QAbstractButton>

#include <functional>

class QPainter;

// Native button notifications.
enum : int {
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
};

class TButtonControl : public TWidgetControl<QAbstractButton> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_INPUT_EVENTS
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    enum TBoxKind { bkCheck, bkRadio };
    Q_ENUM(TBoxKind)
    // The states the look shows, as the check box states number them.
    enum TLookState { lsUnchecked, lsChecked, lsGrayed };
    Q_ENUM(TLookState)

    explicit TButtonControl(QWidget* parent = nullptr);
    ~TButtonControl() override;

    // Kept as Qt's text(): Qt's setText() shows and grabs the accelerator as well.
    QString Caption() const { return text(); }
    void SetCaption(const QString& value);
    virtual bool GetChecked() const { return false; }
    virtual void SetChecked(bool) {}
    // Sets Checked without the click a change raises: how an action's state
    // reaches the button.
    void SetCheckedWithoutClick(bool value);
    // True while the button takes the focus because of a mouse press, or its
    // Checked is set without a click.
    bool ClicksDisabled() const { return m_clicksDisabled; }
    // True only while Checked is set without a click.
    bool CheckingQuietly() const { return m_checkingQuietly; }
    // Visible and enabled up to the window, and not refusing the focus.
    bool CanFocus() const;
    // Whether c is the caption's accelerator character, whatever its case.
    bool IsAccel(QChar c) const;

    // The native button's notifications: BN_CLICKED, BN_DOUBLECLICKED.
    virtual void CNCommand(int code);
    // A click of the user's: BN_CLICKED, then Qt's clicked().
    void UserClick();
    // The caption's accelerator was pressed with Alt; true when handled.
    virtual bool CMDialogChar(QChar c);

    // What the native look shows now; a new window shows lsUnchecked. Screen
    // readers hear of every change (see platform/accessibility/accessibility.h).
    TLookState CheckLook() const { return m_look; }
    void SetCheckLook(TLookState value);
    // Where the look puts the 13 x 13 box cell and the caption's text.
    QRect BoxRect() const;
    QRect TextRect() const;

    // The size it was given, widened to what its caption needs in a layout.
    QSize sizeHint() const override;
    // A round box: the button is one of a group that checks one at a time.
    bool IsRadio() const { return BoxKind() == bkRadio; }

protected:
    virtual TBoxKind BoxKind() const { return bkCheck; }
    // Read when the window is created: taLeftJustify puts the box on the right.
    virtual Vcl::TAlignment AlignmentStyle() const { return Vcl::taRightJustify; }
    // Tells the parent that the button changed.
    virtual void Changed() {}
    // Unchecks the other buttons of the parent that isMate accepts, in the
    // parent's child order; a handler may free one while they are unchecked.
    void UncheckSiblings(const std::function<bool(TButtonControl*)>& isMate);
    virtual void CMTextChanged() { Invalidate(); }
    // The window's size changed, or a new window got its first size.
    virtual void WMSize() {}
    void CreateWnd() override;
    // What isChecked() reads and toggled() reports: the subclass's state, shown
    // whenever it changes. A grayed state shows as unchecked.
    void ShowChecked(bool value);
    // Qt's setChecked() goes through the subclass's SetChecked.
    void checkStateSet() override;
    // Qt's click() and animateClick() are a click of the user's.
    void nextCheckState() override;

    virtual void Paint(QPainter& painter);
    void PaintBackground(QPainter& painter);
    void PaintBox(QPainter& painter);
    void DrawCheck(QPainter& painter, const QRect& box);
    void DrawRadio(QPainter& painter, const QRect& box);
    void PaintCaption(QPainter& painter);
    void PaintFocusRect(QPainter& painter);

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TLookState m_look = lsUnchecked;
    bool m_lookLeftText = false;
    bool m_clicksDisabled = false;
    bool m_checkingQuietly = false;
    bool m_leftPressed = false;
    bool m_spacePressed = false;
    bool m_showingChecked = false;
};
