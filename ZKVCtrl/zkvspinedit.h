// The pack's spin edits: a flat edit whose text holds a number, with two small
// arrow buttons at its right end that repeat while held, arrow-key stepping,
// optional limits and a filter on typed characters. TZKVSpinEdit holds an
// integer; TZKVSpinFloatEdit an extended value written in a TFloatFormat. The
// value has no field of its own: it is read from the text and written to it.
#pragma once

#include "zkvedit.h"

class TShape;
class TSpeedButton;
class TTimer;
class QKeyEvent;

/// What both spin edits are built of: the seven children, their layout and looks,
/// the keys, the clipboard rule and the auto-repeat. Each spin edit keeps its own
/// value, limits and steps.
class TZKVCustomSpinEdit : public TZKVCustomEdit {
    Q_OBJECT

public:
    explicit TZKVCustomSpinEdit(QWidget* parent = nullptr);
    ~TZKVCustomSpinEdit() override;

    // Whether the text may be edited by typing, pasting and cutting.
    bool EditorEnabled() const { return m_editorEnabled; }
    void SetEditorEnabled(bool value) { m_editorEnabled = value; }

    TTimer* UpTimer() const { return m_upTimer; }
    TTimer* DownTimer() const { return m_downTimer; }
    TSpeedButton* UpButton() const { return m_upButton; }
    TSpeedButton* DownButton() const { return m_downButton; }
    TShape* ButtonBackground() const { return m_buttonBackground; }
    TShape* UpGapLine() const { return m_upGapLine; }
    TShape* DownGapLine() const { return m_downGapLine; }

    // Notification-shaped, so that they serve as click and timer handlers.
    Q_INVOKABLE virtual void StepUp(QObject* Sender) = 0;
    Q_INVOKABLE virtual void StepDown(QObject* Sender) = 0;
    // Signs, digits, the locale's decimal separator and control characters other
    // than Enter; without EditorEnabled only control characters other than
    // Backspace and Enter.
    virtual bool AcceptsChar(QChar key) const;

    // The clipboard messages reach the native edit only while EditorEnabled is
    // set and the control is not read-only.
    void WMPaste();
    void WMCut();

    void SetBounds(int left, int top, int width, int height) override;

protected:
    // The part of a step both spin edits share: the focus, with the caret at the
    // start, and a beep instead of a step on a read-only control.
    bool BeginStep();
    // A refused character becomes 0, with a beep, and goes no further.
    void KeyPress(QChar& Key) override;
    // The up and down arrows step before OnKeyDown; the key is not consumed.
    void KeyDown(quint16& Key, Vcl::TShiftState Shift) override;
    // The focus moved to another control.
    virtual void CMExit() = 0;
    void Change() override;
    void CMSysColorChange() override;
    void WMSize();

    void CreateWnd() override;
    void CMEnabledChanged() override;
    void CMFontChanged() override;
    void CMColorChanged() override;
    void CMParentFontChanged() override;
    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;
    void WMSetFocus() override;
    void WMKillFocus() override;

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TTimer* NewRepeatTimer(const char* name, void (TZKVCustomSpinEdit::*step)(QObject*));
    // Positions a child in the client area, clipped to it.
    void PlaceChild(TControl& child, int left, int width);
    // The auto-repeat: a left press starts the button's timer, any release stops it.
    void ArrowMouseDown(const QObject* button, Qt::MouseButton which);
    void ArrowMouseUp(const QObject* button);
    // Flat buttons keep their glyph 2 pixels from the edge, raised ones 1.
    void SetButtonsFlat(bool flat);
    void UpdateGapLineColors();
    void UpdateTextMargin();
    bool ClipboardEditable() const;

    TTimer* m_upTimer;
    TTimer* m_downTimer;
    TSpeedButton* m_upButton;
    TSpeedButton* m_downButton;
    TShape* m_buttonBackground;
    TShape* m_upGapLine;
    TShape* m_downGapLine;
    bool m_editorEnabled = true;
    bool m_exitPending = false;
};

/// Flat edit for an integer between limits, with up and down buttons.
class TZKVSpinEdit : public TZKVCustomSpinEdit {
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)

public:
    explicit TZKVSpinEdit(QWidget* parent = nullptr);

    int Increment() const { return m_increment; }
    void SetIncrement(int value) { m_increment = value; }
    // Both setters read the text strictly and throw EConvertError when it is not
    // an integer, after storing the new limit.
    int MinValue() const { return m_minValue; }
    void SetMinValue(int value);
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int value);
    // A text that is not an integer reads as MinValue.
    int Value() const;
    void SetValue(int value);

    // Equal limits mean none; otherwise the lower limit is tested first.
    int ClampValue(int value) const;

    void StepUp(QObject* Sender) override;
    void StepDown(QObject* Sender) override;

protected:
    void CMExit() override;

private:
    int m_increment = 1;
    int m_minValue = 0;
    int m_maxValue = 0;
};

/// Flat spin edit for a decimal number, in a chosen format and number of digits.
class TZKVSpinFloatEdit : public TZKVCustomSpinEdit {
    Q_OBJECT
    Q_PROPERTY(int Digits READ Digits WRITE SetDigits)
    Q_PROPERTY(int Precision READ Precision WRITE SetPrecision)
    Q_PROPERTY(Vcl::TFloatFormat FloatFormat READ FloatFormat WRITE SetFloatFormat)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(double Value READ Value WRITE SetValue)
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
    Q_PROPERTY(double Increment READ Increment WRITE SetIncrement)

public:
    explicit TZKVSpinFloatEdit(QWidget* parent = nullptr);

    long double Increment() const { return m_increment; }
    void SetIncrement(long double value) { m_increment = value; }
    // Every one of these setters rewrites the text in the then current format.
    long double MinValue() const { return m_minValue; }
    void SetMinValue(long double value);
    long double MaxValue() const { return m_maxValue; }
    void SetMaxValue(long double value);
    int Precision() const { return m_precision; }
    void SetPrecision(int value);
    int Digits() const { return m_digits; }
    void SetDigits(int value);
    Vcl::TFloatFormat FloatFormat() const { return m_floatFormat; }
    void SetFloatFormat(Vcl::TFloatFormat value);
    // Reads formatted texts back, currency and parentheses included; a text that
    // does not read is MinValue.
    long double Value() const;
    void SetValue(long double value);

    long double ClampValue(long double value) const;

    void StepUp(QObject* Sender) override;
    void StepDown(QObject* Sender) override;

protected:
    void CMExit() override;

private:
    void Reformat();

    long double m_increment = 0.01L;
    long double m_minValue = 0;
    long double m_maxValue = 0;
    int m_precision = 9;
    int m_digits = 2;
    Vcl::TFloatFormat m_floatFormat = Vcl::ffNumber;
};
