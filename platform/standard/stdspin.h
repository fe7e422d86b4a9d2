// The class library's spin controls: TUpDown, a pair of arrow buttons that
// step a Position and can show it in an associated edit; and TSpinEdit, an
// edit for a whole number with arrow buttons inside its right edge.
#pragma once

#include "stdedits.h"

#include <QPointer>
#include <QTimer>

/// A pair of arrow buttons that step a position.
class TUpDown : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(TUDAlignButton AlignButton READ AlignButton WRITE SetAlignButton)
    Q_PROPERTY(QWidget* Associate READ Associate WRITE SetAssociate)
    Q_PROPERTY(bool ArrowKeys READ ArrowKeys WRITE SetArrowKeys)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(TUDOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool Thousands READ Thousands WRITE SetThousands)
    Q_PROPERTY(bool Wrap READ Wrap WRITE SetWrap)
    Q_PROPERTY(TUDClickEvent OnClick READ OnClick WRITE SetOnClick DESIGNABLE false)
    Q_PROPERTY(TUDChangingEvent OnChanging READ OnChanging WRITE SetOnChanging DESIGNABLE false)
    Q_PROPERTY(
        TUDChangingEventEx OnChangingEx READ OnChangingEx WRITE SetOnChangingEx DESIGNABLE false)

public:
    enum TUDAlignButton : int { udLeft, udRight };
    Q_ENUM(TUDAlignButton)
    enum TUDOrientation : int { udHorizontal, udVertical };
    Q_ENUM(TUDOrientation)
    enum TUDBtnType : int { btNext, btPrev };
    Q_ENUM(TUDBtnType)
    enum TUpDownDirection : int { updNone, updUp, updDown };
    Q_ENUM(TUpDownDirection)
    using TUDClickEvent = std::function<void(QObject* Sender, TUDBtnType Button)>;
    using TUDChangingEvent = std::function<void(QObject* Sender, bool& AllowChange)>;
    using TUDChangingEventEx = std::function<void(QObject* Sender, bool& AllowChange, int NewValue,
                                                  TUpDownDirection Direction)>;

    explicit TUpDown(QWidget* parent = nullptr);

    TUDAlignButton AlignButton() const { return m_alignButton; }
    void SetAlignButton(TUDAlignButton value);
    // The control that shows the position, as text; the buttons stand beside
    // it, on the side AlignButton says. Its text is read back before a step.
    QWidget* Associate() const { return m_associate; }
    void SetAssociate(QWidget* value);
    // Up and Down in the associated control step the position.
    bool ArrowKeys() const { return m_arrowKeys; }
    void SetArrowKeys(bool value) { m_arrowKeys = value; }
    int Increment() const { return m_increment; }
    void SetIncrement(int value) { m_increment = value; }
    int Min() const { return m_min; }
    void SetMin(int value);
    int Max() const { return m_max; }
    void SetMax(int value);
    TUDOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TUDOrientation value);
    // Kept within Min and Max (in either order).
    int Position() const { return m_position; }
    void SetPosition(int value);
    // The associated text groups thousands with the locale's separator.
    bool Thousands() const { return m_thousands; }
    void SetThousands(bool value);
    // Stepping past one end goes on from the other.
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool value) { m_wrap = value; }

    TUDClickEvent OnClick() const { return m_onClick; }
    void SetOnClick(const TUDClickEvent& handler) { m_onClick = handler; }
    TUDChangingEvent OnChanging() const { return m_onChanging; }
    void SetOnChanging(const TUDChangingEvent& handler) { m_onChanging = handler; }
    TUDChangingEventEx OnChangingEx() const { return m_onChangingEx; }
    void SetOnChangingEx(const TUDChangingEventEx& handler) { m_onChangingEx = handler; }

    // One step, as a click of the button does: OnChanging and OnChangingEx
    // may refuse it, then the position moves and OnClick follows.
    void Step(TUDBtnType button);
    // The button's half of the control.
    QRect ButtonRect(TUDBtnType button) const;

    void Loaded() override;

protected:
    bool CanChange(int newValue, TUpDownDirection direction);
    void Paint(QPainter& painter);
    void PaintButton(QPainter& painter, TUDBtnType button);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceBesideAssociate();
    void ReadAssociate();
    void WriteAssociate();
    QString PositionText() const;

    TUDAlignButton m_alignButton = udRight;
    QPointer<QWidget> m_associate;
    bool m_arrowKeys = true;
    int m_increment = 1;
    int m_min = 0;
    int m_max = 100;
    TUDOrientation m_orientation = udVertical;
    int m_position = 0;
    bool m_thousands = true;
    bool m_wrap = false;
    int m_pressed = -1;
    QTimer m_repeat;
    TUDClickEvent m_onClick;
    TUDChangingEvent m_onChanging;
    TUDChangingEventEx m_onChangingEx;
};
Q_DECLARE_METATYPE(TUpDown::TUDClickEvent)
Q_DECLARE_METATYPE(TUpDown::TUDChangingEventEx)

/// An edit for a whole number between limits, with arrow buttons.
class TSpinEdit : public TEdit {
    Q_OBJECT
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int Value READ Value WRITE SetValue)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // Without it the number changes only by the buttons and arrow keys.
    bool EditorEnabled() const { return m_editorEnabled; }
    void SetEditorEnabled(bool value) { m_editorEnabled = value; }
    int Increment() const { return m_increment; }
    void SetIncrement(int value) { m_increment = value; }
    // Equal limits (the default, 0 and 0) set no limit.
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int value);
    int MinValue() const { return m_minValue; }
    void SetMinValue(int value);
    // The number in the text, within the limits; MinValue when the text is none.
    int Value() const;
    void SetValue(int value);
    // The value brought within the limits.
    int CheckValue(int value) const;

    Q_INVOKABLE void UpClick();
    Q_INVOKABLE void DownClick();
    // The two buttons inside the right edge.
    QRect UpButtonRect() const;
    QRect DownButtonRect() const;

protected:
    void KeyDown(quint16& Key, Vcl::TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void WMKillFocus() override;
    void paintEvent(QPaintEvent* event) override;
    void PaintButtons(QPainter& painter);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceText();

    bool m_editorEnabled = true;
    int m_increment = 1;
    int m_maxValue = 0;
    int m_minValue = 0;
    int m_pressed = 0;
    QTimer m_repeat;
};
