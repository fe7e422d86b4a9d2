// The class library's one-line edits in the classic look (the sunken client
// edge round the window colour): TEdit; TLabeledEdit, an edit with a label of
// its own that stays beside it; TMaskEdit, an edit whose text follows an input
// mask written in the class library's mask language.
#pragma once

#include "customedit.h"
#include "label.h"

#include <QPointer>

/// A one-line edit.
class TEdit : public TCustomEdit {
    Q_OBJECT
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TCustomEdit::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool NumbersOnly READ NumbersOnly WRITE SetNumbersOnly)
    Q_PROPERTY(bool OEMConvert READ OEMConvert WRITE SetOEMConvert)
    Q_PROPERTY(QString TextHint READ TextHint WRITE SetTextHint)

public:
    explicit TEdit(QWidget* parent = nullptr);

    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);
    // bsSingle draws the sunken edge; bsNone leaves the text alone on the colour.
    void SetBorderStyle(TBorderStyle value);
    // Typed characters other than digits are refused with a beep.
    bool NumbersOnly() const { return m_numbersOnly; }
    void SetNumbersOnly(bool value) { m_numbersOnly = value; }
    // Stored: there is no OEM code page here.
    bool OEMConvert() const { return m_oemConvert; }
    void SetOEMConvert(bool value) { m_oemConvert = value; }
    // Shown, greyed, while the edit is empty.
    QString TextHint() const { return placeholderText(); }
    void SetTextHint(const QString& value) { setPlaceholderText(value); }

    // Inside the edge.
    QRect ClientRect() const override;
    // With AutoSize, a bordered edit is its font's text height + 8 high.
    void AdjustHeight();
    void Loaded() override;

protected:
    void KeyPress(QChar& Key) override;
    void CMFontChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void PaintEdge(QPainter& painter);

private:
    void ApplyBorder();

    Vcl::TAlignment m_alignment = Vcl::taLeftJustify;
    bool m_numbersOnly = false;
    bool m_oemConvert = false;
};

class TLabeledEdit;

/// The label of a labeled edit: it lives beside the edit, in the edit's parent.
class TBoundLabel : public TCustomLabel {
    Q_OBJECT

public:
    explicit TBoundLabel(TLabeledEdit* edit);

protected:
    void AdjustBounds() override;

private:
    TLabeledEdit* m_edit;
};

/// An edit with a caption label above, below or beside it.
class TLabeledEdit : public TEdit {
    Q_OBJECT
    Q_PROPERTY(TBoundLabel* EditLabel READ EditLabel)
    Q_PROPERTY(TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)

public:
    enum TLabelPosition : int { lpAbove, lpBelow, lpLeft, lpRight };
    Q_ENUM(TLabelPosition)

    explicit TLabeledEdit(QWidget* parent = nullptr);
    ~TLabeledEdit() override;

    TBoundLabel* EditLabel() const { return m_label; }
    TLabelPosition LabelPosition() const { return m_labelPosition; }
    void SetLabelPosition(TLabelPosition value);
    // Pixels between the edit and its label, 0 to 1000.
    int LabelSpacing() const { return m_labelSpacing; }
    void SetLabelSpacing(int value);

    // Puts the label where LabelPosition says, next to the edit.
    void PlaceLabel();
    void SetBounds(int left, int top, int width, int height) override;
    void Loaded() override;

protected:
    bool event(QEvent* e) override;
    void CMEnabledChanged() override;

private:
    // Freed with the edit; it may go first with a parent being torn down.
    QPointer<TBoundLabel> m_label;
    TLabelPosition m_labelPosition = lpAbove;
    int m_labelSpacing = 3;
};

// The longest mask a masked edit takes; a description is outside text, and
// Qt's mask costs time for each character of it at every key.
constexpr int kMaxEditMaskLength = 1024;

/// An edit whose text follows an input mask.
class TMaskEdit : public TEdit {
    Q_OBJECT
    Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)
    Q_PROPERTY(QString Text READ MaskedText WRITE SetText)

public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    // The class library's mask: characters (0 digit, 9 optional digit, L
    // letter, l optional letter, A letter or digit, a optional one, C any
    // character, c optional one, # optional digit or sign, > upper case,
    // < lower case, <> either, \ the next character as it stands, : and / the
    // time and date separators, _ a blank), then ";" whether Text keeps the
    // literal characters (1) or not (0), then ";" the blank character. A mask
    // longer than kMaxEditMaskLength throws EInvalidOperation and changes nothing.
    QString EditMask() const { return m_editMask; }
    void SetEditMask(const QString& value);
    // The text as shown, blanks and literal characters included.
    QString EditText() const { return displayText(); }
    // The text as the mask keeps it: blanks as spaces, the literal characters
    // only where the mask's second field is 1 (the default).
    QString MaskedText() const;

    // The same mask in Qt's input mask language.
    static QString ToQtInputMask(const QString& editMask);

private:
    QString m_editMask;
    // Per character of the text: whether the mask puts a literal there.
    QList<bool> m_literals;
    bool m_saveLiterals = true;
    QChar m_blank = QLatin1Char('_');
};
